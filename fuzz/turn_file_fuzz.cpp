// Feeds arbitrary text to the turn-file reader. Whatever the text, the reader
// refuses it with a message or accepts it; an accepted file must load into a
// game whose state holds together and saves back to the very same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/headless_board.h"
#include "engine/turn_file.h"
#include "state/game.h"
#include "state/invariants.h"
#include "state/turn_file.h"

namespace {

using namespace zarnith;

[[noreturn]] void fail(int players, const std::string& why) {
  std::fprintf(stderr, "turn file for %d players: %s\n", players, why.c_str());
  std::abort();
}

void check_accepted(int players, const TurnFile& file) {
  HeadlessBoard board;
  Game g(board, 1);
  g.human_seat = kNoSeat;
  const int read = restore_turn_file(g, file);
  if (read != static_cast<int>(file.record.size())) {
    fail(players, "the restore read " + std::to_string(read) + " of " +
                      std::to_string(file.record.size()) + " values");
  }
  if (const std::string e = check_invariants(g); !e.empty()) fail(players, "invariant: " + e);

  // Saved again, the state must read back as exactly the values it came from.
  TurnFile again;
  std::string error;
  if (!parse_turn_file(turn_file_text(g), players, again, error)) {
    fail(players, "the saved state is refused: " + error);
  }
  if (again.current_player != file.current_player || again.record != file.record) {
    fail(players, "the saved state differs from the file it was loaded from");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int players = 2; players <= 4; ++players) {
    TurnFile file;
    std::string error;
    if (!parse_turn_file(text, players, file, error)) {
      if (error.empty()) fail(players, "refused without a message");
      continue;
    }
    check_accepted(players, file);
  }
  return 0;
}
