// Shards of a run merged back into one: the same document as the run itself.
#include "sim/merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/json_text.h"
#include "sim/sim.h"
#include "sim_test_support.h"

namespace zarnith::sim {
namespace {

using test::ScratchFolder;
using test::sim;
using test::SimRun;

// How long things took differs from run to run; the rest must not.
std::string without_timings(const std::string& text) {
  // Any line holding one of the three timing keys is dropped whole, so anything else on that line
  // also leaves the comparison.
  std::string kept;
  for (const std::string& line : test::lines_of(text)) {
    if (line.find("\"step_ms\"") != line.npos || line.find("\"nodes_per_second\"") != line.npos ||
        line.find("\"wall_seconds\"") != line.npos) {
      continue;
    }
    // Every kept line gets a newline, so the result ends in one even when the text did not. Both
    // sides of each comparison pass through here, so that difference cancels.
    kept += line + "\n";
  }
  return kept;
}

// `play --json` over `games` games from `seed`, kept in `file`.
std::string played(const ScratchFolder& folder, const std::string& file, int seed, int games,
                   const std::vector<std::string>& more = {}) {
  // The extra flags in more go after the seed and game count, so one setup list can be shared by
  // several shards.
  std::vector<std::string> args{
      "play", "--json", "--seed", std::to_string(seed), "--games", std::to_string(games)};
  args.insert(args.end(), more.begin(), more.end());
  const SimRun r = sim(args);
  // EXPECT does not stop the test, so a failed run's output, possibly empty, is still written and
  // goes on to the merge.
  EXPECT_EQ(r.code, kOk) << r.err;
  test::write_file(folder / file, r.out);
  // The full path is returned because merge takes paths and its messages quote them as given.
  return (folder / file).string();
}

TEST(Merge, TwoHalvesMergedAreTheWholeRun) {
  ScratchFolder folder;
  // All three runs share one setup, because merge refuses shards that differ in players, levels or
  // honor.
  const std::vector<std::string> setup{"--players", "3", "--levels", "hard,easy", "--log"};
  // Four games from seed 40 cover seeds 40 to 43, and three from seed 44 cover 44 to 46, which
  // together are the seven games that the whole run plays from seed 40.
  const std::string first = played(folder, "first.json", 40, 4, setup);
  const std::string second = played(folder, "second.json", 44, 3, setup);
  const SimRun whole = sim({"play", "--json", "--seed", "40", "--games", "7", "--players", "3",
                            "--levels", "hard,easy", "--log"});
  // The order of the files does not matter: games go in seed order.
  const SimRun merged = sim({"merge", second, first});
  ASSERT_EQ(merged.code, kOk) << merged.err;
  EXPECT_EQ(without_timings(merged.out), without_timings(whole.out));

  // Only the merged document's summary is read, since the whole run has a median of its own.
  const nlohmann::json steps = nlohmann::json::parse(merged.out).at("summary").at("step_ms");
  // Medians cannot be rebuilt from the parts; the longest step can.
  EXPECT_TRUE(steps.at("median").is_null());
  EXPECT_TRUE(steps.at("max").is_number());
}

TEST(Merge, RefusesWhatIsNotOneRunSplitBySeeds) {
  ScratchFolder folder;
  // two.json holds seeds 1 and 2, and overlap.json holds seeds 2 and 3, so seed 2 appears twice.
  const std::string two = played(folder, "two.json", 1, 2, {"--players", "2"});
  const std::string overlap = played(folder, "overlap.json", 2, 2, {"--players", "2"});
  // Each of these runs differs from two.json in a single setting, so each error can name just that
  // setting.
  const std::string three = played(folder, "three.json", 10, 1, {"--players", "3"});
  const std::string hard =
      played(folder, "hard.json", 20, 1, {"--players", "2", "--levels", "hard"});
  const std::string pool = played(folder, "pool.json", 30, 1, {"--players", "2", "--honor", "20"});
  // The text ends partway through an object.
  test::write_file(folder / "broken.json", "{\"players\": 2, ");
  // This is valid JSON but lacks the run's fields, and the message names honor as the field it
  // found missing.
  test::write_file(folder / "other.json", "{\"players\": 2, \"games\": []}");
  // A total past what a seat can hold: refused, not wrapped around.
  test::write_file(folder / "huge.json",
                   "{\"players\": 2, \"honor\": 60, \"seed\": 5, \"names\": [\"A\", \"B\"], "
                   "\"games\": [{\"seed\": 5, \"finished\": true, \"winners\": [0], \"totals\": "
                   "[3e9, 1], \"honor_points\": [1, 2], \"turns\": 10, \"first_player\": 1, "
                   "\"steps\": 3, \"nodes\": 9}], \"summary\": {}}");
  // The expected text is a substring, because the full message also carries the path and other
  // words.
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
           {{(folder / "huge.json").string()}, "\"totals\" is out of range"},
       }) {
    std::vector<std::string> args{"merge"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const SimRun r = sim(args);
    // Every refusal exits with kBadInput and writes nothing to standard output, so no partial
    // merged document escapes.
    EXPECT_EQ(r.code, kBadInput) << c.says;
    EXPECT_EQ(r.out, "") << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // With no files there is nothing to merge, and this is refused as bad input.
  const SimRun none = sim({"merge"});
  EXPECT_EQ(none.code, kBadInput);
  EXPECT_NE(none.err.find("merge needs at least one FILE"), std::string::npos);
}

// A document laid out as play --json writes it may still hold what no run
// gives; merge adds nothing up from it, and says which file and which game.
TEST(Merge, RefusesWhatNoRunCanHold) {
  ScratchFolder folder;
  const std::string good = played(folder, "good.json", 1, 2, {"--players", "2"});
  // Parsed once; each edited file below starts again from this unedited copy.
  const nlohmann::json doc = nlohmann::json::parse(test::read_file(good));
  // 2^64 - 1, the largest count a 64-bit unsigned field holds.
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // `doc` from seed 1 changed by `edit`, as a file of its own.
  const auto edited = [&](const std::string& name,
                          const std::function<void(nlohmann::json&)>& edit) {
    // A copy, so that edits made for one case do not carry into the next.
    nlohmann::json d = doc;
    edit(d);
    test::write_file(folder / name, d.dump());
    return (folder / name).string();
  };
  // Picks the seat with the lower total of a two-seat game: totals [40, 55] give 0, and totals
  // [55, 40] give 1.
  const auto loser = [](const nlohmann::json& game) {
    const nlohmann::json& totals = game.at("totals");
    return totals[0].get<int>() < totals[1].get<int>() ? 0 : 1;
  };
  // A second run, from seed 3, whose counts may be set near the top.
  const std::string later = played(folder, "later.json", 3, 1, {"--players", "2"});
  nlohmann::json at_the_top = nlohmann::json::parse(test::read_file(later));
  // Alone this count fits. Merged after good.json, the nodes of good.json's games push the sum
  // past 2^64 - 1.
  at_the_top["games"][0]["nodes"] = most;
  test::write_file(folder / "top.json", at_the_top.dump());
  const std::string top = (folder / "top.json").string();

  struct Case {
    std::vector<std::string> files;
    std::string says;
  };
  // Read from the unedited document, so the expected messages quote the numbers that the run
  // really produced.
  const int total_1 = doc["games"][0]["totals"][1].get<int>();
  const int winner_1 = doc["games"][0]["winners"][0].get<int>();
  // Games are numbered from 1 in messages. Both runs start at seed 1, so game 1 is seed 1 and game
  // 2 is seed 2.
  const std::string game_1 = " cannot be merged: game 1 (seed 1) ";
  const std::string game_2 = " cannot be merged: game 2 (seed 2) ";
  for (const Case& c : std::vector<Case>{
           {{edited("winner.json",
                    [&](nlohmann::json& d) { d["games"][0]["winners"] = {loser(d["games"][0])}; })},
            "winner.json" + game_1 + "names winners that are not the seats with the best total"},
           {{edited("none.json",
                    [](nlohmann::json& d) { d["games"][1]["winners"] = nlohmann::json::array(); })},
            "none.json" + game_2 + "finished without a winner"},
           {{edited("unfinished.json",
                    [](nlohmann::json& d) { d["games"][0]["finished"] = false; })},
            "unfinished.json" + game_1 + "did not finish, yet has winners"},
           {{edited("no_totals.json",
                    [](nlohmann::json& d) { d["games"][0]["totals"] = nlohmann::json::array(); })},
            "no_totals.json" + game_1 + "finished without a total for every seat"},
           {{edited("wrap.json",
                    [&](nlohmann::json& d) {
                      // Game 1 alone holds the maximum; adding game 2's 1 overflows, so game 2 is
                      // the one named.
                      d["games"][0]["nodes"] = most;
                      d["games"][1]["nodes"] = 1;
                    })},
            "wrap.json" + game_2 + "brings the nodes added up past 2^64 - 1"},
           {{good, top}, "top.json cannot be merged: game 1 (seed 3) brings the nodes added up"},
           {{edited("steps.json",
                    [&](nlohmann::json& d) {
                      // Game 1's steps and nodes are both zeroed: steps 0 with nodes above 0 is
                      // refused on its own, as no_steps.json shows. Within this file the steps
                      // then add to exactly 2^64 - 1, and only later.json's steps push the sum
                      // past it.
                      d["games"][0]["steps"] = 0;
                      d["games"][0]["nodes"] = 0;
                      d["games"][1]["steps"] = most;
                    }),
             later},
            "later.json cannot be merged: game 1 (seed 3) brings the steps added up"},
           {{edited("no_steps.json",
                    [](nlohmann::json& d) {
                      // Game 1 keeps its honor and totals; only a search count with no computer
                      // step to produce it is wrong.
                      d["games"][0]["nodes"] = 1'000'000'000'000;
                      d["games"][0]["steps"] = 0;
                    })},
            "no_steps.json" + game_1 +
                "gives \"nodes\" 1000000000000 with \"steps\" 0: only a computer step visits"},
           {{edited("long.json", [](nlohmann::json& d) { d["games"][1]["turns"] = 5000; })},
            "long.json" + game_2 + "gives \"turns\" 5000, past the 1000 after which play stops"},
           {{edited("above_total.json",
                    [](nlohmann::json& d) {
                      nlohmann::json& g = d["games"][0];
                      // One more honor than the seat's total, which the check refuses whatever
                      // that total is.
                      g["honor_points"][1] = g["totals"][1].get<int>() + 1;
                    })},
            "above_total.json" + game_1 + "gives seat 1 \"honor_points\" " +
                std::to_string(total_1 + 1) + ", above its total of " + std::to_string(total_1)},
           {{edited("lost.json", [](nlohmann::json& d) { d["games"][1]["honor_points"][0] = -2; })},
            "lost.json" + game_2 + "gives seat 0 \"honor_points\" -2, outside 0 to 32767"},
           // Past what a seat's count holds, however many the closing turns bring.
           {{edited("past_the_count.json",
                    [&](nlohmann::json& d) {
                      nlohmann::json& g = d["games"][0];
                      // 50,000 is past 32767. The total is raised above it, so the range check,
                      // not the total check, is the one that trips.
                      g["honor_points"][winner_1] = 50'000;
                      g["totals"][winner_1] = 50'100;
                    })},
            "past_the_count.json" + game_1 + "gives seat " + std::to_string(winner_1) +
                " \"honor_points\" 50000, outside 0 to 32767"},
           {{edited("pool_left.json",
                    [](nlohmann::json& d) {
                      // The sum is 0, short of the 60 that the pool holds for two players.
                      d["games"][1]["honor_points"] = {0, 0};
                    })},
            "pool_left.json" + game_2 +
                "finished with \"honor_points\" adding up to 0, short of the pool (\"honor\") "
                "of 60: a game ends only once its pool is emptied"},
           {{edited("points_alone.json",
                    [](nlohmann::json& d) {
                      // With the game unfinished and without winners or totals, honor_points still
                      // lists two seats against a totals list of none.
                      d["games"][0]["finished"] = false;
                      d["games"][0]["winners"] = nlohmann::json::array();
                      d["games"][0]["totals"] = nlohmann::json::array();
                    })},
            "points_alone.json" + game_1 +
                "gives \"honor_points\" and \"totals\" for different seats"},
           {{edited("wall.json", [](nlohmann::json& d) { d["summary"]["wall_seconds"] = -1; })},
            "wall.json cannot be merged: its summary gives wall_seconds below 0"},
           {{edited("step.json", [](nlohmann::json& d) { d["summary"]["step_ms"]["max"] = -0.5; })},
            "step.json cannot be merged: its summary gives step_ms max below 0"},
           {{edited("rate.json", [](nlohmann::json& d) { d["summary"]["nodes_per_second"] = -3; })},
            "rate.json cannot be merged: its summary gives nodes_per_second below 0"},
           {{good, played(folder, "named.json", 5, 1, {"--players", "2", "--names", "X,Y"})},
            "named.json differs from " + good + " in its names"},
           {{good, folder.path().string()},
            folder.path().string() + " is a folder, not a JSON document"},
           {{"/dev/zero"}, "cannot read /dev/zero: it is a device, not a file"},
       }) {
    // The same check as the previous table; the message also prints the wanted text, since these
    // strings are long.
    std::vector<std::string> args{"merge"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const SimRun r = sim(args);
    EXPECT_EQ(r.code, kBadInput) << c.says;
    EXPECT_EQ(r.out, "") << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err << "wanted: " << c.says;
  }
  // Unchanged, the pieces still merge.
  EXPECT_EQ(sim({"merge", good, later}).code, kOk);
}

// What the documents hold reads back as it was, and a byte that was not
// UTF-8 as U+FFFD.
TEST(Merge, StringsReadBackAsWritten) {
  // Each case pairs the text passed in with the bytes expected after parsing.
  struct Case {
    std::string text, read;
  };
  // JSON forbids raw control characters inside strings, so the tab, backspace, form feed and \x01
  // cases parse only if json_string escapes them.
  for (const Case& c :
       std::vector<Case>{{"plain", "plain"},
                         {"Say \"hi\"", "Say \"hi\""},
                         {"back\\slash", "back\\slash"},
                         {"tab\there\b\f", "tab\there\b\f"},
                         {"Ren\xc3\xa9 \xf0\x9f\x98\x80", "Ren\xc3\xa9 \xf0\x9f\x98\x80"},
                         {"\x01", "\x01"},
                         {"bad\xff", "bad\xef\xbf\xbd"}}) {
    // The output of json_string must be a complete JSON value by itself, not a fragment.
    const nlohmann::json read = nlohmann::json::parse(json_string(c.text));
    // Any other result means json_string wrote something other than a single string literal.
    ASSERT_TRUE(read.is_string()) << c.text;
    EXPECT_EQ(read.get<std::string>(), c.read);
  }
}

// A file that is not JSON at all is refused by name, whatever is wrong with
// it, nesting deep enough to exhaust a recursive reader included.
TEST(Merge, RefusesWhatIsNotJson) {
  ScratchFolder folder;
  // Trailing comma, missing colon, unclosed string, partial literal, two values, bad escape, a
  // number past what a double holds, a comment, and a byte that is not UTF-8. After those come 100
  // unclosed brackets and 200,000 balanced ones.
  const std::vector<std::string> texts{"",
                                       "{",
                                       "[1,]",
                                       "{\"a\" 1}",
                                       "\"open",
                                       "tru",
                                       "1 2",
                                       "[\"\\x\"]",
                                       "{\"a\": 1e999}",
                                       "{\"players\": 2} // a comment",
                                       "[\"\xff\"]",
                                       std::string(100, '['),
                                       std::string(200000, '[') + std::string(200000, ']')};
  for (const std::string& text : texts) {
    // The same path is reused; each write replaces the last text.
    const std::string file = (folder / "bad.json").string();
    test::write_file(file, text);
    const SimRun r = sim({"merge", file});
    // Only the first 40 characters name a failing case, so the bracket strings do not flood the
    // log.
    EXPECT_EQ(r.code, kBadInput) << text.substr(0, 40);
    EXPECT_EQ(r.out, "") << text.substr(0, 40);
    // Only the start of the message is fixed: program name, path, then "is not".
    EXPECT_NE(r.err.find("zarnith-sim: " + file + " is not "), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace zarnith::sim
