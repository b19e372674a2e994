// The input controller: the one place where the window changes the game. It
// turns the person's clicks and keys into the rules' operations, each kept
// so that Undo can take it back, or says on the status line why one does
// nothing; and it carries out each computer step once it has been thought
// about. A click and a key reach the same operation, so keyboard play calls
// them as they are.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory_resource>

#include "ai/level_players.h"
#include "engine/board_shown.h"
#include "state/ai_action.h"
#include "state/game.h"
#include "state/level.h"
#include "ui/record_keeper.h"

class QWidget;

namespace zarnith::ui {

class BoardFocus;
class BoardHelp;
class BoardView;
class ComputerThinker;
class GameKeeper;

// What the controller asks of the window around it.
class InputHost {
 public:
  // The status line: why an input did nothing, or empty to clear it.
  virtual void show_status(const QString& text) = 0;
  // The same for a refused click, with the way to the rules beside it.
  virtual void show_refusal(const QString& text) = 0;
  // The level of every seat for the next deal, as the settings choose.
  virtual std::array<Level, kMaxPlayers> chosen_levels() = 0;
  // A new game is dealt: a pile of the old game has no place beside it.
  virtual void close_viewer() = 0;

 protected:
  ~InputHost() = default;
};

struct InputParts {
  Game& game;
  BoardView& view;
  GameKeeper& keeper;
  ComputerThinker& thinker;
  BoardHelp& help;
  InputHost& host;
  // Where the computer players keep their search tables.
  std::pmr::memory_resource* memory = std::pmr::get_default_resource();
};

class InputController : public QObject {
  Q_OBJECT
 public:
  // Takes the keys pressed anywhere in `window`, whichever of its controls
  // has the focus.
  InputController(QWidget& window, const InputParts& parts);

  // Start-up: the game left when the program last closed goes on; else a
  // new game is dealt.
  void start();

  // The person's cards: a position in his hand, played cards or
  // constructs; a slot of the center row (0-5) or the stock (0-2); a
  // position in the pile viewer.
  void click_hand(int i);
  void click_played(int i);
  void click_construct(int i);
  void click_center(int slot);
  void click_stock(int k);
  void click_viewer(int i);
  // A number of the scoreboard: the pile it counts, in the viewer, where
  // the person may see it.
  void click_seat_pile(int seat, PileKind kind);

  // The Done button and the D key; Continue and Space.
  void press_done();
  void press_continue();
  // The A key: every card and construct that needs no decision.
  void autoplay();
  // A new game and its first turn, once the person agrees to abandon the
  // game in progress.
  void new_game();
  // The R key: the turn played again from its start.
  void redo_turn();
  // Edit > Undo and its key: the person's last action taken back, or why
  // not on the status line.
  void undo();
  // A key of the board's; false when the key is not one, or does nothing now.
  bool press_key(int key);

  // Stops the computer's thinking for good: its step is never carried out.
  void stop_thinking();

  // The record of the game on the board, kept as it is played.
  RecordKeeper& records() { return records_; }

  // Keyboard play: Tab, the arrows, Enter and Esc go to `focus` before the
  // board's own keys, on the board and in the pile viewer alike.
  void take_keys_for(BoardFocus* focus) { focus_ = focus; }

 signals:
  // After every input of the person's and every computer step.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void take_clicks_from_view();
  // Carries out an input of the person's, kept and undoable. Continue only
  // lets the game go on: it is no choice of the person's to lose.
  enum class Input { choice, continuing };
  void click_offer(int slot);
  void person_input(const std::function<void()>& input, Input kind = Input::choice);
  void answer_questions();
  void carry_out_computer_step(AiAction action);
  // After every input of the person's and every computer step: the game is
  // kept once the event ends, and its record checked.
  void game_changed();
  void run_self_check();
  // Deals a new game, writes its turn file and starts its first turn.
  void deal_and_start();
  bool persons_action() const;

  QWidget& window_;
  Game& g_;
  BoardView& view_;
  GameKeeper& keeper_;
  ComputerThinker& thinker_;
  BoardHelp& help_;
  InputHost& host_;
  // The game's players, one of each level, seated as the settings choose.
  LevelPlayers level_players_;
  RecordKeeper records_;
  BoardFocus* focus_ = nullptr;
};

}  // namespace zarnith::ui
