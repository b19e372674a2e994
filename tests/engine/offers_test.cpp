/*
 * Tests how center-row and stock cards are paid for, defeated, taken and banished. can_afford and
 * buy_or_defeat pay from the turn's Runes or Power. take_card moves a card to its new owner by
 * TakeMode. banish_from_center removes a card and refills its slot. fill sets the three Rune
 * pools: ordinary, Cogwright-only and construct-only. The tests fix which pools may pay for which
 * card, the order they are spent in, and the cases that must change nothing.
 */
#include "engine/offers.h"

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

// Seat 1 is a computer seat in a two-seat Table, and the log names it Red.
constexpr int kComputer = 1;

// The three Rune pools of a turn: ordinary, Cogwright-only and construct-only.
struct Purse {
  int runes, cog, construct;
};

void fill(Table& t, Purse p) {
  t.g.turn_runes = static_cast<std::int16_t>(p.runes);
  t.g.cog_runes = static_cast<std::int16_t>(p.cog);
  t.g.construct_runes = static_cast<std::int16_t>(p.construct);
}

TEST(CanAfford, RestrictedRunesOnlyForTheirKindOfCard) {
  struct Case {
    const char* what;
    CardId c;
    Purse purse;
    bool nexus;  // the player controls a Prism Nexus Engine
    bool expected;
  };
  // Ideal Schematic is paid from all three pools together: 2+2+2 buys it and 1+2+2 does not, so it
  // costs 6. Fox Caller's 2 ordinary Runes fall short, and the pools of 5 restricted Runes cannot
  // help.
  const Case cases[] = {
      {"ordinary Runes pay anything", cards::tavrin, {6, 0, 0}, false, true},
      {"a hero is paid from ordinary Runes only", cards::fox_caller, {2, 5, 5}, false, false},
      {"construct Runes pay a construct", cards::dreadblade, {3, 0, 4}, false, true},
      {"Cogwright Runes do not pay a Solmere construct",
       cards::hourglass_of_echoes,
       {4, 5, 0},
       false,
       false},
      {"unless a Prism Nexus Engine makes it Cogwright",
       cards::hourglass_of_echoes,
       {4, 5, 0},
       true,
       true},
      {"all three together", cards::ideal_schematic, {2, 2, 2}, false, true},
      {"one short", cards::ideal_schematic, {1, 2, 2}, false, false},
      {"a monster costs nothing", cards::herald_of_ruin, {0, 0, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    fill(t, c.purse);
    // The Nexus is laid down with its used flag set and still changes how the construct is paid.
    if (c.nexus) t.constructs(0, {cards::prism_nexus_engine}, {1});
    EXPECT_EQ(can_afford(t.g, c.c), c.expected);
  }
}

// Runes only for Cogwright constructs go first, then Runes only for
// constructs, then ordinary Runes, even when ordinary Runes alone would do.
TEST(BuyOrDefeat, RestrictedRunesAreSpentFirst) {
  struct Case {
    const char* what;
    CardId c;
    Purse before;
    bool nexus;
    bool bought;
    Purse after;
  };
  // Each case gives the pools before and after. Tunnelbot costs 3, taken as 2 Cogwright and 1
  // ordinary. Dusk Ember is not Cogwright, so its 3 come from 2 construct Runes and 1 ordinary
  // while the 4 Cogwright Runes stay. Fox Caller's 3 come from ordinary Runes only.
  const Case cases[] = {
      {"all three pools emptied", cards::clockwork_shrine, {1, 2, 2}, false, true, {0, 0, 0}},
      {"Cogwright Runes before ordinary ones", cards::tunnelbot, {5, 2, 0}, false, true, {4, 0, 0}},
      {"Cogwright Runes do not buy a Solmere construct",
       cards::hourglass_of_echoes,
       {4, 5, 0},
       false,
       false,
       {4, 5, 0}},
      {"they do beside a Prism Nexus Engine",
       cards::hourglass_of_echoes,
       {4, 5, 0},
       true,
       true,
       {4, 0, 0}},
      {"construct Runes do not buy a hero", cards::fox_caller, {2, 0, 5}, false, false, {2, 0, 5}},
      {"a hero leaves the restricted Runes alone",
       cards::fox_caller,
       {3, 2, 2},
       false,
       true,
       {0, 2, 2}},
      {"construct Runes before ordinary ones",
       cards::dusk_ember,
       {5, 4, 2},
       false,
       true,
       {4, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    t.center({c.c});
    fill(t, c.before);
    if (c.nexus) t.constructs(0, {cards::prism_nexus_engine}, {1});
    EXPECT_EQ(buy_or_defeat(t.g, 0, 0), c.bought);
    EXPECT_EQ(t.g.turn_runes, c.after.runes);
    EXPECT_EQ(t.g.cog_runes, c.after.cog);
    EXPECT_EQ(t.g.construct_runes, c.after.construct);
    if (c.bought) {
      EXPECT_EQ(t.board.log, (Lines{"Human acquires " + std::string(card(c.c).name)}));
    } else {
      EXPECT_TRUE(t.board.log.empty());
      // A refused buy takes nothing, and no card reaches the discard pile.
      EXPECT_TRUE(t.g.discard[0].empty());
    }
  }
}

TEST(BuyOrDefeat, MonstersArePaidWithPower) {
  Table t(2);
  t.center({cards::stone_colossus});
  t.g.turn_power = 5;
  t.g.turn_runes = 9;
  // Stone Colossus costs 6 Power: 5 is refused and 7 leaves 1. Runes are never touched, and the
  // monster ends up banished.
  EXPECT_FALSE(buy_or_defeat(t.g, 0, 0));
  EXPECT_TRUE(t.board.log.empty());
  t.g.turn_power = 7;
  EXPECT_TRUE(buy_or_defeat(t.g, 0, 0));
  EXPECT_EQ(t.g.turn_power, 1);
  EXPECT_EQ(t.g.turn_runes, 9);
  EXPECT_EQ(t.board.log, (Lines{"Human defeats Stone Colossus"}));
  EXPECT_EQ(cards_of(t.g.banished), (Cards{cards::stone_colossus}));
}

TEST(BuyOrDefeat, GraveImpStaysOnOfferAndDoesNotWakeGloomfang) {
  Table t(2);
  t.constructs(0, {cards::gloomfang});
  t.g.turn_power = 5;
  // Grave Imp in its stock slot costs 2 Power, so 5 pays for two defeats and refuses a third with
  // 1 left. It stays on offer, is never banished, and never sets monster_defeated, so Gloomfang
  // stays quiet.
  EXPECT_TRUE(buy_or_defeat(t.g, 0, kStockImpSlot));
  EXPECT_TRUE(buy_or_defeat(t.g, 0, kStockImpSlot));
  EXPECT_FALSE(buy_or_defeat(t.g, 0, kStockImpSlot));
  EXPECT_EQ(t.g.turn_power, 1);
  EXPECT_EQ(t.g.center_row[kStockImpSlot], cards::grave_imp);
  EXPECT_TRUE(t.g.banished.empty());
  EXPECT_EQ(t.g.monster_defeated, 0);
  EXPECT_EQ(t.board.log, (Lines{"Human defeats Grave Imp", "Human defeats Grave Imp"}));
  EXPECT_EQ(t.g.honor_points[0], 2) << "its reward, each time";
}

TEST(BuyOrDefeat, TheFirstRealDefeatWakesGloomfangOnce) {
  Table t(2);
  t.constructs(0, {cards::gloomfang})
      .center({cards::goblin_prankster, cards::storm_drake})
      .center_deck({cards::tavrin, cards::tavrin});
  t.g.turn_power = 9;
  // Power 9 covers both monsters. Only the first defeat sets monster_defeated and triggers
  // Gloomfang, whose line is indented under it.
  ASSERT_TRUE(buy_or_defeat(t.g, 0, 0));
  ASSERT_TRUE(buy_or_defeat(t.g, 0, 1));
  EXPECT_EQ(t.g.monster_defeated, 1);
  EXPECT_EQ(t.board.log, (Lines{"Human defeats Goblin Prankster", "  Gloomfang generates 1 Honor.",
                                "Human defeats Storm Drake"}));
  EXPECT_EQ(cards_of(t.g.banished), (Cards{cards::goblin_prankster, cards::storm_drake}));
  EXPECT_EQ(t.g.honor_points[0], 1 + 1 + 3) << "Goblin Prankster, Gloomfang, Storm Drake";
}

// The slot is refilled before the monster's reward runs, so a reward that
// banishes from the center row can hit the new card.
TEST(BuyOrDefeat, TheCenterSlotIsRefilledBeforeTheReward) {
  Table t(2);
  t.g.current_player = kComputer;
  t.center({cards::cinder_sprite}).center_deck({cards::tavrin, cards::fox_caller});
  t.g.turn_power = 3;
  // Cinder Sprite's slot is refilled with Tavrin before its reward runs. The reward then banishes
  // Tavrin, and the slot refills again with Fox Caller. Tavrin is banished ahead of the Sprite, so
  // the defeated monster is banished after its reward.
  ASSERT_TRUE(buy_or_defeat(t.g, kComputer, 0));
  EXPECT_EQ(t.board.log,
            (Lines{"Red defeats Cinder Sprite", "Red banishes Tavrin from the center"}));
  EXPECT_EQ(t.g.center_row[0], cards::fox_caller);
  EXPECT_EQ(cards_of(t.g.banished), (Cards{cards::tavrin, cards::cinder_sprite}));
}

TEST(BuyOrDefeat, StocksRunOut) {
  Table t(2);
  t.g.turn_runes = 20;
  t.g.runeweaver_stock = 2;
  t.g.guard_stock = 1;
  EXPECT_TRUE(buy_or_defeat(t.g, 0, kStockRuneweaverSlot));
  EXPECT_TRUE(buy_or_defeat(t.g, 0, kStockRuneweaverSlot));
  EXPECT_FALSE(buy_or_defeat(t.g, 0, kStockRuneweaverSlot));
  EXPECT_TRUE(buy_or_defeat(t.g, 0, kStockGuardSlot));
  EXPECT_FALSE(buy_or_defeat(t.g, 0, kStockGuardSlot));
  EXPECT_EQ(t.g.runeweaver_stock, 0);
  EXPECT_EQ(t.g.guard_stock, 0);
  // Runeweaver costs 3 and Shield Guard 2, so two Runeweavers and one Guard leave 20-3-3-2 = 12.
  // Each stock count falling to 0 refuses the next buy.
  EXPECT_EQ(t.g.turn_runes, 20 - 3 - 3 - 2);
  EXPECT_EQ(cards_of(t.g.discard[0]),
            (Cards{cards::runeweaver, cards::runeweaver, cards::shield_guard}));
  EXPECT_EQ(t.g.center_row[kStockRuneweaverSlot], cards::runeweaver)
      << "a stock slot never changes";
}

TEST(TakeCard, ToDeckTopPutsTheHeroOnTopAndLowersItsStock) {
  Table t(2);
  t.deck(0, {cards::novice, cards::pikeman});
  // to_deck_top puts the Guard in front of the deck's first card, and lowers the Guard count by
  // one.
  take_card(t.g, 0, kStockGuardSlot, TakeMode::to_deck_top);
  EXPECT_EQ(cards_of(t.g.deck[0]), (Cards{cards::shield_guard, cards::novice, cards::pikeman}));
  EXPECT_EQ(t.g.guard_stock, 28);
  EXPECT_TRUE(t.g.discard[0].empty());
}

TEST(TakeCard, SkyRunnerPutsTheNextCogwrightConstructIntoPlay) {
  Table t(2);
  t.center({cards::oracle_lens, cards::tunnelbot, cards::clockwork_shrine});
  t.constructs(0, {cards::sky_runner}, {1}).deck(0, {cards::novice});
  // courier_pending marks that Sky Runner's effect is waiting. Only a Cogwright construct uses it
  // and clears it.
  t.g.courier_pending = 1;
  take_card(t.g, 0, 0, TakeMode::paid);  // Solmere: to the discard pile, the flag stays
  EXPECT_EQ(cards_of(t.g.discard[0]), (Cards{cards::oracle_lens}));
  EXPECT_EQ(t.g.courier_pending, 1);
  // Tunnelbot goes straight into play rather than to the discard pile. It is flagged used as a
  // passive construct, marks a Cogwright construct as played, and its draw runs.
  take_card(t.g, 0, 1, TakeMode::free);
  EXPECT_EQ(cards_of(t.g.constructs[0]), (Cards{cards::sky_runner, cards::tunnelbot}));
  EXPECT_EQ(t.g.construct_used[0][1], 1) << "a passive construct";
  EXPECT_EQ(t.g.courier_pending, 0);
  EXPECT_EQ(t.g.cog_construct_played, 1);
  take_card(t.g, 0, 2, TakeMode::paid);  // the flag is spent
  EXPECT_EQ(cards_of(t.g.discard[0]), (Cards{cards::oracle_lens, cards::clockwork_shrine}));
  EXPECT_EQ(t.board.log, (Lines{"Human acquires Oracle Lens", "Human acquires Tunnelbot Series 4",
                                "  Sky Runner puts it directly into play.",
                                "  Tunnelbot draws a card.", "Human acquires Clockwork Shrine"}));
}

TEST(TakeCard, ACourierConstructCanBeUsedThatTurn) {
  Table t(2);
  t.center({cards::clockwork_shrine});
  t.g.courier_pending = 1;
  // A Clockwork Shrine brought in by the courier enters with its used flag at 0, so it can be used
  // at once; the passive Tunnelbot above is flagged 1.
  take_card(t.g, 0, 0, TakeMode::paid);
  EXPECT_EQ(cards_of(t.g.constructs[0]), (Cards{cards::clockwork_shrine}));
  EXPECT_EQ(t.g.construct_used[0][0], 0);
}

// What a computer seat's take shows in its activity area: free takes are
// marked, a take onto the deck counts as free.
TEST(TakeCard, ComputerTakesAreShownWithTheirMode) {
  struct Case {
    int slot;
    TakeMode mode;
    bool monster;
    bool marked;
  };
  // Free and to_deck_top takes are marked, and paid takes are not. Monsters appear in ai_defeated,
  // and everything else in ai_bought.
  const Case cases[] = {
      {0, TakeMode::paid, false, false},       {0, TakeMode::free, false, true},
      {0, TakeMode::to_deck_top, false, true}, {1, TakeMode::paid, true, false},
      {1, TakeMode::free, true, true},
  };
  for (const Case& c : cases) {
    // Slot times ten plus the mode number gives each case a distinct trace label.
    SCOPED_TRACE(c.slot * 10 + static_cast<int>(c.mode));
    Table t(2);
    t.center({cards::tavrin, cards::storm_drake});
    t.g.current_player = kComputer;
    take_card(t.g, kComputer, c.slot, c.mode);
    const auto& shown = c.monster ? t.board.ai_defeated : t.board.ai_bought;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].card, c.monster ? cards::storm_drake : cards::tavrin);
    EXPECT_EQ(shown[0].marked, c.marked);
    EXPECT_TRUE((c.monster ? t.board.ai_bought : t.board.ai_defeated).empty());
  }
}

TEST(TakeCard, ThePersonsTakesAreNotShownAsComputerActivity) {
  Table t(2);
  t.center({cards::tavrin, cards::storm_drake});
  take_card(t.g, 0, 0, TakeMode::paid);
  take_card(t.g, 0, 1, TakeMode::paid);
  // Takes by seat 0 never open the computer activity area.
  EXPECT_FALSE(t.board.activity_open);
}

TEST(BanishFromCenter, LogsAndBanishes) {
  Table t(2);
  t.center({cards::fox_caller, cards::tavrin}).center_deck({cards::storm_drake});
  // Tavrin is banished and its slot refills from the center deck.
  banish_from_center(t.g, 0, 1);
  EXPECT_EQ(t.board.log, (Lines{"Human banishes Tavrin from the center"}));
  EXPECT_EQ(cards_of(t.g.banished), (Cards{cards::tavrin}));
  EXPECT_EQ(t.g.center_row[1], cards::storm_drake);
}

// An empty center slot (nothing left to refill it) offers nothing.
TEST(EmptyCenterSlot, CanBeNeitherTakenNorBanished) {
  Table t(2);
  // The center deck still holds Tavrin, yet the empty slot is never refilled by these calls. No
  // pool or pile may change, whether the slot is empty, -1 or the Imp stock slot given to banish.
  t.center({kNoCard}).center_deck({cards::tavrin});
  t.g.turn_runes = 10;
  t.g.turn_power = 10;
  EXPECT_FALSE(buy_or_defeat(t.g, 0, 0));
  take_card(t.g, 0, 0, TakeMode::free);
  take_card(t.g, 0, 0, TakeMode::to_deck_top);
  banish_from_center(t.g, 0, 0);
  EXPECT_FALSE(buy_or_defeat(t.g, 0, -1));
  take_card(t.g, 0, -1, TakeMode::free);
  banish_from_center(t.g, 0, kStockImpSlot);  // only the center row can be banished from
  EXPECT_TRUE(t.board.log.empty());
  EXPECT_TRUE(t.g.banished.empty());
  EXPECT_TRUE(t.g.deck[0].empty());
  EXPECT_TRUE(t.g.discard[0].empty());
  EXPECT_EQ(t.g.center_row[0], kNoCard);
  EXPECT_EQ(cards_of(t.g.center_deck), (Cards{cards::tavrin}));
  EXPECT_EQ(t.g.turn_runes, 10);
  EXPECT_EQ(t.g.turn_power, 10);
}

}  // namespace
}  // namespace zarnith
