// The settings dialog: its controls are the live settings every new game
// reads. It reads settings.txt when it is made and writes it on Save.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "engine/board.h"

class QCheckBox;
class QComboBox;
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

  std::filesystem::path file_path() const { return file_; }
  // Writes the controls to settings.txt; false when the file cannot be written.
  bool save() const;

 signals:
  // Save was clicked: the file was written (or `written` is false) and the
  // dialog hidden; a new game is due.
  void saved(bool written);

 private:
  void build();
  void players_chosen(int index);
  void save_clicked();

  std::filesystem::path file_;
  QComboBox* players_ = nullptr;
  QLineEdit* honor_ = nullptr;
  QCheckBox* sort_ = nullptr;
  std::array<QLineEdit*, 4> names_{};
  QPushButton* save_ = nullptr;
};

}  // namespace zarnith::ui
