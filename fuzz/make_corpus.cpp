// Writes the seed corpus of turn files: real files from computer-only games
// of 2, 3 and 4 players, taken at the deal and a few turns in. Each file is
// checked against the invariants before it is written.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/turn.h"
#include "state/game.h"
#include "state/invariants.h"

namespace {

using namespace zarnith;

struct Seed {
  int players;
  std::uint64_t seed;
  int turns;  // turn files written before the one that is kept
};

// A game with no person at the board, stopped when the wanted turn file is written.
bool write_seed(const std::filesystem::path& folder, const Seed& s) {
  HeadlessBoard board;
  board.current_settings.number_of_players = std::to_string(s.players);
  Game g(board, s.seed);
  g.human_seat = kNoSeat;
  int written = 0;
  std::string kept;
  g.turn_file_sink = [&](Game& game, const std::string& text) {
    if (written++ == s.turns) {
      kept = text;
      if (const std::string e = check_invariants(game); !e.empty()) {
        std::fprintf(stderr, "seed %llu: %s\n", static_cast<unsigned long long>(s.seed), e.c_str());
      }
    }
  };
  new_game(g);
  start_turn(g);
  for (int presses = 0; kept.empty() && g.action_mode != ActionMode::review && presses < 1000;
       ++presses) {
    continue_clicked(g);
  }
  if (kept.empty()) return false;
  const std::string name = std::to_string(s.players) + "p-turn" + std::to_string(s.turns) + ".txt";
  std::ofstream(folder / name, std::ios::binary) << kept;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const Seed seeds[] = {{2, 11, 0}, {2, 12, 9}, {3, 13, 4}, {4, 14, 0}, {4, 15, 14}};
  bool ok = true;
  for (const Seed& s : seeds) ok = write_seed(folder, s) && ok;
  return ok ? 0 : 1;
}
