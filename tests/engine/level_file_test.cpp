/*
 * Checks that three computer levels written as level file text read back unchanged, and that any
 * other text is refused with an exact reason. The first test fixes the header line and the
 * one-level-per-line layout, and shows that CR LF line endings read the same as LF. The second
 * test runs broken texts through the overload that reports why, and expects no levels and that
 * exact message.
 */
#include "engine/level_file.h"

#include <gtest/gtest.h>

#include <string>

namespace zarnith {
namespace {

TEST(LevelFile, WrittenLevelsReadBack) {
  const ComputerLevels levels{Level::hard, Level::easy, Level::normal};
  EXPECT_EQ(level_file_text(levels), "zarnith levels 1\nhard\neasy\nnormal\n");
  EXPECT_EQ(read_level_file(level_file_text(levels)), levels);
  // A file kept on a system that ends lines with CR LF reads the same.
  EXPECT_EQ(read_level_file("zarnith levels 1\r\nhard\r\neasy\r\nnormal\r\n"), levels);
}

TEST(LevelFile, AnythingButAWholeFileIsRefusedSayingWhy) {
  const std::string whole = "zarnith levels 1\nhard\neasy\nnormal\n";
  const std::string begins = "does not begin with \"zarnith levels 1\"";
  const std::string three = ", which is not easy, normal, hard or expert";
  // Each case pairs a broken text with the reason it must give. Levels are named from Player 2, so
  // the three lines belong to Players 2, 3 and 4, and a fourth line is counted as a level too.
  const struct {
    std::string text;
    std::string why;
  } cases[] = {
      {"", begins},
      {whole.substr(0, whole.size() - 1), "is cut short"},
      {whole.substr(0, whole.find("normal")), "names 2 levels, not 3"},
      {whole + "hard\n", "names 4 levels, not 3"},
      {"zarnith levels 2\nhard\neasy\nnormal\n", begins},
      {"zarnith levels 1\nHard\neasy\nnormal\n", "gives \"Hard\" for Player 2" + three},
      {"zarnith levels 1\nhard\neasy \nnormal\n", "gives \"easy \" for Player 3" + three},
      {"zarnith levels 1\nhard\neasy\n\n", "gives \"\" for Player 4" + three},
      // A long line is cut where a message quotes it, never inside a character.
      {"zarnith levels 1\n" + std::string(23, 'x') + "\xc3\xa9xxxx\neasy\nnormal\n",
       "gives \"" + std::string(23, 'x') + "...\" for Player 2" + three},
      {" 2 \r\n4\r\n90\r\nHuman\r\nRed\r\nYellow\r\nGreen\r\n 0 \r\n", begins},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(read_level_file(c.text, why), std::nullopt) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

}  // namespace
}  // namespace zarnith
