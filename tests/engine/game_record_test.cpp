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

// A record of clicks, as the first format kept the person's inputs.
GameRecord click_sample() {
  // Every header field is filled, so a round trip has something to lose. The names test escaping
  // with a non-ASCII letter, a backslash (doubled in the text, as the "seat missing" case below
  // shows) and an empty name.
  GameRecord r;
  r.version = kClickRecordFormat;
  r.program = kVersion;
  r.players = 3;
  r.pool = "75";
  r.sort_center = true;
  r.names = {"Ann Lee", "Zo\u00eb", "Back\\slash", ""};
  r.levels = {Level::normal, Level::easy, Level::hard, Level::normal};
  r.human_seat = 0;
  r.bound_visited = 50'000'000;
  // Kept is visited capped at 6291456. For 50000000 visited, that is the only pairing the bound
  // test accepts.
  r.bound_kept = 6'291'456;
  r.seed = 42;
  const auto add = [&r](RecordEntry e) { r.entries.push_back(e); };
  // A turn entry carries its number and a check value, written as "turn 2 fedcba9876543210": the
  // number, then sixteen hex digits.
  RecordEntry turn{RecordEntry::Kind::turn};
  turn.turn = 1;
  turn.check = 0x0123456789abcdefULL;
  add(turn);
  // A braced entry gives the kind, then the input, then a position written after the word (as in
  // "hand 3"), then a yes/no that answer and sort lines write ("answer yes", "sort no").
  add({RecordEntry::Kind::input, RecordInput::hand, 3});
  add({RecordEntry::Kind::answer, RecordInput::done, 0, true});
  add({RecordEntry::Kind::sort, RecordInput::done, 0, false});
  add({RecordEntry::Kind::input, RecordInput::center, 7});
  add({RecordEntry::Kind::input, RecordInput::undo});
  add({RecordEntry::Kind::input, RecordInput::done});
  // Reusing the entry keeps its check value, so only the number changes. Turn 2 must follow turn
  // 1, as the out-of-order cases show.
  turn.turn = 2;
  add(turn);
  add({RecordEntry::Kind::step});
  add({RecordEntry::Kind::input, RecordInput::go_on});
  return r;
}

// The index is narrowed to int16 for the action's position. The third field is 0 in every action
// built here.
RecordEntry action(ActionType type, int index = 0) {
  RecordEntry e{RecordEntry::Kind::action};
  e.action = {type, static_cast<std::int16_t>(index), 0};
  return e;
}

// A record of actions, as records are written now.
GameRecord sample() {
  GameRecord r = click_sample();
  r.version = kRecordFormatVersion;
  r.entries.resize(1);  // turn 1
  const auto add = [&r](RecordEntry e) { r.entries.push_back(e); };
  add(action(ActionType::play, 3));
  add(action(ActionType::yes));
  add({RecordEntry::Kind::sort, RecordInput::done, 0, false});
  add(action(ActionType::take, 7));
  add({RecordEntry::Kind::input, RecordInput::undo});
  // "autoplay 2" claims the two lines after it (play 4, use 0). The damage cases refuse 3, because
  // it would take in end_turn, and 9, because it runs past the end.
  RecordEntry autoplay{RecordEntry::Kind::autoplay};
  autoplay.count = 2;
  add(autoplay);
  add(action(ActionType::play, 4));
  add(action(ActionType::use, 0));
  add(action(ActionType::end_turn));
  RecordEntry turn{RecordEntry::Kind::turn};
  turn.turn = 2;
  turn.check = 0xfedcba9876543210ULL;
  add(turn);
  add({RecordEntry::Kind::step});
  add(action(ActionType::banish_discard, 12));
  add(action(ActionType::go_on));
  return r;
}

