#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/games.h"
#include "sim_test_support.h"

namespace zarnith::sim {
namespace {

using test::ScratchFolder;
using test::sim;
using test::SimRun;

TEST(TurnCommand, MissingFileOrFolderIsNamed) {
  ScratchFolder folder;
  const std::string missing = (folder / "none.txt").string();
  SimRun r = sim({"turn", "--players", "2", "--turn-file", missing});
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("cannot read turn file " + missing), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");

  r = sim({"turn", "--players", "2", "--turn-file", folder.path().string()});
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find(folder.path().string() + ": it is a folder"), std::string::npos) << r.err;
}

TEST(TurnCommand, DamagedFilesAreRefused) {
  ScratchFolder folder;
  ASSERT_EQ(
      sim({"deal", "--players", "4", "--seed", "11", "--out", (folder / "deal.txt").string()}).code,
      kOk);
  const std::string deal = test::read_file(folder / "deal.txt");
  test::write_file(folder / "short.txt", deal.substr(0, 200));
  test::write_file(folder / "empty.txt", "");
  test::write_file(folder / "words.txt", "hello\r\nthere\r\n");

  struct Case {
    std::string file;
    int players;
  };
  for (const Case& c : {Case{"short.txt", 4}, Case{"empty.txt", 4}, Case{"words.txt", 2},
                        Case{"deal.txt", 3}, Case{"deal.txt", 2}}) {
    const std::string path = (folder / c.file).string();
    const SimRun r = sim({"turn", "--players", std::to_string(c.players), "--turn-file", path});
    EXPECT_EQ(r.code, kBadInput) << c.file;
    EXPECT_NE(
        r.err.find(path + " is not a turn file for " + std::to_string(c.players) + " players: "),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "") << c.file;
  }
}

TEST(FilesThatCannotBeWritten, AreNamedAndStopTheRun) {
  ScratchFolder folder;
  const std::string out = (folder / "no" / "such" / "deal.txt").string();
  SimRun r = sim({"deal", "--players", "2", "--seed", "1", "--out", out});
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("cannot write " + out), std::string::npos) << r.err;

  // A folder for the turn files cannot be made below a plain file.
  test::write_file(folder / "plain", "x");
  const std::string turn_files = (folder / "plain" / "turns").string();
  r = sim({"play", "--players", "2", "--seed", "1", "--turn-files", turn_files});
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("cannot create " + turn_files), std::string::npos) << r.err;
}

TEST(TurnFilePath, SeedAndTurnNumber) {
  EXPECT_EQ(turn_file_path("runs", 18446744073709551615ULL, 12),
            std::filesystem::path("runs/18446744073709551615-12.txt"));
}

}  // namespace
}  // namespace zarnith::sim
