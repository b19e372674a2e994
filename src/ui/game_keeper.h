// Keeps the game in progress: written to game.txt after every change (one
// write for a burst of changes), brought back when the program starts
// again, asked about before it is thrown away, its actions undone, and its
// result added to the statistics when it ends.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ai/explained_step_file.h"
#include "ai/level_players.h"
#include "engine/game_file.h"
#include "engine/undo.h"
#include "state/game.h"

class QWidget;

namespace zarnith::ui {

class Dialogs;

inline constexpr const char* kAbandonQuestion = "Abandon the game in progress?";
// Where a kept game that could not be resumed is put aside; a later one
// goes beside it as game.refused-2.txt and so on.
inline constexpr const char* kRefusedGameFileName = "game.refused.txt";

class GameKeeper : public QObject {
  Q_OBJECT
 public:
  GameKeeper(Game& g, Dialogs& dialogs, QWidget* owner);

  // Start-up: puts the kept game back on the board. False when there is
  // none or it cannot be used (said in one line, the file put aside): a
  // new game is then due.
  // Each computer seat gets the player of the level the kept game names.
  bool resume(LevelPlayers& players);
  // A new game has just been dealt.
  void dealt();
  // The turn has been played again from save.txt.
  void turn_redone();

  // Around every input of the person's; `chosen` when it was a choice of
  // his (Continue is not), which makes the game worth a question before it
  // is thrown away.
  void before_input();
  void after_input(bool chosen);
  // Something of the game changed: it is kept once the current event is
  // over, however many changes it makes.
  void changed();
  // Writes what waits to be kept; false when the game could not be kept.
  bool keep_now();
  // The board is going away: what waits is kept, without a word.
  void keep_before_leaving();

  // Asks before a game the person has acted in is thrown away; true when
  // it may go (nothing to lose, or the person said yes).
  bool may_abandon();
  // Closing keeps the game; only when it could not be kept is it asked.
  bool may_close();

  // Where the account of the computer's turn (Why?) is told: the keeper
  // keeps its lines with the game, and gives it back when the game resumes.
  struct ComputerTurnPlace {
    std::function<const std::vector<std::string>&()> lines;
    std::function<void(KeptComputerTurn)> put_back;
  };
  void keep_computer_turn(ComputerTurnPlace place) { computer_turn_ = std::move(place); }
  // Where the record of a kept game that cannot be resumed goes aside with
  // it, instead of under the next game's; gives what to add to what is said
  // of the game, or nothing.
  void set_aside_record_with(std::function<QString()> set_aside) {
    set_aside_record_ = std::move(set_aside);
  }

  void undo();
  // Why Undo cannot go back now; empty when it can.
  QString why_no_undo() const;

  // This window writes nothing into the data folder (it could not lock it,
  // or cannot write it), for the reason given, told once at start-up:
  // game.txt, the statistics and a refused game stay as they are.
  void keep_nothing(std::string why) {
    not_kept_ = std::move(why);
    failure_said_ = true;
  }
  std::filesystem::path game_file() const;
  std::filesystem::path statistics_file() const;

 signals:
  // Undo became possible or impossible.
  void undo_changed();

 private:
  void tick();
  bool write_game();
  void record_result();
  // Moves a game.txt that cannot be resumed out of the way, never over an
  // earlier one; its new path, or nullopt and why not.
  std::optional<std::filesystem::path> put_aside_refused(std::string& why);
  void say(const QString& text);

  Game& g_;
  Dialogs& dialogs_;
  QWidget* owner_;
  UndoHistory history_;
  ComputerTurnPlace computer_turn_;
  std::function<QString()> set_aside_record_;
  QTimer timer_;
  GameKeeping keeping_;
  bool dirty_ = false;
  bool keep_failed_ = false;
  bool failure_said_ = false;
  // Nobody is there to read a message any more.
  bool quiet_ = false;
  // The result of the game on the board is in the statistics.
  bool recorded_ = false;
  // Why nothing is written into the data folder; empty when it is kept.
  std::string not_kept_;
};

}  // namespace zarnith::ui