// The text with its check line made right again, as a careful forger would.
std::string resigned(std::string text) {
  // rfind finds the last "check ", so the whole check line is cut and check_value is taken over
  // every line above it.
  text.erase(text.rfind("check "));
  char value[17];
  // "%016llx" gives sixteen zero-padded hex digits, which with the terminator exactly fill value.
  std::snprintf(value, sizeof value, "%016llx", static_cast<unsigned long long>(check_value(text)));
  return text + "check " + value + "\n";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // A missing target fails the test, so a case can never pass on an undamaged record. The text is
  // then returned unchanged.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(GameRecord, ReadsBackWhatItWrote) {
  // Both formats round trip: the current one of actions and the first one of clicks.
  for (const GameRecord& r : {sample(), click_sample()}) {
    SCOPED_TRACE(r.version);
    const std::string text = record_text(r);
    EXPECT_TRUE(text.starts_with("zarnith-record " + std::to_string(r.version) + "\n"));
    const RecordRead read = parse_record(text);
    ASSERT_TRUE(read.ok) << read.why;
    // Writing what was read must give the same bytes, which covers every header field and entry
    // without comparing each one.
    EXPECT_EQ(record_text(read.record), text);
    EXPECT_EQ(read.record.version, r.version);
    EXPECT_EQ(read.record.names, r.names);
    EXPECT_EQ(read.record.entries.size(), r.entries.size());
    EXPECT_EQ(read.record.entries[1].line, 13) << "entries know their line for messages";
  }
  const GameRecord r = sample();
  const std::string text = record_text(r);
  // This one stretch of text fixes the action format's words. A position follows play, take, use
  // and banish_discard; autoplay gives its count; a turn line gives its number and sixteen hex
  // digits.
  EXPECT_NE(text.find("\nplay 3\nyes\nsort no\ntake 7\nundo\nautoplay 2\nplay 4\nuse 0\n"
                      "end_turn\nturn 2 fedcba9876543210\nstep\nbanish_discard 12\ngo_on\n"),
            std::string::npos)
      << text;
  const RecordRead read = parse_record(text);
  ASSERT_TRUE(read.ok) << read.why;
  for (std::size_t k = 0; k < r.entries.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(read.record.entries[k].kind, r.entries[k].kind);
    EXPECT_EQ(read.record.entries[k].action, r.entries[k].action);
    EXPECT_EQ(read.record.entries[k].count, r.entries[k].count);
  }

  // The window's games name the generator's whole state instead of a seed.
  GameRecord window = r;
  // Without a seed, the record names the generator state instead. A string that is no such state
  // makes the whole record refused.
  window.seed.reset();
  window.generator = "1 2 3";  // not a state: refused below
  EXPECT_FALSE(parse_record(record_text(window)).ok);
  // discard(5) moves the engine past its seeded start, so the streamed state is more than a seed.
  // It must come back character for character.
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
  // Every LF becomes CR LF, the check line's included. Reading must still accept the check and
  // write back the LF text byte for byte.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const RecordRead read = parse_record(crlf);
  ASSERT_TRUE(read.ok) << read.why;
  EXPECT_EQ(record_text(read.record), text);
}

