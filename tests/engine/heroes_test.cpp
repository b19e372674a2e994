/*
 * Tests what each hero card does when played, either through hero_effect alone or through play(),
 * which puts the card in the current seat's hand and calls play_card. Seat 0 is the person.
 * Effects that need a choice from the person leave a prompt, a Done button and an action mode on
 * the board and wait; answer_question or played_clicked settles them later. Seat 1, set by
 * computer_turn, decides at once from the option in its AiAction record and logs as Red.
 * best_monster_slot and best_hero_slot are tested directly as the computer's picks: each returns a
 * center or stock slot, or -1 for none.
 */
#include "engine/heroes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clicks.h"
#include "engine/play.h"
#include "engine/questions.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// Seat 1. Seat 0 is the person, whose log lines read "Human", while this seat's read "Red".
constexpr int kComputer = 1;

// A computer seat's turn: the hero is played from its hand with an action
// record carrying `option`.
Table& computer_turn(Table& t) {
  // Only the current seat changes. Returning the table lets set-up calls chain, as in
  // computer_turn(t).center(...).
  t.g.current_player = kComputer;
  return t;
}

void play(Table& t, CardId hero, std::int16_t option = 0) {
  const int p = t.g.current_player;
  // The hero goes into the hand first, so play_card finds it there.
  pile_append(t.g.hand[static_cast<std::size_t>(p)], hero);
  if (is_human(t.g, p)) {
    // With no action record, a choice is put to the person on the board.
    play_card(t.g, hero, nullptr);
  } else {
    // option is the third field, the computer's decision. For Cogwright Acolyte, 0 adds Power and
    // 1 a Rune; for Pathfinder Sage it is the slot to banish.
    const AiAction record{ActionKind::play, 0, option};
    play_card(t.g, hero, &record);
  }
}

