/*
 * Checks the simulator's report pieces on hand-built inputs: the median and nearest-rank helpers,
 * winning_seats, SummaryBuilder's totals, JSON string and number encoding, and the exact text
 * written by JsonReport and TextReport. The helpers fill GameResult and RunInfo by hand, so every
 * expected figure can be worked out from the test alone. Both report writers are driven as begin,
 * then game for each zero-based index, then end. Their output is compared byte for byte, and game
 * index 0 appears as game 1.
 */
#include "sim/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scoring.h"
#include "sim/json_text.h"
#include "sim/summary.h"

namespace zarnith::sim {
namespace {

// winning_seats reads totals before it is moved into the result; swapping these two lines would
// compute winners from an empty list.
GameResult finished_game(std::uint64_t seed, std::vector<int> totals, std::vector<int> points,
                         int turns, int first_player) {
  GameResult r;
  r.seed = seed;
  r.finished = true;
  r.winners = winning_seats(totals);
  r.totals = std::move(totals);
  r.honor_points = std::move(points);
  r.turns = turns;
  r.first_player = first_player;
  return r;
}

// finished is not set here and stopped gives the reason; the totals of 99 would visibly shift any
// mean that wrongly counted this game.
GameResult unfinished_game(std::uint64_t seed) {
  GameResult r;
  r.seed = seed;
  r.stopped = "still running after 1000 turns";
  r.totals = {99, 99, 99};
  r.honor_points = {9, 9, 9};
  r.turns = 1000;
  r.first_player = 2;
  return r;
}

// Four names and levels for three players: the expected reports show only the first three, so the
// extra entry checks that output is cut to the player count.
RunInfo three_players() {
  RunInfo run;
  run.setup.players = 3;
  run.setup.honor = 75;
  run.setup.names = {"Blue", "Red", "Yellow", "Green"};
  run.setup.levels = {Level::hard, Level::normal, Level::easy, Level::normal};
  run.games = 3;
  run.seed = 7;
  return run;
}

TEST(Percentiles, NearestRankAndMedian) {
  struct Case {
    std::vector<double> sorted;
    double median, p99;
  };
  std::vector<double> hundred(100), two_hundred(200);
  std::iota(hundred.begin(), hundred.end(), 1.0);
  std::iota(two_hundred.begin(), two_hundred.end(), 1.0);
  // The p99 figures match the value at rank ceil(0.99 × n): for two values that is rank 2, giving
  // 2; for 100 values rank 99; for 200 values rank 198. Even sizes take the mean of the two middle
  // values as the median.
  for (const Case& c : {Case{{4}, 4, 4}, Case{{1, 2}, 1.5, 2}, Case{{1, 2, 9}, 2, 9},
                        Case{hundred, 50.5, 99}, Case{two_hundred, 100.5, 198}}) {
    EXPECT_DOUBLE_EQ(median(c.sorted), c.median) << c.sorted.size() << " values";
    EXPECT_DOUBLE_EQ(nearest_rank(c.sorted, 0.99), c.p99) << c.sorted.size() << " values";
  }
}

TEST(BestSeats, TiesKeepEverySeatAtTheTop) {
  // The result lists every seat holding the highest total, in ascending order; an all-equal list
  // returns every seat, and an empty list returns none.
  EXPECT_EQ(winning_seats({30, 41, 12}), (std::vector<int>{1}));
  EXPECT_EQ(winning_seats({41, 30, 41}), (std::vector<int>{0, 2}));
  EXPECT_EQ(winning_seats({0, 0, 0, 0}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(winning_seats({}), (std::vector<int>{}));
}

TEST(Summary, TiesShareAWinAndUnfinishedGamesStayOutOfTheMeans) {
  SummaryBuilder builder(3);
  GameResult a = finished_game(7, {30, 41, 12}, {10, 11, 2}, 40, 1);
  a.step_seconds = {0.001, 0.003};
  a.steps = 2;
  a.nodes = 400;
  GameResult b = finished_game(8, {41, 30, 41}, {12, 10, 9}, 60, 0);
  b.step_seconds = {0.002};
  b.steps = 1;
  b.nodes = 200;
  GameResult c = unfinished_game(9);
  c.step_seconds = {0.010};
  c.steps = 1;
  c.nodes = 600;
  builder.add(a);
  builder.add(b);
  builder.add(c);
  const Summary s = builder.finish(2.5);

  EXPECT_EQ(s.games, 3);
  EXPECT_EQ(s.finished, 2);
  // Game a gives seat 1 a whole win; game b's tie splits one win between seats 0 and 2, so {0.5,
  // 1, 0.5}; the unfinished game gives nothing.
  EXPECT_EQ(s.wins, (std::vector<double>{0.5, 1, 0.5}));
  // Only finished games count: (30+41)/2 = 35.5, (41+30)/2 = 35.5, (12+41)/2 = 26.5; mean turns
  // are (40+60)/2 = 50.
  EXPECT_EQ(s.mean_totals, (std::vector<double>{35.5, 35.5, 26.5}));
  EXPECT_EQ(s.mean_turns, 50);
  // Game a's first player won outright, game b's shared its win.
  EXPECT_EQ(s.first_player_win_rate, 0.75);
  // Every computer step counts, the unfinished game's too.
  EXPECT_EQ(s.steps, 4u);
  // The step times of all three games, sorted, are 1, 2, 3 and 10 ms, so the median is (2+3)/2 =
  // 2.5 and rank ceil(3.96) = 4 gives 10.
  EXPECT_DOUBLE_EQ(*s.step_ms_median, 2.5);
  EXPECT_DOUBLE_EQ(*s.step_ms_p99, 10);
  EXPECT_DOUBLE_EQ(*s.step_ms_max, 10);
  EXPECT_EQ(s.nodes, 1200u);
  // Nodes per second divide all 1200 nodes by the summed step time, 0.001 + 0.003 + 0.002 + 0.010
  // = 0.016 s, not by the wall time passed to finish.
  EXPECT_DOUBLE_EQ(*s.nodes_per_second, 1200 / 0.016);
  EXPECT_EQ(s.wall_seconds, 2.5);
}

TEST(Summary, NothingFinishedLeavesTheMeansUnset) {
  SummaryBuilder builder(3);
  builder.add(unfinished_game(1));
  const Summary s = builder.finish(0);
  EXPECT_EQ(s.finished, 0);
  // wins still holds one entry per seat when no game finished, while mean_totals stays empty.
  EXPECT_EQ(s.wins, (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(s.mean_totals.empty());
  EXPECT_FALSE(s.mean_turns || s.first_player_win_rate || s.step_ms_median || s.nodes_per_second);
}

TEST(Json, StringsAreEscapedAndAlwaysValidUtf8) {
  struct Case {
    std::string text, json;
  };
  for (const Case& c : {
           Case{"Blue", "\"Blue\""},
           Case{"say \"hi\"", "\"say \\\"hi\\\"\""},
           Case{"a\\b", "\"a\\\\b\""},
           Case{"tab\tline\nend\r", "\"tab\\tline\\nend\\r\""},
           Case{std::string("bell\x01", 5), "\"bell\\u0001\""},
           Case{"Ren\xc3\xa9", "\"Ren\xc3\xa9\""},
           Case{"\xe2\x82\xac 5", "\"\xe2\x82\xac 5\""},
           Case{"bad\xff", "\"bad\\ufffd\""},
           Case{"cut\xc3", "\"cut\\ufffd\""},
           Case{"\xc0\xaf", "\"\\ufffd\\ufffd\""},             // an overlong '/'
           Case{"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a lone surrogate
           Case{"\xe2\x82X", "\"\\ufffd\\ufffdX\""},  // a sequence cut short: one for each byte
           Case{"\b\f", "\"\\u0008\\u000c\""},
       }) {
    EXPECT_EQ(json_string(c.text), c.json) << c.text;
  }
}

TEST(Json, NumbersReadBackAndNeverBreakTheDocument) {
  // Integral values print without a decimal point, others with as many digits as needed to read
  // back exactly (0.1 + 0.2 keeps 17); NaN and infinity become null because JSON has no form for
  // them.
  EXPECT_EQ(json_number(0.5), "0.5");
  EXPECT_EQ(json_number(3), "3");
  EXPECT_EQ(json_number(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(json_number(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(json_number(std::numeric_limits<double>::infinity()), "null");
}

// The document's layout is fixed: scripts and people read it line by line.
// Key order, spacing, nulls and numbers, with a log, an unfinished game and
// figures that cannot be given.
TEST(JsonReport, TheDocumentKeepsItsLayout) {
  RunInfo run = three_players();
  run.setup.keep_log = true;
  run.setup.names = {"Blue", "Say \"hi\"", "Ren\xc3\xa9", "Green"};
  // The largest 64-bit seed must print as its full integer, which a route through double would
  // round.
  run.seed = 18446744073709551615ULL;
  std::ostringstream out;
  JsonReport report(out);
  report.begin(run);
  GameResult a = finished_game(18446744073709551615ULL, {30, 41, -2}, {10, 11, 0}, 40, 1);
  a.steps = 2;
  a.nodes = 400;
  a.log = {"Red plays Fox Caller", "\tback\\slash"};
  GameResult c = unfinished_game(9);
  c.log = {"x"};
  report.game(0, a);
  report.game(1, c);
  // step_ms_median, step_ms_p99 and nodes_per_second stay unset, so they print as null; 0.0001
  // prints as 1e-04 and 1e-05 keeps its exponent form.
  Summary s;
  s.games = 2;
  s.finished = 1;
  s.wins = {0, 1, 0.5};
  s.mean_totals = {30, 1.0 / 3, 0.1 + 0.2};
  s.mean_turns = 40;
  s.first_player_win_rate = 0.0001;
  s.steps = 3;
  s.step_ms_max = 1e-05;
  s.nodes = 1000;
  s.wall_seconds = 2.5;
  report.end(s);
  // Each game is one line, with a comma after every game but the last; the unfinished game adds a
  // stopped key after finished and shows empty winners.
  EXPECT_EQ(
      out.str(),
      "{\n"
      "  \"players\": 3,\n"
      "  \"honor\": 75,\n"
      "  \"names\": [\"Blue\", \"Say \\\"hi\\\"\", \"Ren\xc3\xa9\"],\n"
      "  \"levels\": [\"hard\", \"normal\", \"easy\"],\n"
      "  \"seed\": 18446744073709551615,\n"
      "  \"games\": [\n"
      "    {\"game\": 1, \"seed\": 18446744073709551615, \"finished\": true, \"winners\": [1], "
      "\"totals\": [30, 41, -2], \"honor_points\": [10, 11, 0], \"turns\": 40, "
      "\"first_player\": 1, \"steps\": 2, \"nodes\": 400, \"log\": [\"Red plays Fox Caller\", "
      "\"\\tback\\\\slash\"]},\n"
      "    {\"game\": 2, \"seed\": 9, \"finished\": false, \"stopped\": \"still running after "
      "1000 turns\", \"winners\": [], \"totals\": [99, 99, 99], \"honor_points\": [9, 9, 9], "
      "\"turns\": 1000, \"first_player\": 2, \"steps\": 0, \"nodes\": 0, \"log\": [\"x\"]}\n"
      "  ],\n"
      "  \"summary\": {\n"
      "    \"games\": 2,\n"
      "    \"finished\": 1,\n"
      "    \"wins\": [0, 1, 0.5],\n"
      "    \"mean_totals\": [30, 0.3333333333333333, 0.30000000000000004],\n"
      "    \"mean_turns\": 40,\n"
      "    \"first_player_win_rate\": 1e-04,\n"
      "    \"steps\": 3,\n"
      "    \"step_ms\": {\"median\": null, \"p99\": null, \"max\": 1e-05},\n"
      "    \"nodes\": 1000,\n"
      "    \"nodes_per_second\": null,\n"
      "    \"wall_seconds\": 2.5\n"
      "  }\n"
      "}\n");
}

// With no game between begin and end, the games array prints as [] and an empty mean_totals prints
// as null rather than [].
TEST(JsonReport, NoGameFinishedAndNoneAtAll) {
  RunInfo run = three_players();
  std::ostringstream out;
  JsonReport report(out);
  report.begin(run);
  Summary s;
  s.wins = {0, 0, 0};
  report.end(s);
  EXPECT_EQ(out.str(),
            "{\n"
            "  \"players\": 3,\n"
            "  \"honor\": 75,\n"
            "  \"names\": [\"Blue\", \"Red\", \"Yellow\"],\n"
            "  \"levels\": [\"hard\", \"normal\", \"easy\"],\n"
            "  \"seed\": 7,\n"
            "  \"games\": [],\n"
            "  \"summary\": {\n"
            "    \"games\": 0,\n"
            "    \"finished\": 0,\n"
            "    \"wins\": [0, 0, 0],\n"
            "    \"mean_totals\": null,\n"
            "    \"mean_turns\": null,\n"
            "    \"first_player_win_rate\": null,\n"
            "    \"steps\": 0,\n"
            "    \"step_ms\": {\"median\": null, \"p99\": null, \"max\": null},\n"
            "    \"nodes\": 0,\n"
            "    \"nodes_per_second\": null,\n"
            "    \"wall_seconds\": 0\n"
            "  }\n"
            "}\n");
}

// Winners use winner or winners, the last name joined by and; one turn prints as 1 turn; an
// unfinished game shows its stopped reason in place of winners; first_player 2 names Yellow.
TEST(TextReport, OneLinePerGameNamingWinnersTotalsAndTurns) {
  std::ostringstream out;
  TextReport report(out);
  report.begin(three_players());
  report.game(0, finished_game(7, {30, 41, 12}, {10, 11, 2}, 40, 1));
  report.game(1, finished_game(8, {41, 41, 41}, {12, 10, 9}, 1, 0));
  report.game(2, unfinished_game(9));
  EXPECT_EQ(out.str(),
            "zarnith-sim play: 3 games, 3 players (Blue, Red, Yellow), honor 75, seed 7\n"
            "levels: Blue hard, Red normal, Yellow easy\n"
            "game 1 (seed 7): winner Red; Blue 30 (10 from points), Red 41 (11 from points), "
            "Yellow 12 (2 from points); 40 turns; first player Red\n"
            "game 2 (seed 8): winners Blue, Red and Yellow; Blue 41 (12 from points), "
            "Red 41 (10 from points), Yellow 41 (9 from points); 1 turn; first player Blue\n"
            "game 3 (seed 9): unfinished, still running after 1000 turns; Blue 99 (9 from "
            "points), Red 99 (9 from points), Yellow 99 (9 from points); 1000 turns; "
            "first player Yellow\n");
}

// With keep_log set, each log line is printed unchanged between a "=== game N (seed S) log" header
// and that game's result line.
TEST(TextReport, LogLinesComeBeforeTheirGamesLine) {
  RunInfo run = three_players();
  run.setup.keep_log = true;
  std::ostringstream out;
  TextReport report(out);
  report.begin(run);
  GameResult r = finished_game(7, {1, 2, 3}, {0, 0, 0}, 3, 0);
  r.log = {"Red plays Fox Caller", "  Red draws a card", "Red is done."};
  report.game(0, r);
  const std::string text = out.str();
  const std::size_t log = text.find(
      "=== game 1 (seed 7) log\nRed plays Fox Caller\n"
      "  Red draws a card\nRed is done.\ngame 1 (seed 7): ");
  EXPECT_NE(log, std::string::npos) << text;
}

TEST(TextReport, Summary) {
  std::ostringstream out;
  TextReport report(out);
  report.begin(three_players());
  Summary s;
  s.games = 3;
  s.finished = 2;
  s.wins = {0.5, 1, 1.0 / 3};
  s.mean_totals = {35.5, 35.25, 26};
  s.mean_turns = 50;
  s.first_player_win_rate = 0.75;
  s.steps = 4;
  s.step_ms_median = 2.5;
  s.step_ms_p99 = 10;
  s.step_ms_max = 10;
  s.nodes = 1200;
  s.nodes_per_second = 75000.4;
  s.wall_seconds = 2.5;
  // Clearing the stream drops begin's header lines, so only end's output is compared.
  out.str("");
  report.end(s);
  // Wins keep two significant digits (1/3 gives 0.33), and mean totals three (35.25 gives 35.2).
  // Mean turns get one decimal, the rate three, latencies four and wall time two; nodes per second
  // print as a whole number.
  EXPECT_EQ(out.str(),
            "summary: 3 games, 2 finished\n"
            "wins: Blue 0.5, Red 1, Yellow 0.33\n"
            "mean totals: Blue 35.5, Red 35.2, Yellow 26\n"
            "mean turns: 50.0\n"
            "first player win rate: 0.750\n"
            "computer steps: 4; step latency ms: median 2.5000, p99 10.0000, max 10.0000\n"
            "nodes searched: 1200 (75000 per second)\n"
            "wall time: 2.50 s\n");
}

}  // namespace
}  // namespace zarnith::sim
