/*
 * Checks the fixed card table: how many named rows it has, how many heroes, monsters and
 * constructs there are, how many copies the non-base cards put into the center deck, that the base
 * cards fill the first five rows, and that card_index_of finds a row only by an exact,
 * case-sensitive name.
 */
#include "cards/card_table.h"

#include <gtest/gtest.h>

namespace zarnith {
namespace {

TEST(CardTable, CountsNamesUpToTheTerminator) { EXPECT_EQ(card_count(), 53); }

TEST(CardTable, KindsAndCenterDeckSize) {
  int heroes = 0, monsters = 0, constructs = 0, center_copies = 0;
  for (CardId id = 0; id < kCardCount; ++id) {
    const Card& c = card(id);
    heroes += c.is_hero();
    monsters += c.is_monster();
    constructs += c.is_construct();
    // Base cards are left out of the sum, so 101 counts only the copies of non-base cards, each
    // card adding its copies field.
    if (!c.is_base) center_copies += c.copies;
  }
  EXPECT_EQ(heroes, 29);
  EXPECT_EQ(monsters, 11);
  EXPECT_EQ(constructs, 13);
  EXPECT_EQ(center_copies, 101);
}

TEST(CardTable, BaseCardsAreTheFirstFive) {
  for (CardId id = 0; id < kCardCount; ++id) EXPECT_EQ(card(id).is_base, id < 5) << id;
}

TEST(CardIndexOf, FindsExactNamesOnly) {
  struct Case {
    const char* name;
    CardId want;
  };
  // Lower case, a trailing space, an empty name and a string that looks like the not-found value
  // all give -1.
  const Case cases[] = {
      {"Runeweaver", 0},
      {"Pikeman", 1},
      {"Brass Titan", 52},
      {"Sky Runner Z-12", 45},
      {"runeweaver", -1},
      {"-1", -1},
      {"", -1},
      {"Runeweaver ", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(card_index_of(c.name), c.want) << c.name;
}

TEST(CardIndexOf, EveryNameFindsItsOwnRow) {
  for (CardId id = 0; id < kCardCount; ++id) EXPECT_EQ(card_index_of(card(id).name), id);
}

}  // namespace
}  // namespace zarnith