TEST(HeroEffect, RunesPowerCardsAndHonor) {
  struct Case {
    CardId hero;
    int runes, power, drawn, honor, construct_runes;
  };
  const Case cases[] = {
      {cards::runeweaver, 2, 0, 0, 0, 0},       {cards::pikeman, 0, 1, 0, 0, 0},
      {cards::shield_guard, 0, 2, 0, 0, 0},     {cards::novice, 1, 0, 0, 0, 0},
      {cards::earthspeaker, 3, 0, 0, 0, 0},     {cards::tavrin, 0, 4, 0, 0, 0},
      {cards::fox_caller, 1, 0, 1, 0, 0},       {cards::archon_kaleth, 0, 0, 3, 0, 0},
      {cards::wildroot_acolyte, 1, 0, 0, 1, 0}, {cards::briar_hag, 0, 0, 1, 2, 0},
      {cards::furnace_friar, 2, 0, 0, 0, 1},    {cards::glyph_werebeast, 2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(card(c.hero).name);
    // Four Novices in the deck meet any draw. The hand starts empty, so its size is the count
    // drawn.
    Table t(2);
    t.deck(0, {cards::novice, cards::novice, cards::novice, cards::novice});
    // Called without playing, so no play line is logged.
    hero_effect(t.g, c.hero, nullptr);
    EXPECT_EQ(t.g.turn_runes, c.runes);
    EXPECT_EQ(t.g.turn_power, c.power);
    EXPECT_EQ(t.g.hand[0].size(), c.drawn);
    EXPECT_EQ(t.g.honor_points[0], c.honor);
    // The honor pool starts at 90 here and pays out what the seat gains, so the two always sum to
    // 90.
    EXPECT_EQ(t.g.honor_pool, 90 - c.honor);
    EXPECT_EQ(t.g.construct_runes, c.construct_runes);
  }
}

// Brass Titan always adds 2 Power. Its Honor grows with the constructs in play: 0 for none, 2 for
// the three listed and 4 for the five.
TEST(HeroEffect, BrassTitanCountsTheFactionsOfTheConstructsInPlay) {
  struct Case {
    Cards constructs;
    int honor;
  };
  const Case cases[] = {
      {{}, 0},
      {{cards::oracle_lens, cards::clockwork_shrine, cards::ideal_schematic}, 2},
      {{cards::clockwork_shrine, cards::elderbark_rod, cards::gloomfang, cards::hourglass_of_echoes,
        cards::dusk_ember},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constructs.size());
    Table t(2);
    for (CardId id : c.constructs) pile_append(t.g.constructs[0], id);
    hero_effect(t.g, cards::brass_titan, nullptr);
    EXPECT_EQ(t.g.turn_power, 2);
    EXPECT_EQ(t.g.honor_points[0], c.honor);
  }
}

TEST(BestMonsterSlot, StrongestWithinTheLimitLowerSlotOnATie) {
  struct Case {
    const char* what;
    Cards center;  // slots 0-5
    // limit caps the monster's power and last is the highest slot that may be picked. A result of
    // 8 is the Grave Imp stock slot; -1 means nothing fits.
    int limit, last, expected;
  };
  const CardId none = kNoCard;
  // Stone Colossus fits limit 6 but not 5, so lowering the limit moves the pick to Storm Drake in
  // slot 2. With last 5 the stock slot 8 is out of reach, so nothing is picked.
  const Case cases[] = {
      {"strongest within the limit",
       {cards::wailing_wisp, cards::stone_colossus, cards::storm_drake},
       6,
       8,
       1},
      {"the limit excludes",
       {cards::wailing_wisp, cards::stone_colossus, cards::storm_drake},
       5,
       8,
       2},
      {"a tie goes to the lower slot",
       {cards::wailing_wisp, cards::storm_drake, cards::deep_kraken},
       6,
       8,
       1},
      {"Grave Imp when nothing else fits", {cards::stone_colossus, cards::herald_of_ruin}, 4, 8, 8},
      {"the stock is out of reach of last 5", {cards::stone_colossus}, 4, 5, -1},
      {"heroes and constructs are not monsters", {cards::tavrin, cards::dreadblade}, 99, 5, -1},
      {"empty slots are passed over", {none, none, cards::goblin_prankster, none}, 99, 5, 2},
      {"an empty row", {}, 99, 5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    std::size_t i = 0;
    // Listed cards fill slots from 0 upward.
    for (CardId id : c.center) t.g.center_row[i++] = id;
    EXPECT_EQ(best_monster_slot(t.g, c.limit, c.last), c.expected);
  }
}

TEST(BestHeroSlot, DearestWithinTheLimitSkippingEmptyStocks) {
  struct Case {
    const char* what;
    Cards center;
    // Stock sizes. The Runeweaver stock is chosen as slot 6 and the Shield Guard stock as slot 7.
    int runeweaver_stock, guard_stock;
    int limit, expected;
  };
  const CardId none = kNoCard;
  // At limit 3, the Runeweaver stock beats center heroes that cost less, but it loses a tie to Fox
  // Caller in slot 1. With both stocks at 0, Ilsen Acolyte in slot 0 is taken.
  const Case cases[] = {
      {"Runeweaver from the stock", {cards::ilsen_acolyte, cards::briar_hag}, 30, 29, 3, 6},
      {"a center hero of equal cost wins", {cards::briar_hag, cards::fox_caller}, 30, 29, 3, 1},
      {"empty Runeweaver stock: Shield Guard", {cards::ilsen_acolyte}, 0, 29, 3, 7},
      {"both stocks empty", {cards::ilsen_acolyte, cards::briar_hag}, 0, 0, 3, 0},
      {"nothing within the limit", {cards::briar_hag, cards::dreadblade}, 0, 0, 3, -1},
      {"any cost", {cards::fox_caller, cards::archon_kaleth, cards::maelis}, 30, 29, 99, 1},
      {"monsters and constructs are not heroes",
       {cards::herald_of_ruin, cards::dreadblade},
       0,
       0,
       99,
       -1},
      {"empty slots are passed over",
       {none, none, none, none, none, cards::fox_caller},
       0,
       0,
       99,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    std::size_t i = 0;
    for (CardId id : c.center) t.g.center_row[i++] = id;
    t.g.runeweaver_stock = static_cast<std::int16_t>(c.runeweaver_stock);
    t.g.guard_stock = static_cast<std::int16_t>(c.guard_stock);
    // Passing kStockImpSlot as the last slot keeps both hero stock slots within reach.
    EXPECT_EQ(best_hero_slot(t.g, c.limit, kStockImpSlot), c.expected);
  }
}

// The person's pending choices: prompt, button and mode exactly.
TEST(HeroEffect, HumanChoicesPromptAndWait) {
  struct Case {
    CardId hero;
    const char* prompt;
    bool done_visible;
    const char* done_caption;
    ActionMode mode;
    // Carries the effect's cap into the later pick: 6 and 4 for power, 3 for cost, 99 for any cost
    // and 0 where no cap applies.
    int choice_limit;
  };
  const Case cases[] = {
      {cards::valdren, "Pick a monster with power 6 or less.", false, "", ActionMode::free_monster,
       6},
      {cards::ilsen_warden, "Pick a monster with power 4 or less.", false, "",
       ActionMode::free_monster, 4},
      {cards::grovekeepers, "Pick a Hero costing 3 or less to acquire.", false, "",
       ActionMode::free_hero, 3},
      {cards::maelis, "Pick a Hero to acquire.", false, "", ActionMode::free_hero, 99},
      {cards::archive_keeper, "Pick a card to discard.", false, "", ActionMode::archive_keeper, 0},
      {cards::pathfinder_sage, "Choose a card in the center row to banish.", true,
       "Don't banish anything", ActionMode::banish_center, 0},
      {cards::mirror_dancer, "Choose an action to copy.", false, "", ActionMode::mirror_dancer, 0},
      {cards::judge_of_the_brink, "Choose a card from your hand to banish.", false, "",
       ActionMode::banish_hand, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(card(c.hero).name);
    Table t(2);
    // A card in hand and a center row with a monster and a hero give each choice something to
    // offer.
    t.hand(0, {cards::novice}).center({cards::blightmaw, cards::fox_caller});
    // A Done button is shown first, so each case also tests whether the effect hides it or renames
    // it.
    t.board.show_done_button("Done");
    hero_effect(t.g, c.hero, nullptr);
    EXPECT_EQ(t.board.prompt, c.prompt);
    EXPECT_EQ(t.board.done_visible, c.done_visible);
    if (c.done_visible) {
      EXPECT_EQ(t.board.done_caption, c.done_caption);
    }
    EXPECT_EQ(t.g.action_mode, c.mode);
    EXPECT_EQ(t.g.choice_limit, c.choice_limit);
    EXPECT_EQ(t.board.log, Lines{}) << "the person chooses later";
  }
}

TEST(HeroEffect, HumanChoicesWithAnEmptyHandAskNothing) {
  for (CardId hero : {cards::archive_keeper, cards::judge_of_the_brink}) {
    SCOPED_TRACE(card(hero).name);
    Table t(2);
    // With nothing in hand, Archive Keeper and Judge of the Brink set no mode and show no prompt.
    hero_effect(t.g, hero, nullptr);
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
    EXPECT_FALSE(t.board.prompt_visible);
  }
}

TEST(HeroEffect, ArchiveKeeperWithNothingToDiscardDrawsNothing) {
  Table t(2);
  // There are two Novices to draw, yet the hand ends empty: nothing is drawn, and the usual prompt
  // returns.
  t.deck(0, {cards::novice, cards::novice});
  play(t, cards::archive_keeper);
  EXPECT_TRUE(t.g.hand[0].empty());
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.board.prompt, "Choose a card to play / acquire / defeat");
}

TEST(HeroEffect, JudgeOfTheBrinkDrawsBeforeItAsks) {
  Table t(2);
  t.deck(0, {cards::novice, cards::pikeman});
  play(t, cards::judge_of_the_brink);
  // Both deck cards are in the hand before the banish question is put.
  EXPECT_EQ(cards_of(t.g.hand[0]), (Cards{cards::pikeman, cards::novice}));  // in card order
  EXPECT_EQ(t.g.action_mode, ActionMode::banish_hand);
  EXPECT_EQ(t.board.prompt, "Choose a card from your hand to banish.");
  EXPECT_FALSE(t.board.done_visible);
}

TEST(HeroEffect, HumanOptionalBanishFromHandOrDiscard) {
  struct Case {
    const char* what;
    Cards hand, discard;
    const char* prompt;  // "" none
    bool viewer;
    ActionMode mode;
  };
  // The viewer opens on the discard only when the discard has cards, and only then does the prompt
  // name the discard.
  const Case cases[] = {
      {"a discard pile",
       {},
       {cards::novice},
       "Choose a card from your hand or discard to banish.",
       true,
       ActionMode::banish_hand_or_discard},
      {"a hand only",
       {cards::novice},
       {},
       "Choose a card from your hand to banish.",
       false,
       ActionMode::banish_hand_or_discard},
      {"nothing to banish", {}, {}, "", false, ActionMode::action},
  };
  // Umbrane Acolyte and Wraith must behave alike in every case.
  for (CardId hero : {cards::umbrane_acolyte, cards::wraith}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(card(hero).name) + ": " + c.what);
      Table t(2);
      for (CardId id : c.hand) pile_append(t.g.hand[0], id);
      for (CardId id : c.discard) pile_append(t.g.discard[0], id);
      hero_effect(t.g, hero, nullptr);
      EXPECT_EQ(t.g.action_mode, c.mode);
      EXPECT_EQ(t.board.prompt_visible ? t.board.prompt : "", c.prompt);
      // With nothing to banish nothing is asked, so nothing is offered to
      // decline either: the turn goes on with its own Done.
      const bool asked = c.mode != ActionMode::action;
      EXPECT_EQ(t.board.done_visible, asked);
      EXPECT_EQ(t.board.done_caption, asked ? "Don't banish anything" : "");
      EXPECT_EQ(t.board.viewer_visible, c.viewer);
      if (c.viewer) {
        EXPECT_TRUE(t.board.viewer_shows(PileKind::discard, 0));
        EXPECT_EQ(t.board.viewer_title, "Your Discard Pile");
        EXPECT_EQ(t.board.viewer_cards, c.discard);
      }
      // Asking banishes nothing yet: the discard is as it was.
      EXPECT_EQ(cards_of(t.g.discard[0]), c.discard);
    }
  }
}

TEST(HeroEffect, CogwrightAcolyteChoosesPowerOrRune) {
  struct Case {
    const char* what;
    bool human;
    bool answer;          // the person's
    std::int16_t option;  // the computer's
    int power, runes;
    Lines log;
  };
  // The person's answer comes after the question, and only the play is logged. The computer's
  // option decides at once and logs the gain on an indented line.
  const Case cases[] = {
      {"person says yes", true, true, 0, 1, 0, {"Human plays Cogwright Acolyte"}},
      {"person says no", true, false, 0, 0, 1, {"Human plays Cogwright Acolyte"}},
      {"computer option 0",
       false,
       false,
       0,
       1,
       0,
       {"Red plays Cogwright Acolyte", "  Add 1 Power"}},
      {"computer option 1", false, false, 1, 0, 1, {"Red plays Cogwright Acolyte", "  Add 1 Rune"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    if (!c.human) computer_turn(t);
    play(t, cards::cogwright_acolyte, c.option);
    if (c.human) {
      // The question waits in the state, and nothing is gained until it is answered.
      EXPECT_EQ(pending_question(t.g),
                "Would you like to gain 1 Power? (Choosing 'No' will add 1 Rune)");
      EXPECT_EQ(t.g.turn_power + t.g.turn_runes, 0);
      // Yes gives Power and no gives a Rune. Either way the mode returns to taking actions.
      answer_question(t.g, c.answer);
      EXPECT_EQ(t.g.action_mode, ActionMode::action);
    }
    EXPECT_TRUE(pending_question(t.g).empty());
    EXPECT_EQ(t.g.turn_power, c.power);
    EXPECT_EQ(t.g.turn_runes, c.runes);
    EXPECT_EQ(t.board.log, c.log);
  }
}

TEST(HeroEffect, ComputerFreeDefeatTakesTheStrongestMonsterItMay) {
  struct Case {
    CardId hero;
    Cards center;
    CardId taken;
  };
  // Ilsen Warden's limit of 4 passes over Stone Colossus. For Valdren, neither Herald of Ruin
  // (over 6) nor Tavrin (a hero) fits, so Grave Imp from the stock is defeated.
  const Case cases[] = {
      {cards::valdren,
       {cards::wailing_wisp, cards::stone_colossus, cards::herald_of_ruin},
       cards::stone_colossus},
      {cards::ilsen_warden,
       {cards::wailing_wisp, cards::stone_colossus, cards::flawed_horror},
       cards::flawed_horror},
      {cards::valdren, {cards::herald_of_ruin, cards::tavrin}, cards::grave_imp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(card(c.hero).name);
    Table t(2);
    computer_turn(t);
    std::size_t i = 0;
    for (CardId id : c.center) t.g.center_row[i++] = id;
    play(t, c.hero);
    // log[0] is the play line and log[1] the defeat.
    ASSERT_GE(t.board.log.size(), 2u);
    EXPECT_EQ(t.board.log[1], "Red defeats " + std::string(card(c.taken).name));
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
    EXPECT_EQ(t.g.turn_power, 0) << "a free defeat costs no Power";
  }
}

TEST(HeroEffect, ComputerFreeAcquireTakesTheDearestHeroOntoTheDeck) {
  struct Case {
    const char* what;
    CardId hero;
    int runeweaver_stock;
    CardId taken;
    int runeweaver_after, guard_after;
  };
  // Maelis takes Archon Kaleth from the center and leaves both stocks as they were. Grovekeepers
  // takes from the Runeweaver stock, or from the Shield Guard stock when that is empty, so its 29
  // drops to 28.
  const Case cases[] = {
      {"Grovekeepers: Runeweaver from the stock", cards::grovekeepers, 30, cards::runeweaver, 29,
       29},
      {"Grovekeepers: the Runeweaver stock is empty", cards::grovekeepers, 0, cards::shield_guard,
       0, 28},
      {"Maelis: the dearest of all", cards::maelis, 30, cards::archon_kaleth, 30, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    computer_turn(t)
        .center({cards::ilsen_acolyte, cards::archon_kaleth, cards::briar_hag})
        .deck(kComputer, {cards::novice});
    t.g.runeweaver_stock = static_cast<std::int16_t>(c.runeweaver_stock);
    play(t, c.hero);
    // The taken card goes on top of the deck, above the Novice, not to the discard.
    EXPECT_EQ(cards_of(t.g.deck[kComputer]), (Cards{c.taken, cards::novice}));
    EXPECT_TRUE(t.g.discard[kComputer].empty());
    EXPECT_EQ(t.g.runeweaver_stock, c.runeweaver_after);
    EXPECT_EQ(t.g.guard_stock, c.guard_after);
    EXPECT_EQ(t.board.log[1], "Red acquires " + std::string(card(c.taken).name));
  }
}

TEST(HeroEffect, ComputerPathfinderSageBanishesTheSlotItWasGiven) {
  Table t(2);
  computer_turn(t)
      .center({cards::fox_caller, cards::tavrin, cards::blightmaw})
      .center_deck({cards::earthspeaker});
  // Option 1 names slot 1, Tavrin, and the slot is refilled from the center deck.
  play(t, cards::pathfinder_sage, 1);
  EXPECT_EQ(cards_of(t.g.banished), (Cards{cards::tavrin}));
  EXPECT_EQ(t.g.center_row[1], cards::earthspeaker);
  EXPECT_EQ(t.board.log[1], "Red banishes Tavrin from the center");
}

TEST(HeroEffect, ComputerPathfinderSageOnAnEmptySlotDoesNothing) {
  Table t(2);
  computer_turn(t).center({kNoCard, cards::tavrin});
  // Option 0 names an empty slot, so only the play is logged.
  play(t, cards::pathfinder_sage, 0);
  EXPECT_TRUE(t.g.banished.empty());
  EXPECT_EQ(t.board.log, (Lines{"Red plays Pathfinder Sage"}));
}

TEST(HeroEffect, ComputerBanishesAStarterCardFromItsDiscard) {
  for (CardId hero : {cards::umbrane_acolyte, cards::wraith}) {
    SCOPED_TRACE(card(hero).name);
    Table t(2);
    // Pikeman is banished; Runeweaver ahead of it and Novice stay. The log line is indented under
    // the play.
    computer_turn(t).discard(kComputer, {cards::runeweaver, cards::pikeman, cards::novice});
    play(t, hero);
    EXPECT_EQ(cards_of(t.g.discard[kComputer]), (Cards{cards::runeweaver, cards::novice}));
    EXPECT_EQ(t.board.log[1], "  Red banishes Pikeman from the discard.");
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
  }
}

TEST(HeroEffect, VeskDrawsWithMoreThanOneConstruct) {
  struct Case {
    Cards constructs;
    bool extra;
  };
  const Case cases[] = {
      {{}, false},
      {{cards::dusk_ember}, false},
      {{cards::dusk_ember, cards::oracle_lens}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constructs.size());
    Table t(2);
    for (CardId id : c.constructs) pile_append(t.g.constructs[0], id);
    t.deck(0, {cards::novice});
    hero_effect(t.g, cards::vesk, nullptr);
    // The extra card comes only with two or more constructs; the 2 Power comes every time.
    EXPECT_EQ(t.board.log, c.extra ? Lines{"  An extra card is drawn."} : Lines{});
    EXPECT_EQ(t.g.hand[0].size(), c.extra ? 1 : 0);
    EXPECT_EQ(t.g.turn_power, 2);
  }
}

TEST(PlayedClicked, MirrorDancerCopiesAnotherPlayableHero) {
  Table t(2);
  t.played(0, {cards::mirror_dancer, cards::fox_caller, cards::glyph_werebeast, cards::vesk});
  t.g.action_mode = ActionMode::mirror_dancer;
  // With this flag set, the copied Glyph Werebeast adds 2 Power as well as 2 Runes, whereas
  // hero_effect alone gave it Runes only.
  t.g.wildroot_hero_played = 1;
  // Copying a Mirror Dancer and clicking an empty position are both refused, and the choice stays
  // open.
  played_clicked(t.g, 0);  // another Mirror Dancer
  played_clicked(t.g, 9);  // nothing there
  EXPECT_EQ(t.g.action_mode, ActionMode::mirror_dancer);
  EXPECT_TRUE(t.board.log.empty());
  played_clicked(t.g, 2);
  EXPECT_EQ(t.board.log, (Lines{"Human copies Glyph Werebeast"}));
  EXPECT_EQ(t.g.turn_runes, 2);
  EXPECT_EQ(t.g.turn_power, 2);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  // Copying moves no card: the played pile is unchanged.
  EXPECT_EQ(cards_of(t.g.played[0]),
            (Cards{cards::mirror_dancer, cards::fox_caller, cards::glyph_werebeast, cards::vesk}));
  // With the mode back to action, clicking Vesk copies nothing.
  played_clicked(t.g, 3);  // the choice is over
  EXPECT_EQ(t.g.turn_power, 2);
}

TEST(PlayedClicked, ACopiedHeroMayAskItsOwnQuestion) {
  Table t(2);
  t.played(0, {cards::valdren});
  t.g.action_mode = ActionMode::mirror_dancer;
  // The copy runs Valdren's own effect, so a new choice follows the first.
  played_clicked(t.g, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::free_monster);
  EXPECT_EQ(t.board.prompt, "Pick a monster with power 6 or less.");
}

TEST(PlayedClicked, AGrovekeepersWithNothingToTakeCannotBeCopied) {
  Table t(2);
  t.played(0, {cards::grovekeepers});
  t.g.runeweaver_stock = 0;
  t.g.guard_stock = 0;
  t.g.action_mode = ActionMode::mirror_dancer;
  // With both stocks at 0, the copy is refused and the choice stays open.
  played_clicked(t.g, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::mirror_dancer);
  EXPECT_TRUE(t.board.log.empty());
}

TEST(PlayedClicked, OutsideTheMirrorDancerChoiceNothingHappens) {
  Table t(2);
  t.played(0, {cards::archon_kaleth});
  // Outside the choice, clicking a played card does nothing.
  played_clicked(t.g, 0);
  EXPECT_TRUE(t.board.log.empty());
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

}  // namespace
}  // namespace zarnith
