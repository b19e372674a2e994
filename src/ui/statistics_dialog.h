// The Statistics dialog: how each player name has done over the finished
// games (games, wins, win rate, best and average total), over every game or
// one table size, and the last games; a button clears the record after a
// question.
#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

#include "engine/statistics.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zarnith::ui {

class Dialogs;

inline constexpr int kLastGamesShown = 20;

class StatisticsDialog : public QDialog {
  Q_OBJECT
 public:
  StatisticsDialog(std::filesystem::path file, Dialogs& dialogs, QWidget* parent);

  // Reads the file again and shows what it holds.
  void reload();
  // This window writes nothing into the data folder, for the reason given:
  // Clear says so instead.
  void write_nothing(std::string why) { not_kept_ = std::move(why); }

 private:
  void build();
  void show_players();
  void show_last_games();
  void clear_clicked();

  std::filesystem::path file_;
  Dialogs& dialogs_;
  StatisticsRead read_;
  QComboBox* players_ = nullptr;
  QTableWidget* by_name_ = nullptr;
  QTableWidget* last_games_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* clear_ = nullptr;
  std::string not_kept_;
};

}  // namespace zarnith::ui
