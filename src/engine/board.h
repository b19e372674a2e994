// The rules' one way to the board. The window implements it with widgets;
// HeadlessBoard implements it for the simulator and the tests. Rules code
// does not call these directly: it goes through the wrappers of display.h,
// which leave the board alone while a computer player searches ahead.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_table.h"
#include "engine/board_shown.h"
#include "engine/event.h"
#include "state/pile.h"

namespace zarnith {

struct Game;

// The settings a new game reads: the live contents of the settings dialog.
struct Settings {
  std::string number_of_players = "4";
  std::string honor = "90";
  std::array<std::string, 4> names{"Human", "Red", "Yellow", "Green"};
  bool sort_center = false;
};

// Card image zones the rules put pictures into.
enum class ImageZone { center, stock };

class Board {
 public:
  virtual ~Board() = default;

  // Plays what happened: the log's lines and the computer's activity area.
  virtual void play(const Game& g, const Event& e);

  // Redraws everything from the game.
  virtual void refresh_lists(const Game& g) = 0;
  virtual void set_image(ImageZone zone, int index, CardId card) = 0;
  virtual void append(std::string_view line) = 0;
  virtual void clear_log() = 0;
  // The log's lines as appended, oldest first.
  virtual const std::vector<std::string>& log_lines() const = 0;
  // Keeps the first `lines` lines of the log: an undone action takes its
  // lines with it.
  virtual void cut_log(std::size_t lines) = 0;
  // How many lines the log held when the turn under way began (when its
  // turn file was written): Redo Turn keeps those and takes back the rest.
  std::size_t turn_log_start() const { return turn_log_start_; }
  void set_turn_log_start(std::size_t lines) { turn_log_start_ = lines; }
  virtual void show_prompt(std::string_view text) = 0;
  virtual void hide_prompt() = 0;
  virtual void show_piles() = 0;
  virtual void hide_piles() = 0;

  // The computer's activity area. A marked card stands out of its column: a
  // construct used (not played), a card taken for free through an effect.
  virtual void add_ai_play(const Game& g, CardId card, bool marked) = 0;
  virtual void add_ai_buy(const Game& g, CardId card, bool marked) = 0;
  virtual void add_ai_defeat(const Game& g, CardId card, bool marked) = 0;
  virtual void hide_choices() = 0;
  virtual void show_continue() = 0;

  // The End Turn / Done / decline button.
  virtual void show_done_button(std::string_view caption) = 0;
  virtual void hide_done_button() = 0;

  // The pile viewer: a copy of `pile` is shown with the title.
  virtual void load_pictures(const Pile& pile, PileKind kind, int seat, std::string_view title) = 0;
  virtual void hide_viewer() = 0;
  // Whether the viewer is open on that seat's pile of that kind.
  virtual bool viewer_shows(PileKind kind, int seat) const = 0;

  // New-game and end-of-game controls.
  virtual void show_seat_rows(int player_count) = 0;
  virtual void set_last_turn(std::string_view text) = 0;
  // The pool has run out: the last-turn and honor labels turn red (or back
  // to black for a new game).
  virtual void set_pool_alarm(bool on) = 0;
  virtual void show_end_game(std::string_view text) = 0;
  virtual void hide_end_game() = 0;

  // Modal message boxes.
  virtual void message(std::string_view text) = 0;

  virtual Settings settings() = 0;

  // What the board shows beyond the game's state and the log.
  virtual BoardShown shown() const = 0;

 private:
  std::size_t turn_log_start_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace zarnith
