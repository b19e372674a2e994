/*
 * Runs a fixed benchmark for the simulator and prints a search-node count with a hash that pins
 * the results. Every turn file in a folder is loaded into a fresh all-computer game and given one
 * step. Then a fixed set of seeded games is played for each table size. Each result is chained
 * into one running FNV-1a style hash. Position files are read in sorted order and before the
 * games, so the same inputs give the same hash on any machine.
 */
#include "sim/bench.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ai/search.h"
#include "engine/headless_board.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "sim/games.h"
#include "sim/sim.h"
#include "state/check_value.h"
#include "state/record.h"
#include "state/turn_file.h"

namespace zarnith::sim {

namespace {

// One batch of games: the table size, the seed of its first game and how many games it plays.
struct BenchRun {
  int players;
  std::uint64_t first_seed;
  int games;
};

// Twenty games over every table size; the seeds are arbitrary but fixed.
constexpr std::array<BenchRun, 3> kRuns{{{2, 1000, 7}, {3, 2000, 7}, {4, 3000, 6}}};
constexpr std::uint64_t kPositionSeed = 1;

struct Totals {
  std::uint64_t nodes = 0;
  // Starts from the hash of the empty text, and each result is folded into the value so far, so
  // the final hash depends on the order of results as well as their content.
  std::uint64_t hash = fnv1a("");
  int games = 0;
  int positions = 0;
};

// A turn file's player count is in its name: <name>_<P>p.txt.
int players_in_name(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  // For "opening_3p" the stem ends in "_3p" and yields 3; "x_5p", "x3p" or a stem under three
  // characters yields 0, which step_position turns into an error.
  if (stem.size() < 3 || stem.back() != 'p' || stem[stem.size() - 3] != '_') return 0;
  const char digit = stem[stem.size() - 2];
  return digit >= '2' && digit <= '4' ? digit - '0' : 0;
}

bool list_positions(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files,
                    std::string& error) {
  std::error_code ec;
  // With an error code the iterator ends at once on failure instead of throwing, and the failure
  // is reported just after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (ec) {
    error = "cannot read " + folder.string() + ": " + ec.message();
    return false;
  }
  // A bench over no position at all would give a signature that pins
  // nothing, and a wrong folder would pass unnoticed.
  if (files.empty()) {
    error = folder.string() + " holds no position files (turn files named <name>_<P>p.txt)";
    return false;
  }
  // Directory order varies between machines; the hash must not.
  std::sort(files.begin(), files.end());
  return true;
}

void play_bench_games(Totals& totals, std::pmr::memory_resource* memory) {
  for (const BenchRun& run : kRuns) {
    GameSetup setup;
    setup.players = run.players;
    setup.honor = default_honor(run.players);
    for (std::size_t i = 0; i < setup.names.size(); ++i) setup.names[i] = kDefaultNames[i];
    setup.keep_final_state = true;
    setup.memory = memory;
    // Each finished game's nodes and final state are added as it is reported.
    play_games(setup, run.first_seed, run.games, 1, [&totals](int, GameResult& result) {
      totals.nodes += result.nodes;
      totals.hash = fnv1a(result.final_state, totals.hash);
      ++totals.games;
    });
  }
}

// One computer step from a turn file, as `turn` starts one.
bool step_position(const std::filesystem::path& file, std::pmr::memory_resource* memory,
                   Totals& totals, std::string& error) {
  const int players = players_in_name(file);
  if (players == 0) {
    error = file.string() + ": the name must end in _2p, _3p or _4p";
    return false;
  }
  const TurnFileRead read = read_turn_file(file, players);
  if (!read.ok) {
    error = file.string() + " is not a turn file for " + std::to_string(players) + " players: it " +
            read.why;
    return false;
  }

  HeadlessBoard board;
  board.current_settings.number_of_players = std::to_string(players);
  board.current_settings.honor = std::to_string(default_honor(players));
  auto game = std::make_unique<Game>(board, kPositionSeed);
  Game& g = *game;
  // No seat is the person's, so start_turn plays the computer side of the turn instead of waiting
  // for a click.
  g.human_seat = kNoSeat;
  SearchPlayer normal(memory);
  seat_computer_players(g, normal);
  for (std::size_t seat = 0; seat < kDefaultNames.size(); ++seat) {
    g.player_names[static_cast<int>(seat)] = std::string(kDefaultNames[seat]);
  }
  // Restoring does not start the turn; that is left to start_turn below, so the step is the only
  // thing counted.
  restore_turn_file(g, read.file);

  start_turn(g);
  totals.nodes += normal.positions_searched();
  // The position after the step, as turn file text, goes into the hash, so any change in the move
  // chosen changes the signature.
  totals.hash = fnv1a(turn_file_text(g), totals.hash);
  ++totals.positions;
  return true;
}

}  // namespace

// The same hash game.txt's check value is made with.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash) { return check_value(text, hash); }

std::string bench_totals_line(int games, int positions, double seconds) {
  std::ostringstream line;
  line << games << (games == 1 ? " game" : " games") << " and " << positions
       << (positions == 1 ? " position" : " positions") << " in " << seconds << " s";
  return line.str();
}

int run_bench(const Options& options, std::ostream& out, std::ostream& err) {
  std::vector<std::filesystem::path> files;
  std::string error;
  if (!list_positions(options.positions, files, error)) {
    err << "zarnith-sim: " << error << "\n";
    return kBadInput;
  }
  const auto start = std::chrono::steady_clock::now();
  Totals totals;
  for (const auto& file : files) {
    // Stops at the first file that cannot be used; no games are played and nothing is printed to
    // out.
    if (!step_position(file, options.memory, totals, error)) {
      err << "zarnith-sim: " << error << "\n";
      return kBadInput;
    }
  }
  play_bench_games(totals, options.memory);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  // Sixteen hex digits plus the terminating null.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(totals.hash));
  // Only counts and the hash go to out, so it stays the same between runs; the time taken, which
  // varies, goes to err.
  out << "nodes " << totals.nodes << " hash " << hash << "\n";
  err << bench_totals_line(totals.games, totals.positions, taken.count()) << "\n";
  return kOk;
}

}  // namespace zarnith::sim
