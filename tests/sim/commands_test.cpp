#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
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

// A turn file the reader takes, with the Power for thousands of Grave Imps:
// the turn stops at its bound of steps and says so, and the turn file it
// gives back is the one it began from.
TEST(TurnCommand, ATurnThatDoesNotComeToItsEndSaysSo) {
  ScratchFolder folder;
  ASSERT_EQ(
      sim({"deal", "--players", "2", "--seed", "3", "--out", (folder / "deal.txt").string()}).code,
      kOk);
  std::vector<std::string> lines = test::lines_of(test::read_file(folder / "deal.txt"));
  // The turn's Power is the tenth value from the end.
  lines[lines.size() - 10] = " 9999 \r";
  std::string rich;
  for (const std::string& line : lines) rich += line + "\n";
  test::write_file(folder / "rich.txt", rich);

  const std::string out = (folder / "after.txt").string();
  const SimRun r = sim({"turn", "--players", "2", "--level", "easy", "--turn-file",
                        (folder / "rich.txt").string(), "--out", out});
  EXPECT_EQ(r.code, kUnfinished);
  EXPECT_NE(r.err.find("the computer's turn did not come to its end in 1000 steps"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(test::read_file(out), rich);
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

// --out replaces a file as the shell would write it: keeping its
// permissions, refusing one that may not be written or a loop of links, and
// never writing through what stands under its temporary name.
TEST(FilesThatCannotBeWritten, AnOutputIsWrittenAsTheShellWouldOrRefused) {
  namespace fs = std::filesystem;
  ScratchFolder folder;
  const fs::path out = folder / "deal.txt";
  const fs::path temporary = folder / "deal.txt.new";
  const auto deal_to = [](const fs::path& file) {
    return sim({"deal", "--players", "2", "--seed", "4", "--out", file.string()});
  };

  test::write_file(out, "old");
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
  test::write_file(folder / "elsewhere.txt", "not the deal's");
  fs::create_symlink(folder / "elsewhere.txt", temporary);
  SimRun r = deal_to(out);
  ASSERT_EQ(r.code, kOk) << r.err;
  EXPECT_EQ(fs::symlink_status(out).type(), fs::file_type::regular);
  EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(test::read_file(folder / "elsewhere.txt"), "not the deal's");
  EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
  const std::string dealt = test::read_file(out);

  // A pipe in the way, with a reader, so that a write into it would not wait.
  ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
  const int reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
  r = deal_to(out);
  ::close(reader);
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("cannot write " + out.string() +
                       ": its temporary file deal.txt.new is a pipe, not a file, in the way"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(fs::symlink_status(temporary).type(), fs::file_type::fifo);
  EXPECT_EQ(test::read_file(out), dealt);

  fs::create_symlink("loop-b.txt", folder / "loop-a.txt");
  fs::create_symlink("loop-a.txt", folder / "loop-b.txt");
  r = deal_to(folder / "loop-a.txt");
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("is a link in a loop of links"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_symlink(folder / "loop-a.txt"));

  if (::geteuid() == 0) GTEST_SKIP() << "root writes a read-only file, as its shell does";
  const fs::path read_only = folder / "read-only.txt";
  test::write_file(read_only, "old");
  fs::permissions(read_only, fs::perms::owner_read);
  r = deal_to(read_only);
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("cannot write " + read_only.string() + ": Permission denied"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(test::read_file(read_only), "old");
  EXPECT_EQ(fs::status(read_only).permissions(), fs::perms::owner_read);
}

// What a reader on the other end of a pipe gets while `run` writes to it.
// The pipe is let go after the run, so a run that never opened it leaves
// the reader with nothing instead of waiting for ever.
std::string read_through_pipe(const std::filesystem::path& pipe, const std::function<void()>& run) {
  std::string got;
  std::thread reader([&] { got = test::read_file(pipe); });
  run();
  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
  reader.join();
  return got;
}

// An output a person names may be a device or a pipe: it is written into,
// never replaced by a plain file (as root, /dev/null itself would go).
TEST(FilesThatAreNoPlainFile, AreWrittenIntoInPlace) {
  ScratchFolder folder;
  const std::vector<std::string> deal{"deal", "--players", "2", "--seed", "4", "--out"};
  const auto deal_to = [&](const std::filesystem::path& out) {
    std::vector<std::string> args = deal;
    args.push_back(out.string());
    return sim(args);
  };
  ASSERT_EQ(deal_to(folder / "deal.txt").code, kOk);
  const std::string dealt = test::read_file(folder / "deal.txt");

  std::filesystem::create_symlink("/dev/null", folder / "null.txt");
  for (const std::filesystem::path& out :
       {std::filesystem::path("/dev/null"), folder / "null.txt"}) {
    const SimRun r = deal_to(out);
    EXPECT_EQ(r.code, kOk) << out << r.err;
    EXPECT_EQ(std::filesystem::status(out).type(), std::filesystem::file_type::character) << out;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "null.txt"));

  const std::filesystem::path pipe = folder / "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  SimRun r;
  EXPECT_EQ(read_through_pipe(pipe, [&] { r = deal_to(pipe); }), dealt);
  EXPECT_EQ(r.code, kOk) << r.err;
  const std::string turn_out = read_through_pipe(pipe, [&] {
    r = sim({"turn", "--players", "2", "--seed", "1", "--turn-file", (folder / "deal.txt").string(),
             "--out", pipe.string()});
  });
  EXPECT_EQ(r.code, kOk) << r.err;
  EXPECT_FALSE(turn_out.empty());
  // A turn file of play --turn-files, too.
  const auto play_into = [](const std::filesystem::path& turns) {
    return sim(
        {"play", "--games", "1", "--players", "2", "--seed", "4", "--turn-files", turns.string()});
  };
  ASSERT_EQ(play_into(folder / "plain").code, kOk);
  const std::filesystem::path turns = folder / "turns";
  std::filesystem::create_directory(turns);
  const std::filesystem::path first_turn = turn_file_path(turns, 4, 1);
  ASSERT_EQ(::mkfifo(first_turn.c_str(), 0600), 0);
  EXPECT_EQ(read_through_pipe(first_turn, [&] { r = play_into(turns); }),
            test::read_file(turn_file_path(folder / "plain", 4, 1)));
  EXPECT_EQ(r.code, kOk) << r.err;
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(std::filesystem::status(first_turn).type(), std::filesystem::file_type::fifo);

  // A folder is no output at all.
  r = deal_to(turns);
  EXPECT_EQ(r.code, kBadInput);
  EXPECT_NE(r.err.find("cannot write " + turns.string() + ": is a folder"), std::string::npos)
      << r.err;
}

TEST(TurnFilePath, SeedAndTurnNumber) {
  EXPECT_EQ(turn_file_path("runs", 18446744073709551615ULL, 12),
            std::filesystem::path("runs/18446744073709551615-12.txt"));
}

}  // namespace
}  // namespace zarnith::sim
