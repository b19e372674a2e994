// Plays a game's record again on a board of its own: the deal from the
// record's settings and generator, the person's inputs from the record, and
// each computer step chosen afresh by the seat's level player. At the start
// of every turn the position must have the check value the record noted;
// the first turn where it has not is where the replay diverged, and it goes
// no further.
#pragma once

#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>

#include "ai/explained_step.h"
#include "ai/level_players.h"
#include "engine/computer_player.h"
#include "engine/game_record.h"
#include "engine/headless_board.h"
#include "engine/undo.h"
#include "state/game.h"

namespace zarnith {

class RecordReplay {
 public:
  explicit RecordReplay(GameRecord record,
                        std::pmr::memory_resource* memory = std::pmr::get_default_resource());
  ~RecordReplay();
  RecordReplay(const RecordReplay&) = delete;
  RecordReplay& operator=(const RecordReplay&) = delete;

  // Told every turn file, numbered as the record numbers turns, before the
  // turn's check value is compared.
  std::function<void(int turn, const std::string& text)> on_turn_file;
  // Each computer step keeps what it weighed (LevelPlayers::keep_accounts),
  // told as last_explained().
  void keep_accounts(bool on) {
    explain_ = on;
    players_.keep_accounts(on);
  }

  // Deals the game. Call once, before anything else.
  void deal();
  // One action: the record's next input of the person (with the answers
  // he gave to what it asked), or one computer step. An action the rules do
  // not allow where the record holds it stops the replay there. False when there is
  // none left or the replay diverged.
  bool step();
  // Every action to the end of the record; true when it replayed exactly.
  bool run();

  // What the last step was: a computer step, or the person's input.
  bool last_was_computer() const { return last_was_computer_; }
  const std::string& last_input() const { return last_input_; }
  // The person's last input as the action a record of actions holds; none
  // for a click of an older record, autoplay, Undo and the like.
  const std::optional<Action>& last_action() const { return last_action_; }
  // What the last computer step weighed, while accounts are kept.
  const std::optional<ExplainedStep>& last_explained() const { return last_explained_; }
  bool at_end() const;
  bool diverged() const { return !divergence_.empty(); }
  // The turn where it diverged, and how.
  int diverged_turn() const { return diverged_turn_; }
  const std::string& divergence() const { return divergence_; }
  // The turn under way: the last one that started.
  int turn() const { return turn_; }

  const Game& game() const { return *game_; }
  Game& game() { return *game_; }
  const HeadlessBoard& board() const { return board_; }
  LevelPlayers& players() { return players_; }
  const GameRecord& record() const { return record_; }

 private:
  // Computer steps are taken one at a time, as the window takes them.
  class StepPlace : public ThinkingPlace {
   public:
    void think(Game&) override { due = true; }
    bool due = false;
  };

  void turn_started(const std::string& text);
  void computer_step();
  void person_input(const RecordEntry& entry);
  void person_actions(const RecordEntry& entry);
  // Carries out an action of the record's, or diverges where it is not
  // legal; false then.
  bool take(const RecordEntry& entry);
  bool take_answers(const RecordEntry& entry);
  void apply(const RecordEntry& entry);
  void redo_turn();
  void diverge(int turn, std::string why);
  const RecordEntry* next_entry() const;

  GameRecord record_;
  HeadlessBoard board_;
  std::unique_ptr<Game> game_;
  LevelPlayers players_;
  StepPlace place_;
  UndoHistory history_;
  std::size_t next_ = 0;
  int turn_ = 0;
  std::string turn_text_;  // the turn file of the turn under way, for Redo Turn
  bool last_was_computer_ = false;
  std::string last_input_;
  std::optional<Action> last_action_;
  bool explain_ = false;
  std::optional<ExplainedStep> last_explained_;
  int diverged_turn_ = 0;
  std::string divergence_;
};

}  // namespace zarnith
