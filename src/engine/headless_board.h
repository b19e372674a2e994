// A board that draws nothing: it keeps what it was told, so the simulator can
// print the log and tests can read the prompts, buttons and messages.
#pragma once

#include <string>
#include <vector>

#include "engine/board.h"

namespace zarnith {

// current_settings is never drawn: settings() hands back a copy of it, so whatever a caller puts
// there is what a new game reads.
class HeadlessBoard : public Board {
 public:
  // What the board shows.
  Settings current_settings;
  // log holds the appended lines in order; messages holds the message() texts, which no call here
  // ever clears.
  std::vector<std::string> log;
  std::vector<std::string> messages;
  std::string prompt;
  bool prompt_visible = false;
  std::string done_caption;
  bool done_visible = false;
  bool continue_visible = false;
  // The piles start shown, while every other panel starts hidden.
  bool piles_visible = true;
  bool activity_open = false;
  // Filled by the add_ai_* calls and emptied together by hide_choices.
  std::vector<ActivityEntry> ai_played, ai_bought, ai_defeated;
  bool viewer_visible = false;
  // The viewer's kind and seat mean something only while viewer_visible is set; viewer_shows
  // checks all three.
  PileKind viewer_kind = PileKind::discard;
  int viewer_seat = -1;
  std::string viewer_title;
  std::vector<CardId> viewer_cards;
  int seat_rows = 0;
  std::string last_turn;
  bool pool_alarm = false;
  bool end_game_visible = false;
  std::string end_game_text;
  // Counts refresh_lists calls, the only trace a refresh leaves here.
  int refreshes = 0;

  void refresh_lists(const Game& g) override;
  void set_image(ImageZone zone, int index, CardId card) override;
  void append(std::string_view line) override;
  void clear_log() override;
  // Returns the log itself by reference, so the lines seen change with later append, clear_log and
  // cut_log calls.
  const std::vector<std::string>& log_lines() const override { return log; }
  void cut_log(std::size_t lines) override;
  void show_prompt(std::string_view text) override;
  void hide_prompt() override;
  void show_piles() override;
  void hide_piles() override;
  void add_ai_play(const Game& g, CardId card, bool marked) override;
  void add_ai_buy(const Game& g, CardId card, bool marked) override;
  void add_ai_defeat(const Game& g, CardId card, bool marked) override;
  void hide_choices() override;
  void show_continue() override;
  void show_done_button(std::string_view caption) override;
  void hide_done_button() override;
  void load_pictures(const Pile& pile, PileKind kind, int seat, std::string_view title) override;
  void hide_viewer() override;
  bool viewer_shows(PileKind kind, int seat) const override;
  void show_seat_rows(int player_count) override;
  void set_last_turn(std::string_view text) override;
  void set_pool_alarm(bool on) override;
  void show_end_game(std::string_view text) override;
  void hide_end_game() override;
  void message(std::string_view text) override;
  Settings settings() override;
  BoardShown shown() const override;
};

}  // namespace zarnith
