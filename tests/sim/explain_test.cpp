// `turn --explain`: one line of JSON per computer step that searched, naming
// the actions the way a player reads them, in the order the turn took them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/sim.h"
#include "sim_test_support.h"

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
    EXPECT_EQ(lines[i].rfind("{\"step\": " + std::to_string(i + 1) + ", \"nodes\": ", 0), 0u)
        << lines[i];
    EXPECT_NE(lines[i].find("\"candidates\": [{\"action\": "), std::string::npos) << lines[i];
    EXPECT_NE(lines[i].find("\"parts\": {\"owned\": "), std::string::npos) << lines[i];
  }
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

}  // namespace
}  // namespace zarnith::sim
