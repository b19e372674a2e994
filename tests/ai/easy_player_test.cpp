/*
 * Tests the easy level's fixed order of choices: a forced or hand card first, then a construct,
 * then the center offer that looks biggest, and otherwise ending its actions. Each case seats two
 * computers and fills seat 0's hand and the center row. It sets the turn's Runes and Power and
 * checks the choice with and without an account, and the account must also name the rule that
 * chose.
 */
#include "ai/easy_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rows.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::Table;

struct Case {
  std::string what;
  std::vector<CardId> hand;
  std::vector<CardId> center;
  int runes, power;
  AiAction expected;
  PlainRule rule;
};

TEST(EasyPlayer, HandThenConstructsThenWhatLooksBiggest) {
  using namespace cards;
  const std::vector<Case> cases{
      {"a hand card comes before any offer",
       {glyph_werebeast},
       {fiendbane},
       4,
       0,
       play(0),
       PlainRule::hand_first},
      {"the card with the most Runes and Power printed",
       {},
       {ilsen_acolyte, fox_caller},
       3,
       0,
       take(6),
       PlainRule::best_offer},
      {"of equal printed Runes and Power, the dearer",
       {},
       {tavrin, fiendbane},
       6,
       0,
       take(0),
       PlainRule::best_offer},
      {"the monster giving the most Honor",
       {},
       {goblin_prankster, deep_kraken},
       0,
       5,
       take(1),
       PlainRule::best_offer},
      {"Grave Imp when nothing better can be defeated",
       {},
       {deep_kraken},
       0,
       2,
       take(8),
       PlainRule::best_offer},
      {"nothing it can pay for ends its actions",
       {},
       {tavrin},
       1,
       1,
       end_row(),
       PlainRule::nothing_left},
  };
  for (const Case& c : cases) {
    Table t(2);
    t.computers_only();
    Pile& hand = t.g.hand[0];
    for (CardId id : c.hand) pile_append(hand, id);
    // Only the first center slots are overwritten. The other slots keep whatever Table put there.
    for (std::size_t s = 0; s < c.center.size(); ++s) t.g.center_row[s] = c.center[s];
    t.g.turn_runes = static_cast<std::int16_t>(c.runes);
    t.g.turn_power = static_cast<std::int16_t>(c.power);
    EasyPlayer easy;
    EXPECT_EQ(easy.choose_action(t.g), c.expected) << c.what;
    // Keeping an account changes nothing, and names the rule that chose.
    EasyPlayer told;
    told.keep_accounts(true);
    EXPECT_EQ(told.choose_action(t.g), c.expected) << c.what;
    ASSERT_NE(told.last_account(), nullptr);
    EXPECT_EQ(told.last_account()->rule, c.rule) << c.what;
    EXPECT_EQ(told.last_account()->chosen, c.expected) << c.what;
    EXPECT_EQ(told.last_account()->level, Level::easy);
  }
}

TEST(EasyPlayer, UsesAConstructBeforeTakingAnOffer) {
  Table t(2);
  t.computers_only();
  // A Rod used for its Power can still trade four Runes for Honor.
  t.constructs(0, {cards::elderbark_rod}, {2});
  t.center({cards::fiendbane});
  t.g.turn_runes = 4;
  EasyPlayer easy;
  EXPECT_EQ(easy.choose_action(t.g), use(0));
}

TEST(EasyPlayer, TakesItsForcedActionsFirst) {
  Table t(2);
  t.computers_only();
  // Only the third card is expected, so a forced play outranks the earlier hand cards even though
  // hand cards already come first.
  t.hand(0, {cards::glyph_werebeast, cards::novice, cards::dusk_ember});
  EasyPlayer easy;
  EXPECT_EQ(easy.choose_action(t.g), play(2));
}

}  // namespace
}  // namespace zarnith
