// `play --records` and `replay`: the simulator's games replay exactly, with
// the log play printed, and a record that was changed never replays as if
// nothing had happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/games.h"
#include "sim_test_support.h"
#include "state/check_value.h"

namespace zarnith::sim {
namespace {

using test::ScratchFolder;
using test::sim;
using test::SimRun;

// The lines between play's "=== game N (seed S) log" and its result line.
std::vector<std::string> logged(const std::string& out, int game, std::uint64_t seed) {
  const std::vector<std::string> lines = test::lines_of(out);
  const std::string head =
      "=== game " + std::to_string(game) + " (seed " + std::to_string(seed) + ") log";
  std::vector<std::string> log;
  bool in = false;
  for (const std::string& line : lines) {
    if (line == head) {
      in = true;
    } else if (in && line.starts_with("game " + std::to_string(game) + " (seed ")) {
      break;
    } else if (in) {
      log.push_back(line);
    }
  }
  return log;
}

std::string resigned(std::string text) {
  text.erase(text.rfind("check "));
  char value[17];
  std::snprintf(value, sizeof value, "%016llx", static_cast<unsigned long long>(check_value(text)));
  return text + "check " + value + "\n";
}

TEST(Replay, RecordsOfPlayedGamesReplayWithTheSameLog) {
  ScratchFolder folder;
  const std::string records = (folder / "records").string();
  const SimRun played = sim({"play", "--games", "2", "--players", "3", "--seed", "40", "--levels",
                             "easy,normal,hard", "--log", "--records", records});
  ASSERT_EQ(played.code, kOk) << played.err;
  for (int game = 1; game <= 2; ++game) {
    const std::uint64_t seed = 39 + static_cast<std::uint64_t>(game);
    SCOPED_TRACE(seed);
    const std::string file = record_path(folder / "records", seed).string();
    const SimRun replayed =
        sim({"replay", file, "--log", "--turn-files", (folder / "tf").string()});
    ASSERT_EQ(replayed.code, kOk) << replayed.err;
    std::vector<std::string> lines = test::lines_of(replayed.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("replayed exactly: ")) << lines.back();
    lines.pop_back();
    const std::vector<std::string> log = logged(played.out, game, seed);
    EXPECT_GT(log.size(), 20u);
    EXPECT_EQ(lines, log);
    EXPECT_TRUE(std::filesystem::exists(folder / "tf" / (std::to_string(seed) + "-1.txt")));
  }
}

TEST(Replay, AChangedOrDamagedRecordNeverReplays) {
  ScratchFolder folder;
  ASSERT_EQ(sim({"play", "--players", "2", "--seed", "8", "--levels", "easy,easy", "--records",
                 folder.path().string()})
                .code,
            kOk);
  const std::string good = test::read_file(record_path(folder.path(), 8));
  const auto replay = [&](const std::string& text) {
    test::write_file(folder / "changed.txt", text);
    return sim({"replay", (folder / "changed.txt").string()});
  };
  EXPECT_EQ(replay(good).code, kOk);

  // One action changed, the check line left alone: damaged.
  std::string changed = good;
  const std::size_t go_on = changed.find("\ngo_on\n");
  ASSERT_NE(go_on, std::string::npos);
  changed.replace(go_on, 7, "\nend_turn\n");
  SimRun r = replay(changed);
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("is damaged: line "), std::string::npos) << r.err;

  // The same change made with care: an action the rules do not allow there
  // stops the replay at its line.
  r = replay(resigned(changed));
  EXPECT_EQ(r.code, kUnfinished) << r.out;
  EXPECT_NE(r.err.find("diverges at turn "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(") holds end_turn, which cannot be taken here: "), std::string::npos)
      << r.err;

  // A computer step added where none is due.
  changed = good;
  changed.insert(changed.find("\nturn 3 "), "\nstep");
  r = replay(resigned(changed));
  EXPECT_EQ(r.code, kUnfinished) << r.err;

  // A bound no game is played with, made with care: refused, not replayed
  // into a divergence the game never had.
  changed = good;
  const std::size_t bound = changed.find("\nbound ") + 1;
  changed.replace(bound, changed.find('\n', bound) - bound, "bound 0 0");
  r = replay(resigned(changed));
  EXPECT_EQ(r.code, kBadInput) << r.out;
  EXPECT_NE(r.err.find("changed.txt is damaged: line 9 gives a bound no game is played with"),
            std::string::npos)
      << r.err;

  r = sim({"replay", (folder / "none.txt").string()});
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("none.txt"), std::string::npos) << r.err;
  EXPECT_EQ(sim({"replay"}).code, kBadInput);
}

// A record whose lines were turned into CR LF on the way replays as it did.
TEST(Replay, ARecordWithCrLfLineEndsReplaysExactly) {
  ScratchFolder folder;
  ASSERT_EQ(sim({"play", "--players", "2", "--seed", "8", "--levels", "easy,easy", "--records",
                 folder.path().string()})
                .code,
            kOk);
  const std::string lf = test::read_file(record_path(folder.path(), 8));
  std::string crlf;
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  test::write_file(folder / "crlf.txt", crlf);
  const SimRun as_lf = sim({"replay", record_path(folder.path(), 8).string(), "--log"});
  const SimRun as_crlf = sim({"replay", (folder / "crlf.txt").string(), "--log"});
  ASSERT_EQ(as_crlf.code, kOk) << as_crlf.err;
  EXPECT_EQ(as_crlf.out, as_lf.out);
}

}  // namespace
}  // namespace zarnith::sim
