#include "state/text_files.h"

#include <fcntl.h>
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

// The temporary file beside the one written is made afresh: whatever stands
// under its name is never written through. A file or a link there is what a
// write cut short left, and goes (a link's target untouched); a pipe or a
// folder is left alone and said, and nothing waits.
TEST(TextFiles, TheTemporaryFileIsNeverOneSomeonePutThere) {
  struct Leftover {
    const char* what;
    void (*make)(const fs::path& temporary, const fs::path& outside);
    // Empty when the write goes through.
    const char* refused;
  };
  const Leftover leftovers[] = {
      {"a link out of the folder",
       [](const fs::path& t, const fs::path& outside) { fs::create_symlink(outside, t); }, ""},
      {"a link to nothing",
       [](const fs::path& t, const fs::path& outside) {
         fs::create_symlink(outside.string() + "-none", t);
       },
       ""},
      {"a file a crash left", [](const fs::path& t, const fs::path&) { write(t, "half"); }, ""},
      {"a pipe",
       [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); },
       "its temporary file game.txt.new is a pipe, not a file, in the way"},
      {"a folder", [](const fs::path& t, const fs::path&) { fs::create_directory(t); },
       "its temporary file game.txt.new is a folder, in the way"},
  };
  for (const Leftover& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    Folder dir;
    const fs::path file = dir.path / "game.txt";
    const fs::path temporary = dir.path / "game.txt.new";
    const fs::path outside = dir.path / "elsewhere.txt";
    write(file, "old");
    write(outside, "not the game's");
    leftover.make(temporary, outside);
    const fs::file_type left = fs::symlink_status(temporary).type();
    // A reader on a pipe, so that a write into it could not wait for ever.
    const int reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK);

    std::string why;
    const bool written = write_file_safely(file, "new", why);
    if (reader >= 0) ::close(reader);
    EXPECT_EQ(read(outside), "not the game's");
    if (*leftover.refused == 0) {
      EXPECT_TRUE(written) << why;
      EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
      EXPECT_EQ(read(file), "new");
      EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    } else {
      EXPECT_FALSE(written);
      EXPECT_EQ(why, leftover.refused);
      EXPECT_EQ(read(file), "old");
      EXPECT_EQ(fs::symlink_status(temporary).type(), left);
    }
  }
}

// A file written again keeps its permissions (a private one stays private);
// one that may not be written is refused as the shell refuses it, and a
// loop of links, which names no file, is left as it was.
TEST(TextFiles, AWriteKeepsPermissionsAndRefusesWhatMayNotBeWritten) {
  Folder dir;
  const fs::path private_file = dir.path / "private.txt";
  write(private_file, "old");
  fs::permissions(private_file, fs::perms::owner_read | fs::perms::owner_write);
  std::string why;
  ASSERT_TRUE(write_file_safely(private_file, "new", why)) << why;
  EXPECT_EQ(fs::status(private_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const fs::path a = dir.path / "a.txt";
  const fs::path b = dir.path / "b.txt";
  fs::create_symlink("b.txt", a);
  fs::create_symlink("a.txt", b);
  EXPECT_FALSE(write_file_safely(a, "new", why));
  EXPECT_EQ(why, "is a link in a loop of links, which names no file");
  EXPECT_TRUE(fs::is_symlink(a) && fs::is_symlink(b));

  if (::geteuid() == 0) GTEST_SKIP() << "root writes a read-only file, as its shell does";
  const fs::path read_only = dir.path / "read-only.txt";
  write(read_only, "old");
  const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(read_only, r);
  EXPECT_FALSE(write_file_safely(read_only, "new", why));
  EXPECT_EQ(why, "Permission denied");
  EXPECT_EQ(read(read_only), "old");
  EXPECT_EQ(fs::status(read_only).permissions(), r);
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