// Every bound a game is played with, and nothing else: the window's, the
// simulator's --bound 1 to 1000000000000 (keeping as many, up to the seen
// tables' limit) and --bound none.
TEST(GameRecord, ReadsOnlyTheBoundsGamesArePlayedWith) {
  // none is the largest uint64, 18446744073709551615. It means no bound only when both numbers
  // hold it.
  const std::uint64_t none = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::uint64_t visited;
    std::uint64_t kept;
    bool read;
  };
  // Together the cases say that kept must equal visited capped at 6291456, with visited from 1 to
  // 1000000000000. So 6291457 visited keeps 6291456, while 5 visited with 6291456 kept, or
  // 50000000 with 5, is refused.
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
  // The NUL needs the explicit length 3, since the char pointer alone would stop at it. A raw line
  // break is refused like the escaped characters.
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
  const std::string clicks = record_text(click_sample());
  const std::string other_version = std::string(kVersion) + ".1";
  struct Case {
    const char* what;
    std::string text;
    // Only a part of the message is checked, by substring search, so the message may carry more
    // text around it.
    std::string why;  // a part of the message
  };
  // Cases made with resigned carry a correct check line, so some rule other than the check must
  // refuse them. The others are caught by the framing or by the check line (26, or 22 for clicks)
  // not matching the changed text. The trailing comma in the CR LF case shows the version is read
  // without its CR.
  const Case cases[] = {
      {"empty", "", "is empty"},
      {"cut short", good.substr(0, good.size() - 5), "last line is cut short"},
      {"another file", "hello\n", "is not a game record"},
      {"another format", replaced(good, "zarnith-record 2", "zarnith-record 3"),
       "another format (version 3)"},
      {"another format in CR LF", replaced(good, "zarnith-record 2\n", "zarnith-record 3\r\n"),
       "another format (version 3),"},
      {"another program",
       resigned(replaced(good, std::string("program ") + kVersion, "program " + other_version)),
       "written by version " + other_version},
      {"an action changed", replaced(good, "take 7", "take 8"),
       "line 26 does not match what is above it"},
      {"a line lost", replaced(good, "step\n", ""), "does not match"},
      {"an unknown action", resigned(replaced(good, "take 7", "jump 7")),
       "line 16 is no action of the game (\"jump\")"},
      {"a click in a record of actions", resigned(replaced(good, "take 7", "center 7")),
       "line 16 is no action of the game (\"center\")"},
      {"an answer of the first format", resigned(replaced(good, "\nyes\n", "\nanswer yes\n")),
       "line 14 is no action of the game (\"answer\")"},
      {"a position that is no number", resigned(replaced(good, "play 3", "play 3x")),
       "line 13 does not give a position"},
      {"a position out of any pile", resigned(replaced(good, "play 3", "play 500")),
       "line 13 gives a position out of range (0 to 499)"},
      {"a negative position", resigned(replaced(good, "play 3", "play -1")),
       "line 13 gives a position out of range (0 to 499)"},
      {"a slot past the stock", resigned(replaced(good, "take 7", "take 9")),
       "line 16 gives a position out of range (0 to 8)"},
      {"a button with a position", resigned(replaced(good, "end_turn", "end_turn 0")),
       "line 21 should hold one word"},
      {"an autoplay of nothing", resigned(replaced(good, "autoplay 2", "autoplay 0")),
       "line 18 should give how many actions autoplay took"},
      {"an autoplay past the end", resigned(replaced(good, "autoplay 2", "autoplay 9")),
       "line 18 should give how many actions autoplay took, as many as the lines below"},
      {"an autoplay that ends the turn", resigned(replaced(good, "autoplay 2", "autoplay 3")),
       "line 21 should be an action autoplay takes (play or use)"},
      {"turns out of order", resigned(replaced(good, "turn 2 ", "turn 3 ")),
       "line 22 should be turn 2"},
      {"a seat missing", resigned(replaced(good, "seat 2 hard Back\\\\slash\n", "")),
       "line 8 should start with \"seat\""},
      {"five players", resigned(replaced(good, "players 3", "players 5")),
       "line 3 does not give 2 to 4 players"},
      {"no check line", good.substr(0, good.rfind("check ")), "should be the check line"},
      // The first format's own lines.
      {"an input changed", replaced(clicks, "center 7", "center 8"),
       "line 22 does not match what is above it"},
      {"an unknown input", resigned(replaced(clicks, "center 7", "jump 7")),
       "line 16 is no input of the game (\"jump\")"},
      {"an action in a record of clicks", resigned(replaced(clicks, "center 7", "take 7")),
       "line 16 is no input of the game (\"take\")"},
      {"a click position that is no number", resigned(replaced(clicks, "hand 3", "hand 3x")),
       "line 13 does not give a position"},
      {"turns out of order among clicks", resigned(replaced(clicks, "turn 2 ", "turn 3 ")),
       "line 19 should be turn 2"},
  };
  // Each case is read on its own. It must be refused, and the message must contain the expected
  // part; the full message is printed on failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordRead read = parse_record(c.text);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.why.find(c.why), std::string::npos) << read.why;
  }
}

}  // namespace
}  // namespace zarnith
