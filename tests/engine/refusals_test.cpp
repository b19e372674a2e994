/*
 * Checks that each refusal function names the reason a click on a hand card, a construct in play,
 * a played card or a center slot does nothing, and that such a refused click really leaves the
 * game as it was. Every case starts from the same turn laid out by lay_out, changes it with its
 * own set_up, then asks refusal for the text and gives the same click through click. The game's
 * turn-file text and action mode are compared before and after the click. A second table holds
 * clicks that get no reason, for which the text must be empty.
 */
#include "engine/refusals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/clicks.h"
#include "state/turn_file.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::Table;

// The person's turn: a little to spend, a monster, a hero, a construct and
// Herald of Ruin in the center row.
void lay_out(Table& t) {
  // Hand positions follow this order, novice 0, Mirror Dancer 1 and Grovekeepers 2, which the 'h'
  // cases click by number.
  t.hand(0, {cards::novice, cards::mirror_dancer, cards::grovekeepers});
  // Center slots 0 to 5 in this order: Wailing Wisp 0, Fiendbane 1, Dusk Ember 2, Herald of Ruin
  // 3, Tavrin 4, Briar Hag 5; the 'c' cases below name these slots.
  t.center({cards::wailing_wisp, cards::fiendbane, cards::dusk_ember, cards::herald_of_ruin,
            cards::tavrin, cards::briar_hag});
  t.center_deck({cards::vesk, cards::vesk, cards::vesk});
  // Two Runes and one Power are the figures the reasons quote, as in "Fiendbane costs 4 Runes; you
  // have 2."
  t.g.turn_runes = 2;
  t.g.turn_power = 1;
}

// One click to judge: the change made to the laid-out turn, the zone and position clicked, and the
// reason expected.
struct Case {
  const char* what;
  std::function<void(Table&)> set_up;
  char
      where;  // 'h' a hand position, 'k' a construct in play, 'p' a played card, else a center slot
  int position;
  std::string reason;
};

// Played cards have no refusal function of their own, so they go through click_refusal with
// ClickZone::played.
std::string refusal(Table& t, const Case& c) {
  if (c.where == 'h') return hand_click_refusal(t.g, c.position);
  if (c.where == 'k') return construct_click_refusal(t.g, c.position);
  if (c.where == 'p') return click_refusal(t.g, ClickZone::played, c.position);
  return center_click_refusal(t.g, c.position);
}

// Dispatches on the same letters as refusal, so a case checks the text and the click for the very
// same zone and position.
void click(Table& t, const Case& c) {
  if (c.where == 'h') {
    hand_clicked(t.g, c.position);
  } else if (c.where == 'k') {
    construct_clicked(t.g, c.position);
  } else if (c.where == 'p') {
    played_clicked(t.g, c.position);
  } else {
    center_clicked(t.g, c.position);
  }
}

