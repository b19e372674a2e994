/*
 * Checks the statistics kept across games. game_result takes a finished Game into a GameResult,
 * statistics_line writes it as one tab-separated line, and parse_statistics_line reads a line back
 * or fills a reason why it cannot. append_statistics, read_statistics and clear_statistics work on
 * the file in a folder made fresh for each test. summarise turns a list of results into one record
 * per name, optionally for a single table size, and last_games picks the newest games.
 */
#include "engine/statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/statistics_summary.h"
#include "support/table.h"

namespace zarnith {
namespace {

namespace fs = std::filesystem;
using test::Table;

// A folder of its own per test, named after the test plus a random number so runs do not meet. It
// is removed with an error_code so a failed cleanup does not throw.
struct Folder {
  fs::path path;
  Folder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    path = fs::path(testing::TempDir()) /
           (std::string("zarnith-") + info->name() + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path file() const { return path / kStatisticsFileName; }
  std::string read() const {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the whole file; binary mode keeps CRLF exactly as given.
  void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
};

// players is taken from the number of seats, and Honor defaults to 60.
GameResult result(std::string when, std::vector<SeatResult> seats, std::vector<int> winners,
                  int honor = 60) {
  GameResult r;
  r.when = std::move(when);
  r.players = static_cast<int>(seats.size());
  r.honor = honor;
  r.seats = std::move(seats);
  r.winners = std::move(winners);
  return r;
}

TEST(Statistics, AFinishedGameIsOneLine) {
  Table t(3);
  t.g.player_names[0] = "Ann\tB\\";
  // Seats 0 and 2 tie on 12 Honor, so the winners field lists both as "0,2".
  t.g.honor_points = {};
  t.g.honor_points[0] = 12;
  t.g.honor_points[2] = 12;
  t.g.honor_points[1] = 5;
  const GameResult r = game_result(t.g, 75, "2026-12-13 04:44:10");
  // The fields are the time, the seat count and the Honor given, then a name, kind and Honor for
  // each seat, then the winners separated by commas.
  EXPECT_EQ(statistics_line(r),
            "2026-12-13 04:44:10\t3\t75\tAnn\\tB\\\\\tperson\t12\tRed\tcomputer normal\t5\tYellow\t"
            "computer normal\t12\t0,2");
  GameResult back;
  std::string why;
  ASSERT_TRUE(parse_statistics_line(statistics_line(r), back, why)) << why;
  EXPECT_EQ(back, r);
  // A computer's level, once seats have one, reads as well.
  ASSERT_TRUE(parse_statistics_line(
      "2026-12-13 04:44:10\t2\t60\tAnn\tperson\t40\tRed\tcomputer hard\t41\t1", back, why))
      << why;
  EXPECT_EQ(back.seats[1].kind, "computer hard");
}

TEST(Statistics, RefusesADamagedLine) {
  // Each line is damaged in one way: empty, a malformed time, five players, a field short, one
  // field too many, an unknown kind, an unknown escape, Honor not a number, a winner outside the
  // seats, or an empty winners field.
  const char* lines[] = {
      "",
      "yesterday\t2\t60\tA\tperson\t1\tB\tcomputer\t2\t1",
      "2026-12-13 04:44\t2\t60\tA\tperson\t1\tB\tcomputer\t2\t1",
      "2026-12-13 04:44:10\t5\t60\tA\tperson\t1\tB\tcomputer\t2\t1",
      "2026-12-13 04:44:10\t2\t60\tA\tperson\t1\tB\tcomputer\t2",
      "2026-12-13 04:44:10\t2\t60\tA\tperson\t1\tB\tcomputer\t2\t1\textra",
      "2026-12-13 04:44:10\t2\t60\tA\twizard\t1\tB\tcomputer\t2\t1",
      "2026-12-13 04:44:10\t2\t60\tA\\q\tperson\t1\tB\tcomputer\t2\t1",
      "2026-12-13 04:44:10\t2\t60\tA\tperson\tlots\tB\tcomputer\t2\t1",
      "2026-12-13 04:44:10\t2\t60\tA\tperson\t1\tB\tcomputer\t2\t2",
      "2026-12-13 04:44:10\t2\t60\tA\tperson\t1\tB\tcomputer\t2\t1,0",
      "2026-12-13 04:44:10\t2\t60\tA\tperson\t1\tB\tcomputer\t2\t",
  };
  for (const char* line : lines) {
    GameResult r;
    std::string why;
    EXPECT_FALSE(parse_statistics_line(line, r, why)) << line;
    // Every refusal comes with a reason.
    EXPECT_FALSE(why.empty()) << line;
  }
}

// Appending keeps every line there was, a damaged one too; reading skips
// and names the damaged lines and keeps the rest.
TEST(Statistics, TheFileGrowsALineAGameAndSkipsDamagedLines) {
  Folder f;
  const GameResult first =
      result("2026-12-01 10:00:00", {{"Ann", "person", 40}, {"Red", "computer", 30}}, {0});
  const GameResult second =
      result("2026-12-02 10:00:00", {{"Ann", "person", 20}, {"Red", "computer", 50}}, {1});
  std::string why;
  ASSERT_TRUE(append_statistics(f.file(), first, why)) << why;
  // Text appended with no line end; the next append must start a line of its own, as the expected
  // file shows with the CRLF added after it.
  f.write(f.read() + "a line the game never wrote");  // no line end, even
  ASSERT_TRUE(append_statistics(f.file(), second, why)) << why;
  EXPECT_EQ(f.read(), statistics_line(first) + "\r\na line the game never wrote\r\n" +
                          statistics_line(second) + "\r\n");

  const StatisticsRead read = read_statistics(f.file());
  EXPECT_EQ(read.why, "");
  EXPECT_EQ(read.games, (std::vector<GameResult>{first, second}));
  EXPECT_EQ(read.damaged_lines, std::vector<int>{2});

  ASSERT_TRUE(clear_statistics(f.file(), why)) << why;
  EXPECT_TRUE(read_statistics(f.file()).games.empty());
  // A file that is not there reads as no games rather than an error.
  EXPECT_TRUE(read_statistics(f.path / "none.txt").games.empty());
}

TEST(Statistics, AFileThatCannotBeReadIsNeverOverwritten) {
  Folder f;
  // A folder stands where the file should be; the append fails and leaves the folder in place.
  fs::create_directories(f.file());
  std::string why;
  EXPECT_FALSE(append_statistics(
      f.file(), result("2026-12-01 10:00:00", {{"A", "person", 1}, {"B", "computer", 2}}, {1}),
      why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(fs::is_directory(f.file()));
  EXPECT_FALSE(read_statistics(f.file()).why.empty());
}

TEST(StatisticsSummary, PerNameAndPerTableSize) {
  const std::vector<GameResult> games = {
      result("2026-12-01 10:00:00", {{"Ann", "person", 40}, {"Red", "computer", 30}}, {0}),
      result("2026-12-02 10:00:00", {{"Ann", "person", 20}, {"Red", "computer", 50}}, {1}),
      result("2026-12-03 10:00:00",
             {{"Ann", "person", 35}, {"Red", "computer", 35}, {"Yellow", "computer", 10}}, {0, 1},
             75),
  };
  // Ann plays 3 games and wins the first and the tie: 2 wins, best 40, average (40+20+35)/3. Red
  // scores 30+50+35 over 3 and also wins 2. Yellow plays once with 10.
  EXPECT_EQ(summarise(games), (std::vector<PlayerRecord>{{"Ann", 3, 2, 40, 95.0 / 3},
                                                         {"Red", 3, 2, 50, 115.0 / 3},
                                                         {"Yellow", 1, 0, 10, 10}}));
  // Only the two-seat games count: Ann averages (40+20)/2 = 30 and Red (30+50)/2 = 40.
  EXPECT_EQ(summarise(games, 2),
            (std::vector<PlayerRecord>{{"Ann", 2, 1, 40, 30}, {"Red", 2, 1, 50, 40}}));
  EXPECT_TRUE(summarise(games, 4).empty());
  // The rate is wins over games: 2 of 3.
  EXPECT_DOUBLE_EQ(summarise(games)[0].win_rate(), 2.0 / 3);

  // Newest first; asking for more games than there are returns all of them.
  const std::vector<GameResult> last = last_games(games, 2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].when, "2026-12-03 10:00:00");
  EXPECT_EQ(last[1].when, "2026-12-02 10:00:00");
  EXPECT_EQ(last_games(games, 20).size(), 3u);
}

}  // namespace
}  // namespace zarnith
