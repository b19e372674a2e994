// The Replays viewer: a game's record played again on a copy of its own,
// to be stepped through action by action and turn by turn. Every seat's
// hand and deck lie open (the game is over, or it is another's), with the
// log up to the action shown and, for a computer step, what it weighed. The
// record and the game on the board are never touched.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_record.h"

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTextBrowser;

namespace zarnith::ui {

// One position of the replay: after the deal, or after an action.
struct ReplayFrame {
  int turn = 1;
  std::string what;  // "Deal", "Red: acquire Fiendbane", "You: play Vesk"
  QString seats;     // every seat's piles, as a page
  std::shared_ptr<const std::vector<std::string>> log;
  std::size_t log_length = 0;
  QString why;  // a computer step's account; empty for the person's inputs
};

struct ReplayFrames {
  std::vector<ReplayFrame> frames;
  bool exact = true;
  QString divergence;  // where the record stopped replaying, when it did
};

// What an input of the person's did, named in the position it was taken
// from: "acquire Fiendbane", "banish Novice from the hand", "Continue after
// Red's turn"; a click that meant nothing says where it landed.
std::string input_words(const Game& before, RecordInput input, int position);

// Plays the record through and keeps a frame of every action.
ReplayFrames replay_frames(const GameRecord& record);

class ReplayViewer : public QDialog {
  Q_OBJECT
 public:
  ReplayViewer(const GameRecord& record, const QString& title, QWidget* parent = nullptr);

  int frame() const { return frame_; }
  int frames() const { return static_cast<int>(replay_.frames.size()); }
  const ReplayFrames& replay() const { return replay_; }

  void show_frame(int index);
  // Left and Right.
  void step_action(int by);
  // Page Up and Page Down: to the start of the turn before or after.
  void step_turn(int by);
  void jump_to_turn(int turn);

 private:
  void build();
  void add_keys();

  ReplayFrames replay_;
  int frame_ = 0;
  QLabel* where_ = nullptr;
  QSpinBox* turn_box_ = nullptr;
  QTextBrowser* seats_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  QTextBrowser* why_ = nullptr;
};

}  // namespace zarnith::ui
