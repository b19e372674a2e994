// Whole games and single turns through the commands, checked against the
// game as the engine plays it.
#include "sim/games.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/search.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/scoring.h"
#include "engine/turn.h"
#include "sim/options.h"
#include "sim_test_support.h"
#include "state/turn_file.h"

namespace zarnith::sim {
namespace {

using test::ScratchFolder;
using test::sim;
using test::SimRun;

// The lines that tell how long things took differ from run to run.
std::string without_timings(const std::string& text) {
  std::string kept;
  for (const std::string& line : test::lines_of(text)) {
    const bool timing = line.starts_with("computer steps:") ||
                        line.starts_with("nodes searched:") || line.starts_with("wall time:") ||
                        line.find("\"step_ms\"") != line.npos ||
                        line.find("\"nodes_per_second\"") != line.npos ||
                        line.find("\"wall_seconds\"") != line.npos;
    if (!timing) kept += line + "\n";
  }
  return kept;
}

TEST(Play, SameSeedSameGamesOnAnyNumberOfThreads) {
  for (const char* format : {"--log", "--json"}) {
    const SimRun one =
        sim({"play", "--games", "4", "--players", "2", "--seed", "11", "--jobs", "1", format});
    const SimRun two =
        sim({"play", "--games", "4", "--players", "2", "--seed", "11", "--jobs", "2", format});
    EXPECT_EQ(one.code, kOk) << one.err;
    EXPECT_EQ(two.code, kOk) << two.err;
    EXPECT_EQ(without_timings(one.out), without_timings(two.out)) << format;
  }
}

TEST(Play, GamesEndWithTheirWinnersAndAFileForEveryTurn) {
  ScratchFolder folder;
  GameSetup setup;
  setup.players = 3;
  setup.honor = 75;
  setup.names = {"Blue", "Red", "Yellow", "Green"};
  setup.turn_files = folder.path();
  const GameResult r = play_game(setup, 21);

  ASSERT_TRUE(r.finished) << r.stopped;
  EXPECT_GT(r.turns, 3);
  EXPECT_EQ(r.winners, winning_seats(r.totals));
  int pool_taken = 0;
  for (int seat = 0; seat < 3; ++seat) pool_taken += r.honor_points[seat];
  // The game ends only once the pool is used up.
  EXPECT_GE(pool_taken, 75);
  EXPECT_FALSE(r.step_seconds.empty());
  EXPECT_GT(r.nodes, 0u);
  // One file for each turn played, one for the turn after the last.
  for (int turn = 1; turn <= r.turns + 1; ++turn) {
    EXPECT_TRUE(std::filesystem::exists(turn_file_path(folder.path(), 21, turn))) << turn;
  }
  EXPECT_FALSE(std::filesystem::exists(turn_file_path(folder.path(), 21, r.turns + 2)));

  // The first turn's file is the deal of the same seed.
  const SimRun deal = sim({"deal", "--players", "3", "--seed", "21"});
  EXPECT_EQ(deal.code, kOk);
  EXPECT_EQ(deal.out, test::read_file(turn_file_path(folder.path(), 21, 1)));
}

TEST(Play, AGameStillRunningAtTheTurnLimitIsStoppedUnfinished) {
  GameSetup setup;
  setup.players = 2;
  setup.honor = 60;
  setup.names = {"Blue", "Red", "Yellow", "Green"};
  setup.turn_limit = 6;
  const GameResult r = play_game(setup, 3);
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(r.turns, 6);
  EXPECT_EQ(r.stopped, "still running after 6 turns");
  EXPECT_TRUE(r.winners.empty());
  EXPECT_EQ(r.totals.size(), 2u);
}

TEST(Deal, WritesAFileThatTurnPlays) {
  ScratchFolder folder;
  const std::string dealt = (folder / "deal.txt").string();
  ASSERT_EQ(sim({"deal", "--players", "4", "--seed", "11", "--out", dealt}).code, kOk);
  const std::string text = test::read_file(dealt);
  TurnFile file;
  std::string error;
  ASSERT_TRUE(parse_turn_file(text, 4, file, error)) << error;
  // Every seat holds a hand of five.
  EXPECT_EQ(file.record[0], 5);

  const SimRun to_stdout = sim({"turn", "--players", "4", "--turn-file", dealt, "--seed", "3"});
  ASSERT_EQ(to_stdout.code, kOk) << to_stdout.err;
  EXPECT_NE(to_stdout.err.find("nodes searched: "), std::string::npos);
  EXPECT_NE(to_stdout.err.find("time taken: "), std::string::npos);
  const std::size_t marker = to_stdout.out.find("=== turn file\n");
  ASSERT_NE(marker, std::string::npos);
  EXPECT_GT(marker, 0u) << "no log lines before the turn file";

  const std::string after = (folder / "after.txt").string();
  const SimRun to_file =
      sim({"turn", "--players", "4", "--turn-file", dealt, "--seed", "3", "--out", after});
  ASSERT_EQ(to_file.code, kOk) << to_file.err;
  EXPECT_EQ(to_file.out, to_stdout.out.substr(0, marker));
  EXPECT_EQ(test::read_file(after), to_stdout.out.substr(marker + 14));
  EXPECT_TRUE(parse_turn_file(test::read_file(after), 4, file, error)) << error;
}

// What the engine did in one turn of a game: the file the turn started
// from, the log lines of its actions, the file of the state once the seat
// had ended its actions, and whether anything random happened meanwhile.
struct WatchedTurn {
  std::string start;
  std::vector<std::string> log;
  std::string end;
  bool random = false;
};

std::vector<WatchedTurn> watch_game(int players, std::uint64_t seed) {
  HeadlessBoard board;
  board.current_settings.number_of_players = std::to_string(players);
  board.current_settings.honor = std::to_string(default_honor(players));
  board.current_settings.names = {"Blue", "Red", "Yellow", "Green"};
  auto game = std::make_unique<Game>(board, seed);
  Game& g = *game;
  g.human_seat = kNoSeat;
  SearchPlayer normal;
  seat_computer_players(g, normal);

  std::vector<WatchedTurn> turns;
  std::mt19937_64 rng_at_start;
  std::size_t log_at_start = 0;
  const auto turn_starts = [&](const std::string& file) {
    turns.push_back({file, {}, {}, false});
    rng_at_start = g.rng;
    log_at_start = board.log.size();
  };
  g.turn_file_sink = [&](Game&, const std::string& text) { turn_starts(text); };

  new_game(g, g.board.settings());
  turn_starts(turn_file_text(g));
  start_turn(g);
  while (g.action_mode == ActionMode::waiting && turns.size() <= kTurnLimit) {
    WatchedTurn& t = turns.back();
    t.log.assign(board.log.begin() + static_cast<std::ptrdiff_t>(log_at_start), board.log.end());
    t.end = turn_file_text(g);
    t.random = !(g.rng == rng_at_start);
    continue_clicked(g);
  }
  EXPECT_EQ(g.action_mode, ActionMode::review);
  return turns;
}

// A turn is replayed from the file play wrote: unless something random
// happened in it, the computer must make the very same moves.
TEST(Turn, ReplaysATurnFromPlaysFilesExactly) {
  for (const int players : {2, 4}) {
    const std::uint64_t seed = 40 + static_cast<std::uint64_t>(players);
    ScratchFolder folder;
    const SimRun played = sim({"play", "--players", std::to_string(players), "--seed",
                               std::to_string(seed), "--turn-files", folder.path().string()});
    ASSERT_EQ(played.code, kOk) << played.err;
    const std::vector<WatchedTurn> turns = watch_game(players, seed);

    int replayed = 0;
    for (std::size_t k = 0; k + 1 < turns.size(); ++k) {
      const int number = static_cast<int>(k) + 1;
      const auto path = turn_file_path(folder.path(), seed, number);
      ASSERT_EQ(test::read_file(path), turns[k].start) << "turn " << number;
      if (turns[k].random) continue;
      const SimRun r = sim({"turn", "--players", std::to_string(players), "--turn-file",
                            path.string(), "--seed", "99"});
      ASSERT_EQ(r.code, kOk) << r.err;
      std::string expected;
      for (const std::string& line : turns[k].log) expected += line + "\n";
      expected += "=== turn file\n" + turns[k].end;
      EXPECT_EQ(r.out, expected) << players << " players, turn " << number;
      ++replayed;
    }
    // Most turns draw nothing from the generator; a run without a single
    // replay would prove nothing.
    EXPECT_GT(replayed, static_cast<int>(turns.size()) / 2) << players << " players";
  }
}

}  // namespace
}  // namespace zarnith::sim
