// A turn file kept beside the benchmarks, loaded into a game between
// computer players the way `zarnith-sim turn` loads one, and put back to that
// state (the generator included) before every timed run, so each run
// searches exactly the same positions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/headless_board.h"
#include "state/game.h"
#include "state/record.h"
#include "state/turn_file.h"

namespace zarnith {

struct KeptTurn {
  HeadlessBoard board;
  Game g;
  TurnFile file;
  std::mt19937_64 dice;
  std::string error;  // empty when the file was read

  // `name` is relative to the benchmarks' folder, e.g. "positions/x_4p.txt".
  KeptTurn(const char* name, int players, std::uint64_t seed) : g(board, seed), dice(g.rng) {
    const auto path = std::filesystem::path(ZARNITH_BENCH_DIR) / name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !parse_turn_file(text.str(), players, file, error)) {
      error = "cannot read " + path.string() + ": " + error;
      return;
    }
    g.human_seat = kNoSeat;
    g.player_count = static_cast<std::int16_t>(players);
    for (int s = 0; s < players; ++s) g.player_names[static_cast<std::size_t>(s)] = "Seat";
    reset();
  }

  void reset() {
    load_turn_file(g, file);
    restore_state(g, 0);
    g.action_mode = ActionMode::action;
    g.simulating = 0;
    g.rng = dice;
  }
};

}  // namespace zarnith
