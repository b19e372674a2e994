/*
 * Tests how a computer seat chooses among center-row cards: which slot best_center_target picks as
 * most valuable, what ai_banish_center removes from the row given the seat's Runes and Power, and
 * which card ai_banish_from_discard removes from its discard pile. computer_turn puts seat 1 on
 * turn with a given center row and one card left in the center deck for the refill, and each case
 * checks the piles and the log lines the board records for the seat, named Red.
 */
#include "engine/computer_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// The seat whose turn computer_turn sets up; the log names it Red.
constexpr int kComputer = 1;
constexpr CardId kNone = kNoCard;
// Looked up by name when compiled; as the card table tests show, a name that is not found would
// give -1 here instead of failing.
constexpr CardId kFoxCaller = card_index_of("Fox Caller");          // hero, cost 3
constexpr CardId kBriarHag = card_index_of("Briar Hag");            // hero, cost 5
constexpr CardId kTavrin = card_index_of("Tavrin");                 // hero, cost 6
constexpr CardId kArchonKaleth = card_index_of("Archon Kaleth");    // hero, cost 7
constexpr CardId kStormDrake = card_index_of("Storm Drake");        // monster, Power 5
constexpr CardId kStoneColossus = card_index_of("Stone Colossus");  // monster, Power 6
constexpr CardId kWailingWisp = card_index_of("Wailing Wisp");      // monster, Power 3

// A computer seat's turn with these cards in the center row, and a card to
// refill it with.
void computer_turn(Table& t, const Cards& center) {
  t.g.current_player = kComputer;
  // One Oracle Lens in the center deck is there to refill a banished slot.
  t.center_deck({cards::oracle_lens});
  std::size_t i = 0;
  // The row fills from slot 0; slots past the given cards keep whatever the Table put there.
  for (CardId id : center) t.g.center_row[i++] = id;
}

TEST(BestCenterTarget, TheMostValuableHeroOrMonster) {
  struct Case {
    const char* what;
    Cards center;
    int expected;
  };
  // A hero's cost is weighed against a monster's Power; with cost 5 against Power 5 the monster
  // wins, and the result is a slot index or -1.
  const Case cases[] = {
      {"cost 5 against Power 5: the monster", {kBriarHag, kStormDrake}, 1},
      {"cost 6 against Power 5: the hero", {kTavrin, kStormDrake}, 0},
      {"neither hero nor monster", {cards::dreadblade, kNone, cards::oracle_lens}, -1},
      {"an empty row: the stock does not count", {}, -1},
      {"a hero alone", {cards::dreadblade, kFoxCaller}, 1},
      {"a monster alone", {kNone, kNone, kWailingWisp}, 2},
      {"the strongest monster, the lower slot on a tie", {kStormDrake, cards::deep_kraken}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    computer_turn(t, c.center);
    EXPECT_EQ(best_center_target(t.g, 5), c.expected);
  }
}

// The seat banishes a valuable card it cannot take this turn and leaves the
// cards it could take itself.
TEST(AiBanishCenter, BanishesWhatItCannotTake) {
  struct Case {
    const char* what;
    Cards center;
    int runes, power;
    CardId banished;  // kNone: nothing
  };
  // In the first case Stone Colossus (Power 6) is within 7 Power and Fox Caller (cost 3) within 3
  // Runes, so nothing goes. In the weak-monster case Wailing Wisp is out of reach at 0 Power while
  // Archon Kaleth (cost 7) is affordable at 7 Runes, so the Wisp is banished.
  const Case cases[] = {
      {"a monster it can defeat and a hero it can afford",
       {kStoneColossus, kFoxCaller},
       3,
       7,
       kNone},
      {"a dear hero beyond its Runes", {kArchonKaleth, cards::flawed_horror}, 3, 0, kArchonKaleth},
      {"a strong monster beyond its Power", {kStoneColossus, kFoxCaller}, 3, 0, kStoneColossus},
      {"a cheap hero it cannot afford is worth less than the monster",
       {kStormDrake, kFoxCaller},
       2,
       5,
       kNone},
      {"a weak monster it cannot defeat beside a dear hero it can afford",
       {kWailingWisp, kArchonKaleth},
       7,
       0,
       kWailingWisp},
      {"a hero alone, affordable", {kTavrin}, 6, 0, kNone},
      {"a hero alone, too dear", {kNone, kTavrin}, 5, 0, kTavrin},
      {"a monster alone, too strong", {kStormDrake}, 0, 4, kStormDrake},
      {"a monster alone, within reach", {kStormDrake}, 0, 5, kNone},
      {"Herald of Ruin is never banished", {cards::herald_of_ruin}, 0, 0, kNone},
      {"Herald of Ruin passed over for the next monster",
       {cards::herald_of_ruin, kWailingWisp},
       0,
       0,
       kWailingWisp},
      {"constructs and empty slots are ignored", {cards::dreadblade, kNone}, 0, 0, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    computer_turn(t, c.center);
    t.g.turn_runes = static_cast<std::int16_t>(c.runes);
    t.g.turn_power = static_cast<std::int16_t>(c.power);
    ai_banish_center(t.g);
    // Nothing banished must also mean no log line.
    if (c.banished == kNone) {
      EXPECT_TRUE(t.g.banished.empty());
      EXPECT_TRUE(t.board.log.empty());
    } else {
      EXPECT_EQ(cards_of(t.g.banished), (Cards{c.banished}));
      EXPECT_EQ(t.board.log,
                (Lines{"Red banishes " + std::string(card(c.banished).name) + " from the center"}));
    }
  }
}

TEST(AiBanishFromDiscard, TheFirstNoviceOrPikemanLeavesTheGame) {
  struct Case {
    Cards discard;
    Cards after;
    const char* line;  // "" none
  };
  // The first Novice or Pikeman in pile order is removed, whichever it is, and a pile with
  // neither, or an empty one, is left alone.
  const Case cases[] = {
      {{cards::runeweaver, cards::pikeman, cards::novice},
       {cards::runeweaver, cards::novice},
       "  Red banishes Pikeman from the discard."},
      {{cards::novice, cards::pikeman},
       {cards::pikeman},
       "  Red banishes Novice from the discard."},
      {{cards::runeweaver, cards::shield_guard}, {cards::runeweaver, cards::shield_guard}, ""},
      {{}, {}, ""},
  };
  for (const Case& c : cases) {
    Table t(2);
    computer_turn(t, {});
    for (CardId id : c.discard) pile_append(t.g.discard[kComputer], id);
    ai_banish_from_discard(t.g);
    EXPECT_EQ(cards_of(t.g.discard[kComputer]), c.after);
    // An empty line in a case means no log line at all.
    EXPECT_EQ(t.board.log, *c.line ? Lines{c.line} : Lines{});
    // The card leaves the discard pile without entering the banished pile.
    EXPECT_TRUE(t.g.banished.empty()) << "it is not recycled into the center deck";
  }
}

}  // namespace
}  // namespace zarnith
