// The settings dialog: its controls are the live settings every new game
// reads. It reads settings.txt and levels.txt when it is made and writes
// them on Save.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "engine/board.h"
#include "engine/level_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarnith::ui {

class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  SettingsDialog(const std::filesystem::path& data_dir, QWidget* parent);

  // What the controls hold now, saved or not.
  Settings values() const;
  // Puts values into the controls, as if read from the file.
  void set_values(const Settings& settings);

  // The level chosen for each computer seat, Player 2 first.
  ComputerLevels levels() const;
  void set_levels(const ComputerLevels& levels);
  // What is wrong with levels.txt, in words that follow "it"; empty when it
  // was read whole or was not there. A damaged file leaves every seat at
  // Normal.
  const std::string& levels_file_damage() const { return levels_damage_; }
  // What is wrong with settings.txt, in words that follow its name; empty
  // when it was read whole or was not there.
  const std::string& settings_file_damage() const { return settings_damage_; }

  std::filesystem::path file_path() const { return file_; }
  std::filesystem::path levels_file_path() const { return levels_file_; }
  // Writes the controls to settings.txt and levels.txt; the first file that
  // cannot be written, with why in `why`, or an empty path when both were.
  std::filesystem::path save(std::string& why) const;
  // The file the last Save could not write, if any, and why.
  std::filesystem::path unsaved_file() const { return unsaved_; }
  const std::string& unsaved_why() const { return unsaved_why_; }
  // This window writes nothing into the data folder, for the reason given:
  // Save says so instead.
  void write_nothing(std::string why) { not_kept_ = std::move(why); }

 signals:
  // Save was clicked: the file was written (or `written` is false) and the
  // dialog hidden; a new game is due.
  void saved(bool written);

 private:
  void build();
  void read_settings();
  void read_levels();
  QComboBox* make_level_box(std::size_t seat);
  void players_chosen(int index);
  // Only the seats in play can be named and given a level.
  void enable_seat_rows();
  void save_clicked();
  // A word under the controls on what the dialog just did or refused.
  void tell(const QString& text);

  std::filesystem::path file_;
  std::filesystem::path levels_file_;
  std::filesystem::path unsaved_;
  std::string unsaved_why_;
  std::string not_kept_;
  std::string levels_damage_;
  std::string settings_damage_;
  QComboBox* players_ = nullptr;
  QLineEdit* honor_ = nullptr;
  QCheckBox* sort_ = nullptr;
  std::array<QLineEdit*, 4> names_{};
  // levels_[k] is Player k+2's level.
  std::array<QComboBox*, kNormalLevels.size()> levels_{};
  QPushButton* save_ = nullptr;
  QLabel* note_ = nullptr;
  // The number of players changed since the person last chose one: a
  // choice of the number already shown changes nothing.
  bool players_changed_ = false;
};

}  // namespace zarnith::ui
