#include "engine/turn_file.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/display.h"
#include "engine/turn.h"
#include "state/record.h"
#include "state/turn_file.h"

namespace zarnith {

namespace {

constexpr const char* kTurnFileName = "save.txt";
// A real turn file is a few kilobytes; anything far larger is not one, and
// is not worth reading into memory to find that out.
constexpr std::uintmax_t kLargestTurnFile = 1 << 20;
constexpr int kCenterRowSlots = 6;

// Through a temporary file renamed over the old one, so that a write that
// fails half-way leaves the turn file that was there.
bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (out.fail()) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

// Reads save.txt whole. On failure `why` says what is wrong with it, in words
// that follow the file's name.
bool read_file(const Game& g, std::string& text, std::string& why) {
  if (g.data_dir.empty()) {
    why = "is not kept by this game";
    return false;
  }
  const std::filesystem::path path = g.data_dir / kTurnFileName;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    why = "is missing";
    return false;
  }
  if (ec || !std::filesystem::is_regular_file(status)) {
    why = "cannot be read";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kLargestTurnFile) {
    why = "is far too large to be a turn file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "cannot be read";
    return false;
  }
  return true;
}

// A turn always starts in "action", or in "review" once the game is over.
// The mode stored with slot 0 may be younger than the file (the board saves
// slot 0 whenever it redraws); a pending choice or a finished computer turn
// restored without its prompt or its Continue button would leave nothing
// to click, so the turn starts afresh instead.
void start_mode_of_turn(Game& g) {
  if (g.action_mode != ActionMode::review) g.action_mode = ActionMode::action;
}

}  // namespace

void save_turn_file(Game& g) {
  const std::string text = turn_file_text(g);
  if (g.turn_file_sink) {
    g.turn_file_sink(g, text);
    return;
  }
  if (g.data_dir.empty()) return;
  const std::filesystem::path path = g.data_dir / kTurnFileName;
  if (write_file(path, text) || g.turn_file_failure_reported) return;
  g.turn_file_failure_reported = true;
  message(g, join("Cannot save the turn: ", path.string(),
                  " could not be written, so Redo Turn cannot restart this turn. The game goes "
                  "on."));
}

void redo_turn(Game& g) {
  std::string text;
  std::string why;
  TurnFile file;
  // Everything is checked before anything is touched: a file that cannot be
  // used leaves the game exactly as it was.
  if (!read_file(g, text, why) || !parse_turn_file(text, g.player_count, file, why)) {
    message(g, join("Cannot redo the turn: ", kTurnFileName, " ", why, "."));
    return;
  }
  clear_log(g);
  load_turn_file(g, file);
  restore_state(g, 0);
  start_mode_of_turn(g);
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    set_image(g, ImageZone::center, slot, g.center_row[static_cast<std::size_t>(slot)]);
  }
  // The restored turn may come from before the pool ran out.
  set_pool_alarm(g, g.game_ending == 1);
  hide_choices(g);
  refresh_lists(g);
  start_turn(g);
}

}  // namespace zarnith
