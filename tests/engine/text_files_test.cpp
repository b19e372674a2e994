#include "state/text_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/game_file.h"
#include "engine/statistics.h"
#include "state/turn_file.h"

namespace zarnith {
namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("zarnith-files-" + std::to_string(::getpid()));
  Folder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What stands where a file the game keeps should be, made in `dir` as `name`.
struct Kind {
  const char* what;
  void (*make)(const fs::path& file);
  const char* why;  // what the reader says, after the file's name
};

const Kind kKinds[] = {
    {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "is a folder"},
    {"a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
     "is a device, not a file"},
    {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
     "is a pipe, not a file"},
    {"a link to nothing", [](const fs::path& f) { fs::create_symlink("nowhere", f); },
     "is missing"},
    {"far too large",
     [](const fs::path& f) {
       write(f, "");
       fs::resize_file(f, std::uintmax_t{1} << 30);  // sparse: nothing is written
     },
     "is far too large to be"},
};

// Every file the game keeps goes through the one reader: a folder, a device
// (even behind a link), a pipe (which would block for ever) or a huge file is
// refused at once, naming what it is, and nothing is read into memory.
TEST(TextFiles, WhatIsNoPlainFileIsRefusedNamingWhatItIs) {
  Folder dir;
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    const fs::path file = dir.path / kind.what;
    kind.make(file);
    const TextFileRead r = read_text_file(file, 1 << 20, "a turn file");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.why.rfind(kind.why, 0), 0u) << r.why;
    EXPECT_TRUE(r.text.empty());
    // The readers of each file say the same.
    const TurnFileRead turn = read_turn_file(file, 2);
    EXPECT_FALSE(turn.ok);
    EXPECT_EQ(turn.why.rfind(kind.why, 0), 0u) << turn.why;
    const GameFileRead game = read_game_file(file);
    EXPECT_FALSE(game.ok);
    EXPECT_EQ(game.why.rfind(kind.why, 0), 0u) << game.why;
  }
}

// A file whose size says nothing (the system's own, or one growing as it is
// read) is held to the limit as it is read.
TEST(TextFiles, TheLimitHoldsForWhatIsReadNotOnlyForTheSizeGiven) {
  ASSERT_EQ(fs::file_size("/proc/self/status"), 0u);
  const TextFileRead r = read_text_file("/proc/self/status", 16, "a turn file");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.why, "is far too large to be a turn file");
  EXPECT_TRUE(read_text_file("/proc/self/status", 1 << 20, "a turn file").ok);
}

TEST(TextFiles, AFileThatCannotBeOpenedSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Folder dir;
  const fs::path file = dir.path / "locked.txt";
  write(file, "text");
  fs::permissions(file, fs::perms::none);
  const TextFileRead r = read_text_file(file, 100, "a turn file");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.why.rfind("cannot be read", 0), 0u) << r.why;
}

// A write goes through a link to the file it names, which keeps being the
// one written; a folder, a device or a pipe in the way is refused and left
// as it was.
TEST(TextFiles, WritingGoesThroughLinksAndRefusesWhatIsNoPlainFile) {
  Folder dir;
  const fs::path target = dir.path / "kept.txt";
  const fs::path link = dir.path / "game.txt";
  write(target, "old");
  fs::create_symlink("kept.txt", link);
  std::string why;
  ASSERT_TRUE(write_file_safely(link, "new", why)) << why;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(target), "new");
  EXPECT_FALSE(fs::exists(dir.path / "kept.txt.new"));

  const fs::path folder = dir.path / "folder";
  fs::create_directory(folder);
  EXPECT_FALSE(write_file_safely(folder, "x", why));
  EXPECT_EQ(why, "is a folder");
  EXPECT_TRUE(fs::is_directory(folder));

  const fs::path pipe = dir.path / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(write_file_safely(pipe, "x", why));
  EXPECT_EQ(why, "is a pipe, not a file");
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST(TextFiles, AFolderThatCannotBeWrittenLosesNothing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  Folder dir;
  const fs::path file = dir.path / "save.txt";
  write(file, "old");
  fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
  std::string why;
  EXPECT_FALSE(write_file_safely(file, "new", why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(read(file), "old");
}

}  // namespace
}  // namespace zarnith
