// Keeps the record of the game on the board (engine/game_record.h): it
// notes each action of the person's as the input controller hands it to the
// rules and each computer step as it is carried out, writes the record to
// the data folder after every change, as game.txt is written, and keeps the
// records of the last finished games beside it for the Replays window.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_record.h"
#include "state/game.h"

namespace zarnith::ui {

inline constexpr const char* kRecordsFolderName = "records";
// The record of the game in progress, in the records folder.
inline constexpr const char* kCurrentRecordName = "current.txt";
// Where a record of the game in progress that cannot be used is put aside.
inline constexpr const char* kRefusedRecordName = "current.refused.txt";
inline constexpr int kKeptRecords = 100;

class RecordKeeper : public QObject {
  Q_OBJECT
 public:
  explicit RecordKeeper(Game& g);
  // The board is going away: what waits is written, without a word.
  ~RecordKeeper() override;

  // A new game is about to be dealt: its seats are seated, the generator
  // not yet used.
  void dealt();
  // The kept game goes on: so does its record, when there is one. A record
  // there that cannot be read is put aside; what to tell of it, or nothing.
  QString resumed();
  // The kept game could not be resumed: its record goes aside with it
  // rather than under the next game's. What to tell of it, or nothing.
  QString set_aside_current();
  // Undo, Redo Turn.
  void input(RecordInput input, int position = 0);
  // The action an input of the person's is about to take, if any.
  void action(const std::optional<Action>& a);
  // Autoplay, with the actions it took.
  void autoplay(const std::vector<Action>& actions);
  void computer_step();
  // Something changed: the record is written soon after.
  void changed();
  // Writes what waits to be written.
  void keep_now();
  // This window writes nothing into the data folder: the records there are
  // read, never written.
  void keep_nothing() { keeping_ = false; }

  // Told once a game why its record cannot be written.
  std::function<void(const QString&)> on_failure;

  // Whether the game on the board has a record (a game resumed without one
  // has none).
  bool recording() const { return writer_.started(); }
  std::string text() const { return writer_.text(); }
  std::filesystem::path folder() const;
  // The records of finished games, newest first.
  std::vector<std::filesystem::path> kept() const;

 private:
  void write_current();
  void keep_finished();
  void drop_oldest();
  void fail(const std::string& path, const std::string& why);
  std::filesystem::path current() const { return folder() / kCurrentRecordName; }
  bool has_current() const;
  std::optional<std::filesystem::path> put_aside_current(std::string& why) const;
  static QString in_folder(const std::string& name);

  Game& g_;
  RecordWriter writer_;
  QTimer timer_;
  bool dirty_ = false;
  bool finished_kept_ = false;
  bool failure_said_ = false;
  bool keeping_ = true;
};

}  // namespace zarnith::ui
