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

TEST(LevelFile, AnythingButAWholeFileIsRefused) {
  const std::string whole = "zarnith levels 1\nhard\neasy\nnormal\n";
  for (const std::string& text : {
           std::string(),
           whole.substr(0, whole.size() - 1),                      // cut short
           whole.substr(0, whole.find("normal")),                  // a seat missing
           whole + "hard\n",                                       // a seat too many
           std::string("zarnith levels 2\nhard\neasy\nnormal\n"),  // another format
           std::string("zarnith levels 1\nHard\neasy\nnormal\n"),  // not a level's name
           std::string("zarnith levels 1\nhard \neasy\nnormal\n"),
           std::string("zarnith levels 1\n\neasy\nnormal\n"),
           std::string(" 2 \r\n4\r\n90\r\nHuman\r\nRed\r\nYellow\r\nGreen\r\n 0 \r\n"),
       }) {
    EXPECT_EQ(read_level_file(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace zarnith
