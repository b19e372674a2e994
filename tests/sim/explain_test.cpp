// `turn --explain`: one line of JSON per computer step that searched, naming
// the actions the way a player reads them, in the order the turn took them.
#include "sim/explain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ai/action_text.h"
#include "ai/search.h"
#include "engine/computer_turn.h"
#include "engine/headless_board.h"
#include "engine/turn_file.h"
#include "sim/sim.h"
#include "sim_test_support.h"
#include "state/turn_file.h"

namespace zarnith::sim {
namespace {

using test::lines_of;
using test::sim;
using test::SimRun;

std::vector<std::string> explain_lines(const std::string& err) {
  std::vector<std::string> found;
  for (const std::string& line : lines_of(err)) {
    if (line.rfind("explain ", 0) == 0) found.push_back(line.substr(8));
  }
  return found;
}

// The turn file of the slowest step the bench keeps: a rich four-player turn.
const std::string kPosition =
    std::string(ZARNITH_SOURCE_DIR) + "/bench/positions/slowest_step_4p.txt";

TEST(Explain, OneLinePerSearchedStepAndTheTurnUnchanged) {
  const SimRun plain = sim({"turn", "--players", "4", "--turn-file", kPosition, "--seed", "3"});
  const SimRun told =
      sim({"turn", "--players", "4", "--turn-file", kPosition, "--seed", "3", "--explain"});
  ASSERT_EQ(told.code, kOk) << told.err;
  EXPECT_EQ(told.out, plain.out) << "explaining must not change a choice";
  const std::vector<std::string> lines = explain_lines(told.err);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(explain_lines(plain.err).empty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind("{\"step\": ", 0), 0u) << lines[i];
    EXPECT_NE(lines[i].find("\"candidates\": [{\"action\": "), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find("\"parts\": {\"owned\": "), std::string::npos) << lines[i];
  }
}

// Every level explains its steps: Hard with its own score's parts, Easy with
// the plain rule behind each step; the turn plays as it does unexplained.
TEST(Explain, EveryLevelExplainsItself) {
  const struct {
    const char* level;
    std::vector<std::string> said;
  } cases[] = {
      {"hard", {"\"level\": \"hard\"", "\"parts\": {\"honor\": ", "\"turns_left\": "}},
      {"easy", {"\"level\": \"easy\"", "\"rule\": \""}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> turn{"turn",   "--players", "4",       "--turn-file", kPosition,
                                        "--seed", "3",         "--level", c.level};
    std::vector<std::string> explained = turn;
    explained.push_back("--explain");
    const SimRun plain = sim(turn);
    const SimRun told = sim(explained);
    ASSERT_EQ(told.code, kOk) << told.err;
    EXPECT_EQ(told.out, plain.out) << c.level;
    const std::vector<std::string> lines = explain_lines(told.err);
    ASSERT_FALSE(lines.empty()) << c.level;
    for (const std::string& line : lines) {
      for (const std::string& said : c.said) EXPECT_NE(line.find(said), std::string::npos) << line;
    }
  }
  // Easy's last step ends its actions because nothing is left.
  const SimRun easy = sim({"turn", "--players", "4", "--turn-file", kPosition, "--seed", "3",
                           "--level", "easy", "--explain"});
  EXPECT_NE(explain_lines(easy.err).back().find("\"rule\": \"nothing_left\""), std::string::npos);
}

// A step that reaches its bound says so in its line, and only such a step;
// the turn still comes to its end.
TEST(Explain, AStepThatReachesItsBoundSaysSo) {
  const SimRun bounded = sim({"turn", "--players", "4", "--turn-file", kPosition, "--seed", "3",
                              "--explain", "--bound", "20000"});
  ASSERT_EQ(bounded.code, kOk) << bounded.err;
  int said = 0;
  for (const std::string& line : explain_lines(bounded.err)) {
    const bool reached = line.find(", \"bound_reached\": true}") != std::string::npos;
    const std::size_t nodes_at = line.find("\"nodes\": ") + 9;
    const long nodes = std::stol(line.substr(nodes_at));
    EXPECT_EQ(reached, nodes >= 20000) << line;
    said += reached ? 1 : 0;
  }
  EXPECT_GT(said, 0);
  const SimRun exact =
      sim({"turn", "--players", "4", "--turn-file", kPosition, "--seed", "3", "--explain"});
  EXPECT_EQ(exact.err.find("bound_reached"), std::string::npos);
}

// Read back by a JSON reader: the chosen action is the first candidate with
// the best score, and the end position has its six parts.
TEST(Explain, ReadsBackAsJson) {
  if (std::system("python3 -c '' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not found";
  test::ScratchFolder folder;
  const SimRun r =
      sim({"turn", "--players", "4", "--turn-file", kPosition, "--seed", "3", "--explain"});
  ASSERT_EQ(r.code, kOk) << r.err;
  std::string text;
  for (const std::string& line : explain_lines(r.err)) text += line + "\n";
  test::write_file(folder / "explain.jsonl", text);
  const std::string check =
      "python3 -c 'import json, sys\n"
      "for line in open(sys.argv[1]):\n"
      "    s = json.loads(line)\n"
      "    scores = [c[\"score\"] for c in s[\"candidates\"]]\n"
      "    best = scores.index(max(scores))\n"
      "    assert s[\"candidates\"][best] == s[\"chosen\"], line\n"
      "    assert set(s[\"parts\"]) == {\"owned\", \"honor\", \"pressure\", \"runes_density\",\n"
      "                              \"power_density\", \"endgame\"}, line\n"
      "' " +
      (folder / "explain.jsonl").string();
  EXPECT_EQ(std::system(check.c_str()), 0);
}

// A line's layout: what scripts read, with scores that read back exactly.
TEST(Explain, LineLayout) {
  const TurnFileRead read = read_turn_file(kPosition, 4);
  ASSERT_TRUE(read.ok) << read.why;
  HeadlessBoard board;
  auto game = std::make_unique<Game>(board, 1);
  Game& g = *game;
  restore_turn_file(g, read.file);
  const AiAction end{ActionKind::end, 0, 0};
  const AiAction first_card{ActionKind::play, 0, 0};
  const std::string played = action_text(g, g.current_player, first_card);
  StepAccount account;
  account.searched = true;
  account.nodes = 3;
  account.chosen = end;
  account.score = 84.476190476190453;
  account.candidates = {{first_card, -1}, {end, 84.476190476190453}};
  account.line_end.owned = 13;
  account.line_end.honor = 6;
  account.line_end.pressure = -5;
  account.line_end.density_runes = 0.93333333333333302;
  account.line_end.density_power = 0.4;
  account.line_end.endgame = true;
  account.line_end_known = true;
  EXPECT_EQ(explain_line(g, account, 7),
            "explain {\"step\": 7, \"nodes\": 3, \"chosen\": {\"action\": \"end\", \"score\": "
            "84.476190476190453}, \"candidates\": [{\"action\": \"" +
                played +
                "\", \"score\": -1}, {\"action\": \"end\", \"score\": 84.476190476190453}], "
                "\"parts\": {\"owned\": 13, \"honor\": 6, \"pressure\": -5, \"runes_density\": "
                "0.93333333333333302, \"power_density\": 0.40000000000000002, \"endgame\": true}}");
  account.candidates.clear();
  account.line_end_known = false;
  account.nodes = 18446744073709551615ULL;
  account.score = 0;
  EXPECT_EQ(explain_line(g, account, 1),
            "explain {\"step\": 1, \"nodes\": 18446744073709551615, \"chosen\": {\"action\": "
            "\"end\", \"score\": 0}, \"candidates\": [], \"parts\": null}");
}

// What a line says of one step: the positions searched, the action chosen
// with its score, and the actions weighed, in order. The score is read back
// as a number: with 17 significant digits it is the very double the search
// gave.
struct Told {
  std::uint64_t step = 0, nodes = 0;
  std::string chosen;
  double score = 0;
  std::vector<std::string> weighed;
  friend bool operator==(const Told&, const Told&) = default;
};

Told read_told(const std::string& line) {
  const nlohmann::json j = nlohmann::json::parse(line);
  Told told{j.at("step").get<std::uint64_t>(),
            j.at("nodes").get<std::uint64_t>(),
            j.at("chosen").at("action").get<std::string>(),
            j.at("chosen").at("score").get<double>(),
            {}};
  for (const nlohmann::json& c : j.at("candidates")) {
    told.weighed.push_back(c.at("action").get<std::string>());
  }
  return told;
}

// The same turn played again with the search asked plainly, keeping no
// account: what each searched step chose, its score and the rows it tried.
std::vector<Told> search_plainly(const std::string& turn_file, int players, std::uint64_t seed) {
  const TurnFileRead read = read_turn_file(turn_file, players);
  EXPECT_TRUE(read.ok) << read.why;
  HeadlessBoard board;
  auto game = std::make_unique<Game>(board, seed);
  Game& g = *game;
  g.human_seat = kNoSeat;
  SearchPlayer normal;
  seat_computer_players(g, normal);
  restore_turn_file(g, read.file);
  std::vector<Told> steps;
  for (int step = 1; computer_may_act(g); ++step) {
    SearchBook& b = normal.book();
    g.simulating = true;
    b.seen.clear();
    b.next_ply = 1;
    const std::uint64_t before = b.nodes;
    AiAction action{};
    const double score = pick_action(g, b, g.current_player, action, 0);
    g.simulating = false;
    if (!b.candidates[0].empty()) {
      Told told{static_cast<std::uint64_t>(step),
                b.nodes - before,
                action_text(g, g.current_player, action),
                score,
                {}};
      for (const AiAction& row : b.candidates[0]) {
        told.weighed.push_back(action_text(g, g.current_player, row));
      }
      steps.push_back(told);
    }
    perform_computer_action(g, action);
  }
  return steps;
}

// On fixed positions (the bench's richest step, and turns of 2 and 3 player
// games), every line says exactly what the search chose, scored and tried,
// and its step is the step's number among all the computer steps of the run.
TEST(Explain, MatchesWhatThePlainSearchChoseOnFixedPositions) {
  test::ScratchFolder folder;
  struct Position {
    std::string file;
    int players;
  };
  std::vector<Position> positions{{kPosition, 4}};
  for (int players : {2, 3}) {
    const std::string seed = std::to_string(10 + players);
    const std::string dir = (folder / ("p" + std::to_string(players))).string();
    const SimRun r =
        sim({"play", "--players", std::to_string(players), "--seed", seed, "--turn-files", dir});
    ASSERT_EQ(r.code, kOk) << r.err;
    for (const char* turn : {"4", "9", "14"})
      positions.push_back({dir + "/" + seed + "-" + turn + ".txt", players});
  }
  int steps = 0;
  for (const Position& p : positions) {
    SCOPED_TRACE(p.file);
    const SimRun r = sim({"turn", "--players", std::to_string(p.players), "--turn-file", p.file,
                          "--seed", "3", "--explain"});
    ASSERT_EQ(r.code, kOk) << r.err;
    std::vector<Told> told;
    for (const std::string& line : explain_lines(r.err)) told.push_back(read_told(line));
    const std::vector<Told> plain = search_plainly(p.file, p.players, 3);
    ASSERT_EQ(told.size(), plain.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
      EXPECT_EQ(told[i].step, plain[i].step) << "line " << i + 1;
      EXPECT_EQ(told[i].chosen, plain[i].chosen) << "step " << i + 1;
      EXPECT_EQ(told[i].score, plain[i].score) << "step " << i + 1;
      EXPECT_EQ(told[i].nodes, plain[i].nodes) << "step " << i + 1;
      EXPECT_EQ(told[i].weighed, plain[i].weighed) << "step " << i + 1;
    }
    steps += static_cast<int>(told.size());
  }
  EXPECT_GT(steps, 10);
}

}  // namespace
}  // namespace zarnith::sim
