// Games between computer players: one game from the deal to its end, and many
// games on several threads with their results handed back in game order.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/level_players.h"
#include "state/game.h"
#include "state/level.h"

namespace zarnith::sim {

// A game still running after this many turns is stopped and reported.
inline constexpr int kTurnLimit = 1000;

struct GameSetup {
  int players = 4;
  int honor = 90;
  std::array<std::string, 4> names;
  std::array<Level, 4> levels{Level::normal, Level::normal, Level::normal, Level::normal};
  bool keep_log = false;
  // Turns after which a game still running is stopped as unfinished.
  int turn_limit = kTurnLimit;
  // Where every turn file of the game goes, when set.
  std::optional<std::filesystem::path> turn_files;
  // Where the game's record goes, when set (record_path).
  std::optional<std::filesystem::path> records;
  // Check the invariants after every real action and every restore in the
  // search; the first failure stops the game.
  bool check = false;
  // Keep the turn file of the final state in the result.
  bool keep_final_state = false;
  // How far each computer step may search.
  SearchBound bound;
  // Where the searches keep their tables.
  std::pmr::memory_resource* memory = std::pmr::get_default_resource();
};

struct GameResult {
  std::uint64_t seed = 0;
  bool finished = false;
  // Why an unfinished game stopped.
  std::string stopped;
  int turns = 0;
  int first_player = 0;
  std::vector<int> totals;
  std::vector<int> honor_points;
  // Seats with the best total, lowest seat first; none for an unfinished game.
  std::vector<int> winners;
  // How long each computer step took; `steps` counts them, also for a game
  // read back from a document that gives only the count.
  std::vector<double> step_seconds;
  std::size_t steps = 0;
  std::uint64_t nodes = 0;
  std::vector<std::string> log;
  // A checked game that broke an invariant: what broke, and in which turn
  // (numbered as the turn files are). The game is also unfinished.
  bool check_failed = false;
  int failed_turn = 0;
  std::string failure;
  std::string final_state;  // the turn file text, when asked for
};

// A failure that makes the whole run pointless, such as a turn file that
// cannot be written; it stops every game.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a game's turn file for the turn `turn` goes.
std::filesystem::path turn_file_path(const std::filesystem::path& folder, std::uint64_t seed,
                                     int turn);
// Where the record of the game with `seed` goes.
std::filesystem::path record_path(const std::filesystem::path& folder, std::uint64_t seed);
// Writes a file whole (a device or a pipe is written into, never
// replaced); throws RunError naming the file when it cannot.
void write_text_file(const std::filesystem::path& path, const std::string& text);

// Thrown by a checked game's hooks at the first broken invariant.
class CheckFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The hooks a checked game runs: after each real action (and wherever else
// the caller asks) the invariants hold and every restore in the search has
// brought the state back exactly; otherwise throws CheckFailure.
void check_now(const Game& g, const LevelPlayers& players);
void arm_checks(Game& g, LevelPlayers& players);

// Plays one game from new_game to end_game, or until it is stopped as
// unfinished. Throws RunError when a turn file cannot be written.
GameResult play_game(const GameSetup& setup, std::uint64_t seed);

// Plays games `first_seed` + 0 .. + count - 1 on `jobs` threads. `on_result`
// is called on the calling thread, in game order, as soon as each game and
// all games before it are done. Throws RunError after stopping every thread
// when a game fails that way.
void play_games(const GameSetup& setup, std::uint64_t first_seed, int count, int jobs,
                const std::function<void(int index, GameResult&)>& on_result);

}  // namespace zarnith::sim
