/*
 * Checks the turn file, save.txt, which holds the state at the start of a turn. turn_file_text
 * writes a Game as one number per CRLF line, and parse_turn_file reads text for a given seat count
 * into a TurnFile or an exact error message. load_turn_file puts a TurnFile into a Game,
 * save_turn_file writes it into the data folder or hands it to a sink, and redo_turn restores the
 * turn from it. record_of gives the values save_state produces, and comparing them shows whether a
 * state came back whole.
 */
#include "engine/turn_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/deal.h"
#include "engine/turn.h"
#include "state/invariants.h"
#include "state/record.h"
#include "state/turn_file.h"
#include "state/turn_values.h"
#include "support/table.h"

namespace zarnith {
namespace {

namespace fs = std::filesystem;
using Values = std::vector<int>;
using Lines = std::vector<std::string>;

// A folder of its own for each test, removed afterwards.
struct DataDir {
  // A fresh folder per test, named after the test plus a random number, removed afterwards with an
  // error_code so cleanup never throws.
  fs::path path;
  DataDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    path = fs::path(testing::TempDir()) /
           (std::string("zarnith-") + info->name() + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(path);
  }
  ~DataDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path save_txt() const { return path / "save.txt"; }
  void write(const std::string& text) const { std::ofstream(save_txt(), std::ios::binary) << text; }
  std::string read() const {
    std::ifstream in(save_txt(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// save_state returns how many values it filled, so only those first n take part in a comparison.
Values record_of(const Game& g) {
  StateRecord s;
  const int n = save_state(g, s);
  return Values(s.values.begin(), s.values.begin() + n);
}

// getline splits at LF only, so each line keeps its CR; callers strip it with size() - 1.
Lines lines_of(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Unchanged lines still end in CR, so they come back as CRLF, while a replaced value ends in LF
// alone.
std::string text_of(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Seat 1 to play; seat 0 holds two cards and a half-used Elderbark Rod.
void small_position(test::Table& t) {
  // The Rod's {2, 0} marks are what turns up as the mark line among the constructs in the file
  // below.
  t.hand(0, {cards::novice, cards::vesk})
      .constructs(0, {cards::elderbark_rod}, {2, 0})
      .center({cards::maelis})
      .banished({cards::blightmaw});
  t.g.honor_points[0] = 3;
  t.g.current_player = 1;
}

// Each value has a line of its own: a number of zero or more is framed by blanks, and a negative
// one puts its minus where the first blank would be. A pile is written as its length, its cards,
// then -1.
TEST(TurnFile, IsWrittenToTheByte) {
  test::Table t(2);
  small_position(t);
  // clang-format off
  const std::string want =
      " 1 \r\n"                                                       // seat to play
      " 2 \r\n" " 4 \r\n" " 48 \r\n" "-1 \r\n"                        // seat 0: hand
      " 0 \r\n" "-1 \r\n" " 0 \r\n" "-1 \r\n" " 0 \r\n" "-1 \r\n"     // deck, discard, played
      " 1 \r\n" " 25 \r\n" " 2 \r\n" "-1 \r\n" " 0 \r\n"              // constructs
      " 3 \r\n"                                                       // Honor
      " 0 \r\n" "-1 \r\n" " 0 \r\n" "-1 \r\n" " 0 \r\n" "-1 \r\n" " 0 \r\n" "-1 \r\n"  // seat 1
      " 0 \r\n" "-1 \r\n" " 0 \r\n"
      " 0 \r\n"
      " 32 \r\n" "-1 \r\n" "-1 \r\n" "-1 \r\n" "-1 \r\n" "-1 \r\n"    // center row
      " 0 \r\n" " 2 \r\n" " 3 \r\n"                                   // stock
      " 1 \r\n" " 5 \r\n" "-1 \r\n"                                   // banished
      " 0 \r\n" "-1 \r\n"                                             // center deck
      " 0 \r\n" " 90 \r\n" " 0 \r\n" " 0 \r\n" " 0 \r\n" " 0 \r\n" " 0 \r\n" " 0 \r\n"
      " 0 \r\n" " 0 \r\n" " 0 \r\n" " 30 \r\n" " 29 \r\n";
  // clang-format on
  EXPECT_EQ(turn_file_text(t.g), want);
}

TEST(TurnFile, ReadsBackWhatWasWritten) {
  // Three seats and a dealt game, so every pile has cards in it.
  test::Table t(3, 4);
  t.board.current_settings.number_of_players = "3";
  new_game(t.g, t.g.board.settings());
  const std::string text = turn_file_text(t.g);
  const Values record = record_of(t.g);

  // The way it was written, with LF only, and with blanks and blank lines to
  // skip.
  std::string lf, loose;
  for (const std::string& line : lines_of(text)) {
    // The same values with LF only; the loose form adds a tab and blank before each value, two
    // blanks after, and blank lines at the end, all of which the parser must skip.
    lf += line.substr(0, line.size() - 1) + "\n";
    loose += "\t " + line.substr(0, line.size() - 1) + "  \r\n";
  }
  loose += "\r\n  \r\n";
  for (const std::string& variant : {text, lf, loose}) {
    TurnFile file;
    std::string error;
    ASSERT_TRUE(parse_turn_file(variant, 3, file, error)) << error;
    EXPECT_EQ(file.current_player, t.g.current_player);
    EXPECT_EQ(Values(file.record.begin(), file.record.end()), record);
  }
}

TEST(TurnFile, RefusesWhatIsNotAGoodFileAndSaysWhy) {
  test::Table t(2);
  small_position(t);
  const Lines good = lines_of(turn_file_text(t.g));
  // Line numbers of the small position's file, counted from 1.
  const int hand_length = 2, first_hand_card = 3, hand_card_2 = 4, seat_line = 1;
  const int first_construct = 13, first_center_slot = 30;
  const int honor_0 = 17, game_ending = 48, runeweaver_stock = 55;
  // The good file with one line, or two for with2, replaced; the rest stay as written.
  auto with = [&](int line, const char* value) {
    Lines lines = good;
    lines[static_cast<std::size_t>(line - 1)] = value;
    return text_of(lines);
  };
  auto with2 = [&](int line, const char* value, int line2, const char* value2) {
    Lines lines = good;
    lines[static_cast<std::size_t>(line - 1)] = value;
    lines[static_cast<std::size_t>(line2 - 1)] = value2;
    return text_of(lines);
  };
  // A dealt three-seat game, whose file a two-seat read must refuse.
  test::Table three(3, 5);
  three.board.current_settings.number_of_players = "3";
  new_game(three.g, three.g.board.settings());

  struct Case {
    std::string text;
    std::string error;
  };
  // With a hand length of 1 the reader takes one card, expects -1 next and finds 48 there. -1
  // where a card must be is refused as out of range and is not read as an early end. A number too
  // large to hold at all is refused before any field's own range is checked. One extra value after
  // the last line is reported one line past the good file's end.
  const Case cases[] = {
      {"", "is empty"},
      {"\r\n \r\n", "is empty"},
      {text_of(Lines(good.begin(), good.end() - 3)), "is short: it ends before the monster flag"},
      {text_of(Lines(good.begin(), good.begin() + 5)),
       "is short: it ends before the length of seat 0's deck"},
      {with(first_hand_card, "abc"), "is damaged: line 3 does not hold a number"},
      {with(first_hand_card, " 4 5 "), "is damaged: line 3 does not hold a number"},
      {with(first_hand_card, "-"), "is damaged: line 3 does not hold a number"},
      {with(first_hand_card, "+4"), "is damaged: line 3 does not hold a number"},
      {with(first_hand_card, "40000"), "is damaged: line 3 holds a number out of range"},
      {with(first_hand_card, " 53 "),
       "is damaged: line 3 holds 53, but a card in seat 0's hand "
       "must be 0 to 52"},
      {with(first_hand_card, "-1 "),
       "is damaged: line 3 holds -1, but a card in seat 0's hand "
       "must be 0 to 52"},
      {with(hand_length, " 501 "),
       "is damaged: line 2 holds 501, but the length of seat 0's hand "
       "must be 0 to 500"},
      {with(hand_length, " 1 "),
       "is damaged: line 4 holds 48, but the end of seat 0's hand must "
       "be -1"},
      {with(hand_card_2, "-1 "),
       "is damaged: line 4 holds -1, but a card in seat 0's hand must "
       "be 0 to 52"},
      {with(first_construct, " 48 "),
       "is damaged: line 13 holds 48, but a card in seat 0's constructs must be a construct"},
      // Marks no game gives: a passive construct marked ready, which a
      // computer seat would "use" for ever, and a half use of anything but
      // the Rod.
      {with2(first_construct, " 51 ", first_construct + 1, " 0 "),
       "is damaged: line 14 holds 0, but the used mark of Tunnelbot Series 4 must be 1, as it "
       "works by itself and is never used"},
      {with2(first_construct, " 49 ", first_construct + 1, " 3 "),
       "is damaged: line 14 holds 3, but the used mark of Prism Nexus Engine must be 1, as it "
       "works by itself and is never used"},
      {with(first_construct, " 15 "),
       "is damaged: line 14 holds 2, but the used mark of Oracle Lens must be 0 or 1"},
      {with(first_center_slot, " 4 "),
       "is damaged: line 30 holds 4, but center-row slot 0 cannot hold a base card"},
      {with(first_center_slot, " 53 "),
       "is damaged: line 30 holds 53, but center-row slot 0 must be -1 to 52"},
      {with(seat_line, " 2 "), "is damaged: line 1 holds 2, but the seat to play must be 0 or 1"},
      {with(honor_0, "-3 "),
       "is damaged: line 17 holds -3, but seat 0's Honor cannot be "
       "negative"},
      {with(game_ending, " 2 "),
       "is damaged: line 48 holds 2, but the game-ending flag must be "
       "0 or 1"},
      {with(runeweaver_stock, " 31 "),
       "is damaged: line 55 holds 31, but the Runeweaver stock "
       "must be 0 to 30"},
      {text_of(good) + " 0 \r\n", "goes on after the end of the record (line 57)"},
      {turn_file_text(three.g), "was written for a game of 3 players, and this game has 2"},
  };
  for (const Case& c : cases) {
    TurnFile file;
    std::string error;
    // Every case is read as a two-seat game.
    EXPECT_FALSE(parse_turn_file(c.text, 2, file, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

// Every line in range is not enough: the cards must add up to one game's
// cards, or the restored game would hold a card twice or lose one.
TEST(TurnFile, RefusesCardsThatDoNotAddUp) {
  struct Case {
    const char* what;
    std::function<void(Game&)> change;
    std::string error;  // empty: the file is good
  };
  // The counts must match a game's cards: a single card exactly, Novices at most 16, and
  // Runeweavers at most as many as the stock has handed out. Fewer is allowed where a card was
  // banished out of the game.
  const Case cases[] = {
      {"a second Blightmaw", [](Game& g) { pile_append(g.hand[0], cards::blightmaw); },
       "is damaged: it holds Blightmaw 2 times, but the game has 1"},
      {"the one Blightmaw lost",
       [](Game& g) {
         // Blightmaw may still be in the center deck or already dealt to the row; it is taken from
         // whichever holds it, leaving 0.
         if (const int at = pile_find(g.center_deck, cards::blightmaw); at >= 0) {
           pile_remove_at(g.center_deck, at);
           return;
         }
         for (CardId& slot : g.center_row) {
           if (slot == cards::blightmaw) slot = kNoCard;
         }
       },
       "is damaged: it holds Blightmaw 0 times, but the game has 1"},
      {"a seventeenth Novice", [](Game& g) { pile_append(g.discard[1], cards::novice); },
       "is damaged: it holds Novice 17 times, but there can be at most 16"},
      {"a Runeweaver the stock never handed out",
       [](Game& g) { pile_append(g.hand[0], cards::runeweaver); },
       "is damaged: it holds Runeweaver 1 times, but there can be at most 0"},
      {"a Grave Imp in a pile", [](Game& g) { pile_append(g.discard[0], cards::grave_imp); },
       "is damaged: it holds Grave Imp 1 times, but there can be at most 0"},
      {"a Novice banished out of the game",
       [](Game& g) { pile_remove_at(g.deck[0], pile_find(g.deck[0], cards::novice)); }, ""},
      {"a Runeweaver bought from the stock",
       [](Game& g) {
         // One more Runeweaver in a pile balances one fewer in the stock, so the file is good.
         pile_append(g.discard[0], cards::runeweaver);
         --g.runeweaver_stock;
       },
       ""},
      // Play from such a turn could run past what the count holds, and the
      // program would write a file it then refuses.
      {"Runes no turn reaches", [](Game& g) { g.turn_runes = 32767; },
       "is damaged: line 156 holds 32767, but the turn's Runes must be 0 to 9999"},
      {"Power no turn reaches", [](Game& g) { g.turn_power = 10000; },
       "is damaged: line 157 holds 10000, but the turn's Power must be 0 to 9999"},
      {"Runes as high as a turn goes", [](Game& g) { g.turn_runes = kMostInATurn; }, ""},
  };
  // Table(2, 9) is two seats with seed 9, giving the same deal for every case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Table t(2, 9);
    t.board.current_settings.number_of_players = "2";
    new_game(t.g, t.g.board.settings());
    c.change(t.g);
    TurnFile file;
    std::string error;
    const bool read = parse_turn_file(turn_file_text(t.g), 2, file, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(read, c.error.empty());
    // Only files that are read get loaded, and then the game must pass check_invariants.
    if (!read) continue;
    test::Table loaded(2);
    load_turn_file(loaded.g, file);
    EXPECT_EQ(check_invariants(loaded.g), "");
  }
}

TEST(TurnFile, AnyDamageIsEitherRefusedOrReadsBackWhole) {
  test::Table dealt(2, 9);
  dealt.board.current_settings.number_of_players = "2";
  new_game(dealt.g, dealt.g.board.settings());
  const std::string good = turn_file_text(dealt.g);
  // A fixed seed, so any failing damage repeats run after run.
  std::mt19937_64 rng(17);
  const char kBytes[] = "0123456789- \t\r\n-x\0\xff";
  // sizeof - 1 drops the literal's terminating zero and keeps the zero byte written inside it.
  const std::string bytes(kBytes, sizeof kBytes - 1);
  for (int i = 0; i < 3000; ++i) {
    std::string text = good;
    // One to four edits per round, each at a random place: insert a byte, delete one, overwrite
    // one, or cut the text off there.
    for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
      const std::size_t at = rng() % (text.size() + 1);
      switch (rng() % 4) {
        case 0:
          text.insert(at, 1, bytes[rng() % bytes.size()]);
          break;
        case 1:
          if (at < text.size()) text.erase(at, 1);
          break;
        case 2:
          if (at < text.size()) text[at] = bytes[rng() % bytes.size()];
          break;
        default:
          text.resize(at);
          break;
      }
    }
    TurnFile file;
    std::string error;
    // Damage is either refused with a reason, or the file reads whole.
    if (!parse_turn_file(text, 2, file, error)) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    test::Table t(2);
    // A read that succeeds must load every value of its record, no more and no fewer.
    EXPECT_EQ(load_turn_file(t.g, file), static_cast<int>(file.record.size()));
  }
}

TEST(SaveTurnFile, WritesSaveTxtInTheDataFolderOrHandsTheTextOn) {
  DataDir dir;
  test::Table t(2);
  small_position(t);
  t.g.data_dir = dir.path;
  // With no sink set, the text goes to save.txt in data_dir.
  save_turn_file(t.g);
  EXPECT_EQ(dir.read(), turn_file_text(t.g));

  std::vector<std::string> handed;
  // With a sink set, the text goes to it instead; save.txt keeps the earlier turn and no message
  // appears.
  t.g.turn_file_sink = [&](Game&, const std::string& text) { handed.push_back(text); };
  t.g.current_player = 0;
  save_turn_file(t.g);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].substr(0, 5), " 0 \r\n");
  EXPECT_EQ(dir.read().substr(0, 5), " 1 \r\n");  // not written over
  EXPECT_TRUE(t.board.messages.empty());
}

TEST(SaveTurnFile, AFailureToWriteIsReportedOnceAndPlayGoesOn) {
  DataDir dir;
  test::Table t(2);
  // A folder that does not exist; two failed saves give a single message, which names the path and
  // the system's reason.
  t.g.data_dir = dir.path / "no such folder";
  save_turn_file(t.g);
  save_turn_file(t.g);
  ASSERT_EQ(t.board.messages.size(), 1u);
  EXPECT_NE(t.board.messages[0].find((t.g.data_dir / "save.txt").string()), std::string::npos);
  EXPECT_NE(t.board.messages[0].find("Cannot save the turn"), std::string::npos);
  // With the reason, as every box on a file that could not be written gives.
  EXPECT_NE(t.board.messages[0].find("could not be written (No such file or directory)"),
            std::string::npos)
      << t.board.messages[0];
}

// A dealt game of `players` seats writing into `dir`, a few turns in.
struct Playing : test::Table {
  // The seat to play, Runes and Honor pool are set after the deal; redo must bring them back, for
  // instance Runes 2.
  Playing(const DataDir& dir, int players, std::uint64_t seed) : Table(players, seed) {
    board.current_settings.number_of_players = std::to_string(players);
    new_game(g, g.board.settings());
    g.data_dir = dir.path;
    g.current_player = 0;
    g.turn_runes = 2;
    g.honor_pool = 4;
  }
};

// A game whose turn file could not be written (a full disk) must not take
// back the turn file of another game, nor of another turn.
TEST(RedoTurn, NeverRestoresATurnFileThatIsNotThisTurns) {
  DataDir dir;
  Playing earlier(dir, 2, 5);
  save_turn_file(earlier.g);
  ASSERT_TRUE(fs::exists(dir.save_txt()));

  Playing now(dir, 2, 9);
  // A folder where the temporary file must be made stops the write.
  fs::create_directory(dir.path / "save.txt.new");  // the write cannot be made
  save_turn_file(now.g);
  ASSERT_EQ(now.board.messages.size(), 1u);
  const Values before = record_of(now.g);
  // The save failed at the start of this turn, so redo refuses and changes nothing.
  EXPECT_EQ(redo_turn(now.g),
            "Cannot redo the turn: save.txt could not be written at the start of this turn.");
  EXPECT_EQ(record_of(now.g), before);
  // The failed save leaves no save.txt behind, so a file from the earlier game can never be
  // restored into this one.
  EXPECT_FALSE(fs::exists(dir.save_txt())) << "the other game's turn file is gone";

  // Once the turn file is written again, the turn can be played again.
  fs::remove(dir.path / "save.txt.new");
  // Once a save succeeds, redo puts the Runes back from 7 to the saved 2.
  save_turn_file(now.g);
  now.g.turn_runes = 7;
  redo_turn(now.g);
  EXPECT_EQ(now.g.turn_runes, 2);
}

TEST(RedoTurn, RestoresTheTurnsStartingStateExactly) {
  DataDir dir;
  Playing t(dir, 3, 21);
  // A log line from before the save must survive the redo.
  t.board.append("Yellow acquires Vesk");  // a line of the turn before
  save_turn_file(t.g);
  const Values start = record_of(t.g);
  const Lines before = t.board.log;

  // The turn goes on: cards move, Honor is won, a computer seat plays.
  gain_honor(t.g, 0, 4);
  // The first hand card moves to the banished pile.
  pile_append(t.g.banished, t.g.hand[0][0]);
  pile_remove_first(t.g.hand[0]);
  t.g.center_row[2] = kNoCard;
  t.g.current_player = 1;
  t.g.action_mode = ActionMode::waiting;
  t.board.show_continue();
  t.board.append("Red plays Vesk");
  ASSERT_NE(record_of(t.g), start);
  ASSERT_TRUE(t.board.pool_alarm);

  redo_turn(t.g);

  EXPECT_EQ(t.g.current_player, 0);
  EXPECT_EQ(record_of(t.g), start);
  EXPECT_EQ(check_invariants(t.g), "");
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  // The earlier turns' lines stay; the lines of the turn played again go.
  EXPECT_EQ(t.board.log, before);
  EXPECT_FALSE(t.board.pool_alarm);  // the restored turn is from before the pool ran out
  EXPECT_FALSE(t.board.continue_visible);
  EXPECT_EQ(t.board.prompt, "Choose a card to play / acquire / defeat");
  EXPECT_TRUE(t.board.messages.empty());
}

TEST(RedoTurn, AComputerSeatsTurnRunsAgain) {
  DataDir dir;
  Playing t(dir, 2, 3);
  t.g.current_player = 1;
  save_turn_file(t.g);
  // A computer seat's turn is saved and then marked as played.
  t.g.action_mode = ActionMode::waiting;  // its turn has been played
  t.board.show_continue();
  // The person's own prompt and button were showing when R was pressed.
  t.board.show_prompt("Choose a card to play / acquire / defeat");
  t.board.show_done_button("Done");
  redo_turn(t.g);
  EXPECT_EQ(t.g.current_player, 1);
  // The stand-in step has run the turn again and waits for Continue.
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_TRUE(t.board.continue_visible);
  EXPECT_FALSE(t.board.prompt_visible);
  EXPECT_FALSE(t.board.done_visible);
}

TEST(RedoTurn, StartsTheTurnAfreshWhateverChoiceWasPending) {
  DataDir dir;
  Playing t(dir, 2, 5);
  save_turn_file(t.g);
  // A pending choice is dropped, and redo returns to the first action.
  t.g.action_mode = ActionMode::free_hero;
  redo_turn(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_TRUE(t.board.prompt_visible);

  // After the end of the game the game stays over.
  t.g.action_mode = ActionMode::review;
  // In review the game is over, so redo leaves the mode alone.
  redo_turn(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::review);
}

TEST(RedoTurn, RefusesAFileItCannotUseAndChangesNothing) {
  DataDir other_dir;
  // A three-seat game in a folder of its own, whose file is then written into a two-seat game's
  // folder.
  Playing three(other_dir, 3, 8);
  const std::string from_three_players = turn_file_text(three.g);

  struct Case {
    const char* what;
    std::function<void(const DataDir&, const std::string& good)> make;
    std::string message;
  };
  auto good_with = [](const std::string& good, int line, const char* value) {
    Lines lines = lines_of(good);
    lines[static_cast<std::size_t>(line - 1)] = value;
    return text_of(lines);
  };
  // Where part of the message depends on the file ("short", "values after the end"), only its
  // start is compared.
  const Case cases[] = {
      {"missing", [](const DataDir&, const std::string&) {},
       "Cannot redo the turn: save.txt is missing."},
      {"a folder", [](const DataDir& d, const std::string&) { fs::create_directory(d.save_txt()); },
       "Cannot redo the turn: save.txt is a folder."},
      {"empty", [](const DataDir& d, const std::string&) { d.write(""); },
       "Cannot redo the turn: save.txt is empty."},
      {"short",
       [](const DataDir& d, const std::string& good) { d.write(good.substr(0, good.size() / 2)); },
       "Cannot redo the turn: save.txt is short: it ends before "},
      {"damaged",
       [&](const DataDir& d, const std::string& good) { d.write(good_with(good, 3, "x")); },
       "Cannot redo the turn: save.txt is damaged: line 3 does not hold a number."},
      {"not a card",
       [&](const DataDir& d, const std::string& good) { d.write(good_with(good, 3, " 60 ")); },
       "Cannot redo the turn: save.txt is damaged: line 3 holds 60, but a card in seat 0's hand "
       "must be 0 to 52."},
      {"pile too long",
       [&](const DataDir& d, const std::string& good) { d.write(good_with(good, 2, " 600 ")); },
       "Cannot redo the turn: save.txt is damaged: line 2 holds 600, but the length of seat 0's "
       "hand must be 0 to 500."},
      {"seat outside the game",
       [&](const DataDir& d, const std::string& good) { d.write(good_with(good, 1, " 2 ")); },
       "Cannot redo the turn: save.txt is damaged: line 1 holds 2, but the seat to play must be "
       "0 or 1."},
      {"values after the end",
       [](const DataDir& d, const std::string& good) { d.write(good + " 7 \r\n"); },
       "Cannot redo the turn: save.txt goes on after the end of the record (line "},
      {"another number of players",
       [&](const DataDir& d, const std::string&) { d.write(from_three_players); },
       "Cannot redo the turn: save.txt was written for a game of 3 players, and this game has 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir dir;
    Playing t(dir, 2, 6);
    const std::string good = turn_file_text(t.g);
    // The file is made first; then the live state moves on to Red waiting on Continue, and a
    // refusal must leave all of that untouched.
    c.make(dir, good);
    t.g.current_player = 1;
    t.g.action_mode = ActionMode::waiting;
    t.board.append("Red is done.");
    t.board.show_continue();
    const Values before = record_of(t.g);
    const Lines log = t.board.log;

    const std::string refused = redo_turn(t.g);

    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.substr(0, c.message.size()), c.message);
    // Every refusal is a full sentence ending in a period.
    EXPECT_EQ(refused.back(), '.');
    // redo_turn only returns the reason; it shows no message itself.
    EXPECT_TRUE(t.board.messages.empty()) << "the caller says why";
    EXPECT_EQ(record_of(t.g), before);
    EXPECT_EQ(t.g.current_player, 1);
    EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
    EXPECT_EQ(t.board.log, log);
    EXPECT_TRUE(t.board.continue_visible);
  }
}

}  // namespace
}  // namespace zarnith
