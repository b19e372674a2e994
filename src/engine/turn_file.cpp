#include "engine/turn_file.h"

#include <algorithm>
#include <string>

#include "engine/computer_turn.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/turn.h"
#include "state/text_files.h"

namespace zarnith {

namespace {

// A turn always starts in "action", or in "review" once the game is over.
// The file holds no mode, and the game's may be younger than the file; a
// pending choice or a finished computer turn restored without its prompt or
// its Continue button would leave nothing to click, so the turn starts
// afresh instead.
void start_mode_of_turn(Game& g) {
  if (g.action_mode != ActionMode::review) g.action_mode = ActionMode::action;
}

}  // namespace

bool keeps_turn_files(const Game& g) {
  return !g.data_dir.empty() || g.turn_file_sink || g.on_turn_start;
}

void save_turn_file(Game& g) {
  const std::string text = turn_file_text(g);
  g.board.set_turn_log_start(g.board.log_lines().size());
  if (g.on_turn_start) g.on_turn_start(text);
  if (g.turn_file_sink) {
    g.turn_file_sink(g, text);
    return;
  }
  if (g.data_dir.empty()) return;
  const std::filesystem::path path = g.data_dir / kTurnFileName;
  std::string why;
  g.turn_file_stale = !write_file_safely(path, text, why);
  if (!g.turn_file_stale) return;
  // The file there holds another turn, maybe of another game: Redo Turn
  // must not bring it back into this one.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
  if (g.turn_file_failure_reported) return;
  g.turn_file_failure_reported = true;
  g.turn_file_why = why;
  emit_seat(g, EventType::turn_not_saved, g.current_player);
}

int restore_turn_file(Game& g, const TurnFile& file) {
  begin_computer_turn_work(g);
  g.player_count = static_cast<std::int16_t>(file.player_count);
  const int restored = load_turn_file(g, file);
  g.simulating = false;
  start_mode_of_turn(g);
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    set_image(g, ImageZone::center, slot, g.center_row[static_cast<std::size_t>(slot)]);
  }
  // The restored turn may come from before the pool ran out.
  set_pool_alarm(g, g.game_ending == 1);
  hide_choices(g);
  refresh_lists(g);
  return restored;
}

std::string redo_turn(Game& g) {
  // Everything is checked before anything is touched: a file that cannot be
  // used leaves the game exactly as it was.
  const TurnFileRead read =
      g.data_dir.empty() ? TurnFileRead{false, true, "is not kept by this game", {}}
      : g.turn_file_stale
          ? TurnFileRead{false, true, "could not be written at the start of this turn", {}}
          : read_turn_file(g.data_dir / kTurnFileName, g.player_count);
  if (!read.ok) return join("Cannot redo the turn: ", kTurnFileName, " ", read.why, ".");
  play_turn_again(g, read.file);
  return {};
}

void play_turn_again(Game& g, const TurnFile& file) {
  // The lines of earlier turns stay; those of the turn played again go.
  g.board.cut_log(std::min(g.board.turn_log_start(), g.board.log_lines().size()));
  // A prompt, a Done button or choice buttons of the turn being left go with
  // it: a computer seat's turn shows none, and the person's shows its own.
  hide_prompt(g);
  hide_done_button(g);
  hide_choices(g);
  restore_turn_file(g, file);
  start_turn(g);
}

}  // namespace zarnith
