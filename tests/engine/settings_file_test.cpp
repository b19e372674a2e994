/*
 * Checks the settings file's writer and reader against each other. settings_file_text writes a
 * Settings as CRLF-ended lines: a format number, the player count, the Honor, four names and the
 * sort flag. read_settings_file turns text back into a SettingsFileRead, which says whether the
 * file was accepted, how many values it took and what settings resulted. Each value the reader
 * cannot use keeps its initial value, while the values around it are still read. valid_name,
 * valid_player_count and valid_honor are checked on their own, with the values that pass and fail
 * each one.
 */
#include "engine/settings_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <ostream>
#include <string>

namespace zarnith {
namespace {

// The values a Settings starts with; the written form of these values is pinned below byte for
// byte.
const Settings kInitial{};

TEST(SettingsFile, InitialValuesAreWrittenByteExact) {
  // The format number and the sort flag are written with a blank on each side, the count and Honor
  // bare, and every line ends in CRLF: eight lines in all.
  EXPECT_EQ(settings_file_text(kInitial),
            " 2 \r\n4\r\n90\r\nHuman\r\nRed\r\nYellow\r\nGreen\r\n 0 \r\n");
  Settings sorted;
  sorted.sort_center = true;
  // Only the last line changes: with sort_center set, the final five bytes become " 1 " and its
  // CRLF.
  EXPECT_EQ(settings_file_text(sorted).substr(settings_file_text(sorted).size() - 5), " 1 \r\n");
}

TEST(SettingsFile, WrittenSettingsReadBackWhole) {
  Settings s;
  s.number_of_players = "3";
  s.honor = "75";
  // A comma, quotes, blanks at both ends and a two-byte character all come back unchanged, since a
  // line holds exactly one value and nothing is quoted.
  s.names = {"Smith, John", "\"Red\" Baron", "  spaced  ", "Grün"};
  s.sort_center = true;
  const SettingsFileRead read = read_settings_file(settings_file_text(s));
  EXPECT_TRUE(read.accepted);
  EXPECT_EQ(read.used, kSettingsValues);
  EXPECT_EQ(read.settings.number_of_players, "3");
  EXPECT_EQ(read.settings.honor, "75");
  EXPECT_EQ(read.settings.names, s.names);
  EXPECT_TRUE(read.settings.sort_center);
}

TEST(SettingsFile, NameWithALineBreakIsWrittenOnOneLine) {
  Settings s;
  s.names[1] = "Red\r\nLine";
  const SettingsFileRead read = read_settings_file(settings_file_text(s));
  // The CRLF inside the name is written as two blanks, so the name stays on one line and the names
  // after it keep their places.
  EXPECT_EQ(read.settings.names[1], "Red  Line");
  EXPECT_EQ(read.settings.names[2], "Yellow");
  EXPECT_EQ(read.used, kSettingsValues);
}

TEST(SettingsFile, NamesTheBoardCannotShowKeepTheSeatsOwn) {
  const std::string twenty(20, 'x');
  const std::string long_name(200, 'x');
  const std::string text =
      " 2 \r\n4\r\n90\r\n\r\n" + long_name + "\r\n   \r\n" + twenty + "\r\n 0 \r\n";
  const SettingsFileRead read = read_settings_file(text);
  EXPECT_EQ(read.settings.names, (std::array<std::string, 4>{"Human", "Red", "Yellow", twenty}));
  // The seat 0 name is blank, the seat 1 name is 200 characters and the seat 2 name is only
  // blanks, so those three keep "Human", "Red" and "Yellow". The twenty-x name passes, so the
  // values used are the count, the Honor, that name and the sort flag: 4.
  EXPECT_EQ(read.used, 4);
}

TEST(SettingsFile, ValidNames) {
  // Twenty characters of two bytes each are still twenty characters.
  std::string umlauts;
  // Twenty two-byte sequences make forty bytes but twenty characters, so the length limit counts
  // characters; adding one "x" makes 21 and is refused below.
  for (int i = 0; i < 20; ++i) umlauts += "\xc3\xbc";
  for (const std::string& ok : {std::string("A"), std::string("<b>Bold</b>"), std::string(20, 'x'),
                                umlauts, std::string(" Ann ")}) {
    EXPECT_TRUE(valid_name(ok)) << ok;
  }
  // Refused: empty, only blanks, 21 characters counted either way, and a tab inside.
  for (const std::string& bad : {std::string(), std::string("   "), std::string(21, 'x'),
                                 umlauts + "x", std::string("tab\there")}) {
    EXPECT_FALSE(valid_name(bad)) << bad;
  }
}

// Each case: the file, and the settings expected from it (the initial values
// where the file cannot be used).
struct ReadCase {
  const char* what;
  std::string text;
  bool accepted;
  // How many values after the format number the reader took.
  int used;
  std::string players;
  std::string honor;
  std::string name0;
  std::string name3;
  bool sort;
};

// The case's own words, not its bytes, name it wherever the test is listed.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

// The trailing underscore keeps the fixture's name apart from the SettingsFileRead result type.
class SettingsFileRead_ : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsFileRead_, KeepsTheInitialValueOfWhatItCannotUse) {
  const ReadCase& c = GetParam();
  const SettingsFileRead read = read_settings_file(c.text);
  EXPECT_EQ(read.accepted, c.accepted) << c.what;
  EXPECT_EQ(read.used, c.used) << c.what;
  EXPECT_EQ(read.settings.number_of_players, c.players) << c.what;
  EXPECT_EQ(read.settings.honor, c.honor) << c.what;
  EXPECT_EQ(read.settings.names[0], c.name0) << c.what;
  EXPECT_EQ(read.settings.names[3], c.name3) << c.what;
  EXPECT_EQ(read.settings.sort_center, c.sort) << c.what;
}

// Traced: "five players" refuses only the count, so players stays "4" while the six other values
// are taken. "honor past 16 bits" refuses 32768 and keeps the count, so used is 1, where 32767 is
// taken and used is 2. A first line other than " 2 " rejects the whole file. A sort flag of 2 is
// refused and the flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileRead_,
    ::testing::Values(
        ReadCase{"empty", "", false, 0, "4", "90", "Human", "Green", false},
        ReadCase{"format 1 ignored", " 1 \r\n2\r\n60\r\nAnn\r\nB\r\nC\r\nDee\r\n 1 \r\n", false, 0,
                 "4", "90", "Human", "Green", false},
        ReadCase{"not a number first", "two\r\n2\r\n60\r\n", false, 0, "4", "90", "Human", "Green",
                 false},
        ReadCase{"full", " 2 \r\n2\r\n60\r\nAnn\r\nB\r\nC\r\nDee\r\n 1 \r\n", true, 7, "2", "60",
                 "Ann", "Dee", true},
        ReadCase{"LF only, no last line end", " 2 \n3\n75\nAnn\nB\nC\nDee\n 1 ", true, 7, "3", "75",
                 "Ann", "Dee", true},
        ReadCase{"short: ends after the honor", " 2 \r\n2\r\n60\r\n", true, 2, "2", "60", "Human",
                 "Green", false},
        ReadCase{"only the format number", " 2 \r\n", true, 0, "4", "90", "Human", "Green", false},
        ReadCase{"five players", " 2 \r\n5\r\n60\r\nAnn\r\nB\r\nC\r\nDee\r\n 0 \r\n", true, 6, "4",
                 "60", "Ann", "Dee", false},
        ReadCase{"one player", " 2 \r\n1\r\n60\r\n", true, 1, "4", "60", "Human", "Green", false},
        ReadCase{"honor not a number", " 2 \r\n3\r\nlots\r\n", true, 1, "3", "90", "Human", "Green",
                 false},
        ReadCase{"honor 0", " 2 \r\n3\r\n0\r\n", true, 1, "3", "90", "Human", "Green", false},
        ReadCase{"honor negative", " 2 \r\n3\r\n-5\r\n", true, 1, "3", "90", "Human", "Green",
                 false},
        ReadCase{"honor past 16 bits", " 2 \r\n3\r\n32768\r\n", true, 1, "3", "90", "Human",
                 "Green", false},
        ReadCase{"honor at the top", " 2 \r\n3\r\n32767\r\n", true, 2, "3", "32767", "Human",
                 "Green", false},
        ReadCase{"honor with blanks", " 2 \r\n3\r\n 45 \r\n", true, 2, "3", "45", "Human", "Green",
                 false},
        ReadCase{"sort 2", " 2 \r\n4\r\n90\r\nA\r\nB\r\nC\r\nD\r\n 2 \r\n", true, 6, "4", "90", "A",
                 "D", false},
        ReadCase{"comma in a name", " 2 \r\n4\r\n90\r\nSmith, John\r\nB\r\nC\r\n\"D\"\r\n 1 \r\n",
                 true, 7, "4", "90", "Smith, John", "\"D\"", true},
        ReadCase{"raw comma-split file is not shifted",
                 " 2 \r\n4\r\n90\r\nA,B\r\nC\r\nD\r\nE\r\n 0 \r\n", true, 7, "4", "90", "A,B", "E",
                 false}),
    [](const ::testing::TestParamInfo<ReadCase>& param_info) {
      // Makes the case's words a test name by turning every character that is not a letter or
      // digit into '_', so "honor 0" becomes "honor_0". The unsigned char cast keeps isalnum
      // defined for bytes above 127.
      std::string name;
      for (const char c : std::string(param_info.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

TEST(SettingsFile, ValidValues) {
  // Counts 2 to 4 pass, with blanks around them allowed; a leading zero, a plus sign or trailing
  // letters fail.
  for (const char* ok : {"2", "3", "4", " 3 "}) EXPECT_TRUE(valid_player_count(ok)) << ok;
  for (const char* bad : {"", "1", "5", "04", "3x", "+3"}) {
    EXPECT_FALSE(valid_player_count(bad)) << bad;
  }
  // Honor must be 1 to 32767 in plain digits; "123456" also fails on its size.
  for (const char* ok : {"1", "90", "32767"}) EXPECT_TRUE(valid_honor(ok)) << ok;
  for (const char* bad : {"", "0", "32768", "-1", "9a", "123456"}) {
    EXPECT_FALSE(valid_honor(bad)) << bad;
  }
}

}  // namespace
}  // namespace zarnith