TEST(Refusals, SayWhyAClickDoesNothing) {
  // Makes a set_up that puts the game in mode m with choice_limit as the most a free pick takes,
  // so mode(ActionMode::free_monster, 2) refuses Wailing Wisp, which needs 3 Power.
  const auto mode = [](ActionMode m, int limit = 0) {
    return [m, limit](Table& t) {
      t.g.action_mode = m;
      t.g.choice_limit = static_cast<std::int16_t>(limit);
    };
  };
  const Case cases[] = {
      {"a hero beyond the Runes", [](Table&) {}, 'c', 1, "Fiendbane costs 4 Runes; you have 2."},
      {"construct Runes count for a construct", [](Table& t) { t.g.construct_runes = 0; }, 'c', 2,
       "Dusk Ember costs 3 Runes; you have 2."},
      {"a monster beyond the Power", [](Table&) {}, 'c', 0,
       "Wailing Wisp needs 3 Power to defeat; you have 1."},
      {"one Rune short of the stock", [](Table& t) { t.g.turn_runes = 1; }, 'c', kStockGuardSlot,
       "Shield Guard costs 2 Runes; you have 1."},
      {"an empty stock", [](Table& t) { t.g.runeweaver_stock = 0; }, 'c', kStockRuneweaverSlot,
       "No Runeweaver is left in the stock."},
      {"Herald of Ruin in a center banish", mode(ActionMode::banish_center), 'c', 3,
       "Herald of Ruin cannot be banished."},
      {"the stock in a center banish", mode(ActionMode::banish_center), 'c', kStockImpSlot,
       "Only a card in the center row can be banished."},
      {"a hero in a free monster pick", mode(ActionMode::free_monster, 4), 'c', 1,
       "Fiendbane is not a monster."},
      {"a monster above the free pick", mode(ActionMode::free_monster, 2), 'c', 0,
       "Wailing Wisp needs 3 Power; this pick takes 2 or less."},
      {"a hero above the free pick", mode(ActionMode::free_hero, 3), 'c', 4,
       "Tavrin costs 6; this pick takes 3 or less."},
      {"the stock for Herald of Ruin", mode(ActionMode::herald_of_ruin), 'c', kStockImpSlot,
       "Choose a card in the center row, not the stock."},
      {"Mirror Dancer with nothing to copy", [](Table&) {}, 'h', 1,
       "Mirror Dancer needs another Hero played this turn to copy."},
      {"Grovekeepers with no cheap hero on offer",
       [](Table& t) {
         // Both stocks are emptied for the case where no Hero costing 3 or less may be on offer.
         t.g.runeweaver_stock = 0;
         t.g.guard_stock = 0;
       },
       'h', 2, "Grovekeepers needs a Hero costing 3 or less on offer."},
      {"a computer seat's turn", [](Table& t) { t.g.current_player = 1; }, 'c', 1,
       "Red is playing its turn: wait for it to end."},
      {"waiting for Continue", mode(ActionMode::waiting), 'h', 0,
       "Press Continue (or Space) to go on."},
      {"the game is over", mode(ActionMode::review), 'c', 1,
       "The game is over: press N for a new game."},
      {"a construct used this turn",
       [](Table& t) { t.constructs(0, {cards::dusk_ember}, {kConstructUsed}); }, 'k', 0,
       "Dusk Ember has been used this turn."},
      {"a hand card while a center banish waits", mode(ActionMode::banish_center), 'h', 0,
       "Choose a card in the center row to banish, or decline."},
      {"Mirror Dancer itself while copying",
       [](Table& t) {
         // Mirror Dancer sits at played position 1, the position this case clicks.
         t.played(0, {cards::tavrin, cards::mirror_dancer});
         t.g.action_mode = ActionMode::mirror_dancer;
       },
       'p', 1, "Mirror Dancer cannot copy itself."},
      {"a played card when nothing is to be copied", [](Table& t) { t.played(0, {cards::tavrin}); },
       'p', 0, "Play a card, acquire or defeat one, use a construct, or press Done."},
      {"a card while a question waits", mode(ActionMode::acolyte_gain), 'c', 1,
       "Answer the question first."},
      {"a construct that works by itself",
       [](Table& t) { t.constructs(0, {cards::tunnelbot}, {0}); }, 'k', 0,
       "Tunnelbot Series 4 works by itself: it is never used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh two-seat table for each case, so no case's set_up or click carries into the next.
    Table t(2);
    lay_out(t);
    c.set_up(t);
    EXPECT_EQ(refusal(t, c), c.reason);
    // A click that is refused really does nothing.
    const std::string before = turn_file_text(t.g);
    const ActionMode mode_before = t.g.action_mode;
    click(t, c);
    EXPECT_EQ(turn_file_text(t.g), before);
    EXPECT_EQ(t.g.action_mode, mode_before);
  }
}

TEST(Refusals, NothingToSayWhenTheClickActs) {
  // Not every case here changes the game: an empty slot or position 7, past a three-card hand,
  // also gets no reason, and only the text is checked, no click is given.
  const Case cases[] = {
      {"an affordable hero", [](Table& t) { t.g.turn_runes = 4; }, 'c', 1, ""},
      {"a monster within the Power", [](Table& t) { t.g.turn_power = 3; }, 'c', 0, ""},
      {"a playable hand card", [](Table&) {}, 'h', 0, ""},
      {"a construct not yet used", [](Table& t) { t.constructs(0, {cards::dusk_ember}, {0}); }, 'k',
       0, ""},
      {"an empty center slot", [](Table& t) { t.g.center_row[1] = kNoCard; }, 'c', 1, ""},
      {"past the hand", [](Table&) {}, 'h', 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    lay_out(t);
    c.set_up(t);
    EXPECT_EQ(refusal(t, c), "");
  }
}

}  // namespace
}  // namespace zarnith
