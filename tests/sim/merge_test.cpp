// Shards of a run merged back into one: the same document as the run itself.
#include "sim/merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/json_reader.h"
#include "sim/report.h"
#include "sim/sim.h"
#include "sim_test_support.h"

namespace zarnith::sim {
namespace {

using test::ScratchFolder;
using test::sim;
using test::SimRun;

// How long things took differs from run to run; the rest must not.
std::string without_timings(const std::string& text) {
  std::string kept;
  for (const std::string& line : test::lines_of(text)) {
    if (line.find("\"step_ms\"") != line.npos || line.find("\"nodes_per_second\"") != line.npos ||
        line.find("\"wall_seconds\"") != line.npos) {
      continue;
    }
    kept += line + "\n";
  }
  return kept;
}

// `play --json` over `games` games from `seed`, kept in `file`.
std::string played(const ScratchFolder& folder, const std::string& file, int seed, int games,
                   const std::vector<std::string>& more = {}) {
  std::vector<std::string> args{
      "play", "--json", "--seed", std::to_string(seed), "--games", std::to_string(games)};
  args.insert(args.end(), more.begin(), more.end());
  const SimRun r = sim(args);
  EXPECT_EQ(r.code, kOk) << r.err;
  test::write_file(folder / file, r.out);
  return (folder / file).string();
}

TEST(Merge, TwoHalvesMergedAreTheWholeRun) {
  ScratchFolder folder;
  const std::vector<std::string> setup{"--players", "3", "--levels", "hard,easy", "--log"};
  const std::string first = played(folder, "first.json", 40, 4, setup);
  const std::string second = played(folder, "second.json", 44, 3, setup);
  const SimRun whole = sim({"play", "--json", "--seed", "40", "--games", "7", "--players", "3",
                            "--levels", "hard,easy", "--log"});
  // The order of the files does not matter: games go in seed order.
  const SimRun merged = sim({"merge", second, first});
  ASSERT_EQ(merged.code, kOk) << merged.err;
  EXPECT_EQ(without_timings(merged.out), without_timings(whole.out));

  std::string error;
  const auto doc = parse_json(merged.out, error);
  ASSERT_TRUE(doc) << error;
  const JsonValue& steps = *doc->find("summary")->find("step_ms");
  // Medians cannot be rebuilt from the parts; the longest step can.
  EXPECT_TRUE(steps.find("median")->is_null());
  EXPECT_TRUE(steps.find("max")->number().has_value());
}

TEST(Merge, RefusesWhatIsNotOneRunSplitBySeeds) {
  ScratchFolder folder;
  const std::string two = played(folder, "two.json", 1, 2, {"--players", "2"});
  const std::string overlap = played(folder, "overlap.json", 2, 2, {"--players", "2"});
  const std::string three = played(folder, "three.json", 10, 1, {"--players", "3"});
  const std::string hard =
      played(folder, "hard.json", 20, 1, {"--players", "2", "--levels", "hard"});
  const std::string pool = played(folder, "pool.json", 30, 1, {"--players", "2", "--honor", "20"});
  test::write_file(folder / "broken.json", "{\"players\": 2, ");
  test::write_file(folder / "other.json", "{\"players\": 2, \"games\": []}");
  struct Case {
    std::vector<std::string> files;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {{two, overlap}, "seed 2 is played in both"},
           {{two, three}, "differs from " + two + " in its players"},
           {{two, hard}, "in its levels"},
           {{two, pool}, "in its honor"},
           {{two, (folder / "broken.json").string()}, "broken.json is not JSON"},
           {{(folder / "other.json").string()}, "is not the output of play --json: no \"honor\""},
           {{two, (folder / "missing.json").string()}, "cannot read"},
       }) {
    std::vector<std::string> args{"merge"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const SimRun r = sim(args);
    EXPECT_EQ(r.code, kBadInput) << c.says;
    EXPECT_EQ(r.out, "") << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  const SimRun none = sim({"merge"});
  EXPECT_EQ(none.code, kBadInput);
  EXPECT_NE(none.err.find("merge needs at least one FILE"), std::string::npos);
}

TEST(JsonReader, ReadsBackWhatTheReportWrites) {
  const std::vector<std::string> texts{"plain",     "Say \"hi\"",  "back\\slash",
                                       "tab\there", "Ren\xc3\xa9", "\x01"};
  for (const std::string& text : texts) {
    std::string error;
    const auto v = parse_json(json_string(text), error);
    ASSERT_TRUE(v) << error;
    ASSERT_NE(v->string(), nullptr);
    EXPECT_EQ(*v->string(), text);
  }
  std::string error;
  const auto doc = parse_json(
      "{\"seed\": 18446744073709551615, \"x\": [1.5, -2, true, null, \"\\u00e9\\ud83d\\ude00\"]}",
      error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->find("seed")->whole(), 18446744073709551615ULL);
  const JsonArray& x = *doc->find("x")->array();
  EXPECT_EQ(x[0].number(), 1.5);
  EXPECT_FALSE(x[1].whole().has_value());
  EXPECT_EQ(*x[2].boolean(), true);
  EXPECT_TRUE(x[3].is_null());
  EXPECT_EQ(*x[4].string(), "\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(JsonReader, RefusesBrokenDocumentsSayingWhere) {
  const std::vector<std::string> texts{
      "",    "{",   "[1,]",      "{\"a\" 1}",      "\"open",
      "tru", "1 2", "[\"\\x\"]", "{\"a\": 1e999}", std::string(100, '[')};
  for (const std::string& text : texts) {
    std::string error;
    EXPECT_FALSE(parse_json(text, error).has_value()) << text;
    EXPECT_NE(error.find("at byte"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace zarnith::sim
