// A game's record as text: what is written reads back the same, and a record
// that was damaged or comes from elsewhere is refused with the line at fault.
#include "engine/game_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "state/check_value.h"
#include "version.h"

namespace zarnith {
namespace {

GameRecord sample() {
  GameRecord r;
  r.program = kVersion;
  r.players = 3;
  r.pool = "75";
  r.sort_center = true;
  r.names = {"Ann Lee", "Zo\u00eb", "Back\\slash", ""};
  r.levels = {Level::normal, Level::easy, Level::hard, Level::normal};
  r.human_seat = 0;
  r.bound_visited = 50'000'000;
  r.bound_kept = 6'291'456;
  r.seed = 42;
  const auto add = [&r](RecordEntry e) { r.entries.push_back(e); };
  RecordEntry turn{RecordEntry::Kind::turn};
  turn.turn = 1;
  turn.check = 0x0123456789abcdefULL;
  add(turn);
  add({RecordEntry::Kind::input, RecordInput::hand, 3});
  add({RecordEntry::Kind::answer, RecordInput::done, 0, true});
  add({RecordEntry::Kind::sort, RecordInput::done, 0, false});
  add({RecordEntry::Kind::input, RecordInput::center, 7});
  add({RecordEntry::Kind::input, RecordInput::undo});
  add({RecordEntry::Kind::input, RecordInput::done});
  turn.turn = 2;
  add(turn);
  add({RecordEntry::Kind::step});
  add({RecordEntry::Kind::input, RecordInput::go_on});
  return r;
}

// The text with its check line made right again, as a careful forger would.
std::string resigned(std::string text) {
  text.erase(text.rfind("check "));
  char value[17];
  std::snprintf(value, sizeof value, "%016llx", static_cast<unsigned long long>(check_value(text)));
  return text + "check " + value + "\n";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(GameRecord, ReadsBackWhatItWrote) {
  const GameRecord r = sample();
  const std::string text = record_text(r);
  const RecordRead read = parse_record(text);
  ASSERT_TRUE(read.ok) << read.why;
  EXPECT_EQ(record_text(read.record), text);
  EXPECT_EQ(read.record.names, r.names);
  EXPECT_EQ(read.record.entries.size(), r.entries.size());
  EXPECT_EQ(read.record.entries[1].line, 13) << "entries know their line for messages";

  // The window's games name the generator's whole state instead of a seed.
  GameRecord window = r;
  window.seed.reset();
  window.generator = "1 2 3";  // not a state: refused below
  EXPECT_FALSE(parse_record(record_text(window)).ok);
  std::mt19937_64 rng(9);
  rng.discard(5);
  std::ostringstream state;
  state << rng;
  window.generator = state.str();
  const RecordRead again = parse_record(record_text(window));
  ASSERT_TRUE(again.ok) << again.why;
  EXPECT_EQ(again.record.generator, window.generator);
}

// Carried through a tool that ends its lines with CR LF, a record reads as
// the one it was.
TEST(GameRecord, ReadsCrLfLineEndsAsLf) {
  const std::string text = record_text(sample());
  std::string crlf;
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const RecordRead read = parse_record(crlf);
  ASSERT_TRUE(read.ok) << read.why;
  EXPECT_EQ(record_text(read.record), text);
}

// Every bound a game is played with, and nothing else: the window's, the
// simulator's --bound 1 to 1000000000000 (keeping as many, up to the seen
// tables' limit) and --bound none.
TEST(GameRecord, ReadsOnlyTheBoundsGamesArePlayedWith) {
  const std::uint64_t none = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::uint64_t visited;
    std::uint64_t kept;
    bool read;
  };
  for (const Case& c : std::initializer_list<Case>{{50'000'000, 6'291'456, true},
                                                   {1, 1, true},
                                                   {6'291'457, 6'291'456, true},
                                                   {1'000'000'000'000, 6'291'456, true},
                                                   {none, none, true},
                                                   {0, 0, false},
                                                   {50'000'000, 0, false},
                                                   {50'000'000, 5, false},
                                                   {5, 6'291'456, false},
                                                   {50'000'000, 6'291'457, false},
                                                   {1'000'000'000'001, 6'291'456, false},
                                                   {none, 6'291'456, false},
                                                   {50'000'000, none, false}}) {
    SCOPED_TRACE(testing::Message() << "bound " << c.visited << " " << c.kept);
    GameRecord r = sample();
    r.bound_visited = c.visited;
    r.bound_kept = c.kept;
    const RecordRead read = parse_record(record_text(r));
    EXPECT_EQ(read.ok, c.read);
    if (!c.read) {
      EXPECT_EQ(read.why,
                "is damaged: line 10 gives a bound no game is played with: 1 to 1000000000000 "
                "positions visited and as many kept, up to 6291456, or both "
                "18446744073709551615 for none");
    }
  }
}

// A name holds no control character, DEL included, whether written raw or
// escaped.
TEST(GameRecord, RefusesANameWithAControlCharacter) {
  for (const std::string& name :
       {std::string("A\0B", 3), std::string("Del\x7f"), std::string("Tab\there"),
        std::string("Bell\a"), std::string("Line\nbreak")}) {
    SCOPED_TRACE(testing::PrintToString(name));
    GameRecord r = sample();
    r.names[1] = name;
    const RecordRead read = parse_record(record_text(r));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.why, "is damaged: line 7 holds a name with a control character");
  }
}

TEST(GameRecord, RefusesDamageWithTheLineAtFault) {
  const std::string good = record_text(sample());
  const std::string other_version = std::string(kVersion) + ".1";
  struct Case {
    const char* what;
    std::string text;
    std::string why;  // a part of the message
  };
  const Case cases[] = {
      {"empty", "", "is empty"},
      {"cut short", good.substr(0, good.size() - 5), "last line is cut short"},
      {"another file", "hello\n", "is not a game record"},
      {"another format", replaced(good, "zarnith-record 1", "zarnith-record 2"),
       "another format (version 2)"},
      {"another format in CR LF", replaced(good, "zarnith-record 1\n", "zarnith-record 2\r\n"),
       "another format (version 2),"},
      {"another program",
       resigned(replaced(good, std::string("program ") + kVersion, "program " + other_version)),
       "written by version " + other_version},
      {"an input changed", replaced(good, "center 7", "center 8"),
       "line 22 does not match what is above it"},
      {"a line lost", replaced(good, "step\n", ""), "does not match"},
      {"an unknown input", resigned(replaced(good, "center 7", "jump 7")),
       "line 16 is no input of the game (\"jump\")"},
      {"a position that is no number", resigned(replaced(good, "hand 3", "hand 3x")),
       "line 13 does not give a position"},
      {"turns out of order", resigned(replaced(good, "turn 2 ", "turn 3 ")),
       "line 19 should be turn 2"},
      {"a seat missing", resigned(replaced(good, "seat 2 hard Back\\\\slash\n", "")),
       "line 8 should start with \"seat\""},
      {"five players", resigned(replaced(good, "players 3", "players 5")),
       "line 3 does not give 2 to 4 players"},
      {"no check line", good.substr(0, good.rfind("check ")), "should be the check line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordRead read = parse_record(c.text);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.why.find(c.why), std::string::npos) << read.why;
  }
}

}  // namespace
}  // namespace zarnith
