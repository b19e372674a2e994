/*
 * Tests the rewards given when a monster is defeated, by calling monster_reward on a test Table
 * whose board records log lines, prompts and buttons. Computer seats settle any loss of hand cards
 * or constructs at once. When another seat took the monster, the person at seat 0 is asked
 * instead, through an action mode and a prompt. Later tests answer those prompts with
 * construct_clicked and check that the paused computer turn then runs to its end. A fresh Table's
 * Honor pool holds 90, and each reward draws its Honor from that pool.
 */
#include "engine/monsters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/clicks.h"
#include "engine/display.h"
#include "engine/turn.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// The first prompt is shown by rewards that make the person give up a construct; the second by
// rewards that let him banish from the center row.
constexpr std::string_view kGiveUpPrompt = "Choose a construct to put into your discard pile.";
constexpr std::string_view kCenterBanishPrompt = "Choose a card from the center row to banish.";

// The reward of `monster` to `seat`, who defeated it on his own turn.
void defeat(Table& t, int seat, CardId monster) {
  // The seat is made the current player so the reward runs as it would on that seat's own turn.
  t.g.current_player = static_cast<std::int16_t>(seat);
  monster_reward(t.g, seat, monster);
}

// Turns a seat's construct pile into a vector so whole piles can be compared with EXPECT_EQ.
Cards constructs_of(const Table& t, int seat) {
  return cards_of(t.g.constructs[static_cast<std::size_t>(seat)]);
}

// --- what every monster gives

TEST(MonsterReward, GivesTheRunesHonorAndCardsOfTheCard) {
  struct Case {
    CardId monster;
    int runes, honor, draws;
  };
  // Each case gives the Runes, Honor and draws one monster grants. Stone Colossus, for example,
  // should leave 5 Honor, a pool of 85 and two cards in hand.
  const Case cases[] = {
      {cards::grave_imp, 0, 1, 0},      {cards::storm_drake, 3, 3, 0},
      {cards::wailing_wisp, 0, 1, 1},   {cards::goblin_prankster, 1, 1, 0},
      {cards::stone_colossus, 0, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(card(c.monster).name);
    Table t(2);
    // Three cards in the deck cover the largest draw in the table, which is two.
    t.deck(0, {cards::vesk, cards::tavrin, cards::novice});
    // Starting from 1 Rune shows that the reward adds to the turn's Runes rather than replacing
    // them: Storm Drake leaves 4.
    t.g.turn_runes = 1;
    defeat(t, 0, c.monster);
    // The Runes join those of the turn, so they can be spent the same turn.
    EXPECT_EQ(t.g.turn_runes, 1 + c.runes);
    EXPECT_EQ(t.g.honor_points[0], c.honor);
    EXPECT_EQ(t.g.honor_pool, 90 - c.honor);
    EXPECT_EQ(t.g.hand[0].size(), c.draws);
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
    // These plain rewards write nothing to the log.
    EXPECT_TRUE(t.board.log.empty());
  }
}

// --- Blightmaw

TEST(Blightmaw, StealsFromEveryOtherHandSkippingEmptyOnes) {
  // Seat 2 has an empty hand, so it is passed over and only seats 0 and 3 lose a card.
  Table t(4);
  t.hand(0, {cards::novice}).hand(1, {cards::pikeman}).hand(3, {cards::tavrin});
  defeat(t, 1, cards::blightmaw);

  // Red is seat 1, the thief; each steal gets its own log line, in seat order.
  EXPECT_EQ(t.board.log, (Lines{"Red steals Novice from Human", "Red steals Tavrin from Green"}));
  // Stolen cards go to the back of the thief's hand, in seat order.
  EXPECT_EQ(cards_of(t.g.hand[1]), (Cards{cards::pikeman, cards::novice, cards::tavrin}));
  EXPECT_TRUE(t.g.hand[0].empty());
  EXPECT_TRUE(t.g.hand[2].empty());
  EXPECT_TRUE(t.g.hand[3].empty());
  EXPECT_EQ(t.g.honor_points[1], 3);
}

TEST(Blightmaw, TakesOneRandomCardAndThePersonDecidesNothing) {
  // Twenty seeds vary the random pick. With each seed exactly one card must move, and the victim's
  // other cards must keep their order.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Table t(2, seed);
    t.hand(1, {cards::vesk, cards::tavrin, cards::fiendbane, cards::novice});
    const Cards victim = cards_of(t.g.hand[1]);
    defeat(t, 0, cards::blightmaw);

    ASSERT_EQ(t.g.hand[0].size(), 1);
    const CardId stolen = t.g.hand[0][0];
    Cards left = victim;
    // Removing the stolen card from a copy of the victim's hand gives the cards he must still
    // hold.
    left.erase(std::find(left.begin(), left.end(), stolen));
    EXPECT_EQ(cards_of(t.g.hand[1]), left);
    EXPECT_EQ(t.board.log, Lines{"Human steals " + std::string(card(stolen).name) + " from Red"});
    // The person at seat 0 took the monster, so no mode is entered and nothing is asked of anyone.
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
  }
}

// --- giving up constructs

TEST(OpponentDiscardsConstruct, GivesUpTheCheapestTheFirstAmongEquals) {
  struct Case {
    const char* what;
    std::initializer_list<CardId> built;
    CardId given_up;
    Cards kept;
  };
  // Dusk Ember is the cheapest of the first three, so it goes. Among equal costs the one earlier
  // in the pile goes, and a lone construct goes whatever its cost.
  const Case cases[] = {
      {"cheapest in the middle",
       {cards::dreadblade, cards::dusk_ember, cards::oracle_lens},
       cards::dusk_ember,
       {cards::dreadblade, cards::oracle_lens}},
      {"equal costs",
       {cards::gloomfang, cards::clockwork_shrine, cards::thistlebloom},
       cards::gloomfang,
       {cards::clockwork_shrine, cards::thistlebloom}},
      {"a single one", {cards::prism_lance}, cards::prism_lance, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    // The Novice already in the discard pile shows that the given-up construct is appended behind
    // it.
    t.constructs(1, c.built).discard(1, {cards::novice});
    opponent_discards_construct(t.g, 1);
    EXPECT_EQ(constructs_of(t, 1), c.kept);
    EXPECT_EQ(cards_of(t.g.discard[1]), (Cards{cards::novice, c.given_up}));
    EXPECT_EQ(t.board.log, Lines{"Red puts " + std::string(card(c.given_up).name) +
                                 " into their discard pile."});
  }
}

TEST(DeepKraken, ComputerOpponentsKeepTheirDearestAndItsUsedState) {
  Table t(3);
  // Seat 1's Oracle Lens is used up this turn; it keeps that when it moves.
  t.constructs(1, {cards::dusk_ember, cards::oracle_lens, cards::sky_runner}, {0, 1, 0});
  t.constructs(2, {cards::dreadblade});
  t.constructs(0, {cards::dusk_ember, cards::gloomfang, cards::dreadblade});
  // The person takes the kraken. Seat 1 keeps only its dearest construct and discards the rest in
  // pile order; seat 2 has just one, so it loses nothing.
  defeat(t, 0, cards::deep_kraken);

  EXPECT_EQ(constructs_of(t, 1), Cards{cards::oracle_lens});
  // The Lens has moved from index 1 to index 0, and its used flag has moved with it.
  EXPECT_EQ(t.g.construct_used[1][0], 1);
  EXPECT_EQ(cards_of(t.g.discard[1]), (Cards{cards::dusk_ember, cards::sky_runner}));
  EXPECT_EQ(constructs_of(t, 2), Cards{cards::dreadblade});
  // The person took the monster: his own constructs are safe and he is asked nothing.
  EXPECT_EQ(constructs_of(t, 0).size(), 3u);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_FALSE(t.board.prompt_visible);
  EXPECT_EQ(t.g.honor_points[0], 5);
}

// Who has to give up what, by who took the monster and how many constructs
// seat 0 holds.
TEST(ConstructLosses, AskThePersonOnlyWhenAnotherSeatTookTheMonster) {
  struct Case {
    const char* what;
    CardId monster;
    bool person_at_seat_0;
    int defeater;
    std::initializer_list<CardId> seat0;
    bool simulating;
    ActionMode mode;
    // How many constructs seat 0 still holds right after the reward, before anyone has clicked.
    int seat0_left;
  };
  const auto kraken = cards::deep_kraken;
  const auto spinner = cards::acid_spinner;
  const auto a = cards::dusk_ember, b = cards::gloomfang, c = cards::dreadblade;
  // With one construct there is nothing to give up. With two, the person is asked and keeps both
  // until he clicks. In a search the mode is still set but no prompt is shown. When seat 0 is a
  // computer, it drops to one at once. Spinner asks only when seat 0 has a construct and did not
  // defeat the monster itself.
  const Case cases[] = {
      {"kraken, one construct", kraken, true, 1, {a}, false, ActionMode::action, 1},
      {"kraken, two constructs", kraken, true, 1, {a, b}, false, ActionMode::deep_kraken, 2},
      {"kraken, during a search", kraken, true, 1, {a, b, c}, true, ActionMode::deep_kraken, 3},
      {"kraken, no person", kraken, false, 1, {a, b, c}, false, ActionMode::action, 1},
      {"spinner, no constructs", spinner, true, 1, {}, false, ActionMode::action, 0},
      {"spinner, one construct", spinner, true, 1, {a}, false, ActionMode::acid_spinner, 1},
      {"spinner, the person's own", spinner, true, 0, {a, b}, false, ActionMode::action, 2},
      {"spinner, no person", spinner, false, 1, {a, b}, false, ActionMode::action, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Table t(2);
    // computers_only makes seat 0 a computer seat as well, so it chooses for itself like the
    // others.
    if (!k.person_at_seat_0) t.computers_only();
    t.constructs(0, k.seat0);
    t.g.simulating = k.simulating ? 1 : 0;
    defeat(t, k.defeater, k.monster);
    EXPECT_EQ(t.g.action_mode, k.mode);
    EXPECT_EQ(t.g.constructs[0].size(), k.seat0_left);
    // A prompt is expected exactly when the reward left a choosing mode outside a search.
    const bool asked = k.mode != ActionMode::action && !k.simulating;
    EXPECT_EQ(t.board.prompt_visible, asked);
    if (asked) {
      EXPECT_EQ(t.board.prompt, kGiveUpPrompt);
    }
  }
}

TEST(DeepKraken, ComputerTurnWaitsUntilThePersonIsDownToOneConstruct) {
  Table t(3);
  t.constructs(0, {cards::dusk_ember, cards::gloomfang, cards::dreadblade}, {0, 1, 0});
  t.constructs(2, {cards::sky_runner, cards::clockwork_shrine});
  // Computer seat 1 takes the kraken: seat 2 gives up Sky Runner at once, and the person at seat 0
  // with three constructs must choose.
  defeat(t, 1, cards::deep_kraken);
  ASSERT_EQ(t.g.action_mode, ActionMode::deep_kraken);
  EXPECT_EQ(constructs_of(t, 2), Cards{cards::clockwork_shrine});
  EXPECT_TRUE(t.board.prompt_visible);
  EXPECT_EQ(t.board.prompt, "Choose a construct to put into your discard pile.");

  // While the choice is open the computer seat does not act.
  start_turn(t.g);
  EXPECT_EQ(t.g.action_mode, ActionMode::deep_kraken);

  // Giving up Gloomfang at index 1 leaves two constructs, so the choice stays open. Dreadblade's
  // flag of 0 shifts down to index 1 with it.
  construct_clicked(t.g, 1);
  EXPECT_EQ(t.g.action_mode, ActionMode::deep_kraken);
  EXPECT_TRUE(t.board.prompt_visible);
  EXPECT_EQ(constructs_of(t, 0), (Cards{cards::dusk_ember, cards::dreadblade}));
  EXPECT_EQ(t.g.construct_used[0][1], 0);

  // Giving up Dusk Ember leaves a single construct, which ends the kraken's demand.
  construct_clicked(t.g, 0);
  EXPECT_EQ(constructs_of(t, 0), Cards{cards::dreadblade});
  EXPECT_EQ(cards_of(t.g.discard[0]), (Cards{cards::gloomfang, cards::dusk_ember}));
  EXPECT_EQ(t.board.log.back(), "Human puts Dusk Ember into their discard pile.");
  // The computer seat's turn went on to its end, and the answered prompt
  // went with the choice.
  EXPECT_EQ(t.g.current_player, 1);
  // Seat 1 is still the current player, and its turn has ended in the waiting mode.
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_FALSE(t.board.prompt_visible);
}

TEST(AcidSpinner, EachComputerOpponentWithConstructsGivesUpOne) {
  Table t(4);
  t.constructs(1, {cards::dreadblade, cards::dusk_ember});
  t.constructs(3, {cards::oracle_lens});
  // Seat 2 takes the spinner: Red and Green each give up their cheaper construct, in seat order.
  // Seat 0 has none to lose.
  defeat(t, 2, cards::acid_spinner);
  EXPECT_EQ(constructs_of(t, 1), Cards{cards::dreadblade});
  EXPECT_TRUE(constructs_of(t, 3).empty());
  EXPECT_EQ(t.board.log, (Lines{"Red puts Dusk Ember into their discard pile.",
                                "Green puts Oracle Lens into their discard pile."}));
  // The person has no constructs: no prompt, and the turn goes on.
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

TEST(AcidSpinner, OneClickOfThePersonLetsTheComputerTurnGoOn) {
  Table t(2);
  t.constructs(0, {cards::dusk_ember, cards::gloomfang});
  // Unlike the kraken, the spinner takes only one construct, so a single click settles it even
  // with two on the table.
  defeat(t, 1, cards::acid_spinner);
  ASSERT_EQ(t.g.action_mode, ActionMode::acid_spinner);
  EXPECT_TRUE(t.board.prompt_visible);
  construct_clicked(t.g, 1);
  EXPECT_EQ(constructs_of(t, 0), Cards{cards::dusk_ember});
  EXPECT_EQ(cards_of(t.g.discard[0]), Cards{cards::gloomfang});
  EXPECT_EQ(t.g.action_mode, ActionMode::waiting);
  EXPECT_FALSE(t.board.prompt_visible);
}

// --- the banishing rewards

TEST(FlawedHorror, ThePersonFirstPicksFromHisDiscardPile) {
  Table t(2);
  t.discard(0, {cards::novice, cards::pikeman});
  // The person takes Flawed Horror with cards in his discard pile, so the viewer opens on that
  // pile and the done button lets him pass.
  defeat(t, 0, cards::flawed_horror);
  EXPECT_EQ(t.g.action_mode, ActionMode::flawed_horror);
  EXPECT_EQ(t.board.prompt, "Choose a card from your discard to banish.");
  EXPECT_TRUE(t.board.viewer_shows(PileKind::discard, 0));
  EXPECT_EQ(t.board.viewer_title, "Your Discard Pile");
  EXPECT_EQ(t.board.viewer_cards, (Cards{cards::novice, cards::pikeman}));
  EXPECT_TRUE(t.board.done_visible);
  EXPECT_EQ(t.board.done_caption, "Don't banish anything");
  // Flawed Horror grants 4 Honor whatever is banished.
  EXPECT_EQ(t.g.honor_points[0], 4);
}

TEST(FlawedHorror, AnEmptyDiscardPileGoesStraightToTheCenterBanish) {
  Table t(2);
  // With an empty discard pile there is nothing to pick there, so the reward moves straight to the
  // center row.
  defeat(t, 0, cards::flawed_horror);
  EXPECT_EQ(t.g.action_mode, ActionMode::banish_center);
  EXPECT_EQ(t.board.prompt, kCenterBanishPrompt);
  EXPECT_EQ(t.board.done_caption, "Don't banish anything");
  EXPECT_FALSE(t.board.viewer_visible);
}

TEST(FlawedHorror, AComputerBanishesFromTheCenterThenFromItsDiscardPile) {
  Table t(2);
  t.center({cards::blightmaw, cards::fiendbane}).center_deck({cards::vesk});
  t.discard(1, {cards::runeweaver, cards::novice});
  // A computer banishes the center card first, then a card from its own discard pile. The second
  // log line is indented under the first.
  defeat(t, 1, cards::flawed_horror);
  // Red cannot defeat Blightmaw this turn, so it leaves the row.
  EXPECT_EQ(t.board.log, (Lines{"Red banishes Blightmaw from the center",
                                "  Red banishes Novice from the discard."}));
  // The banished center slot is refilled from the center deck.
  EXPECT_EQ(t.g.center_row[0], cards::vesk);
  // Novice is banished, and Runeweaver is kept.
  EXPECT_EQ(cards_of(t.g.discard[1]), Cards{cards::runeweaver});
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

TEST(CinderSprite, OffersThePersonTheCenterBanishAndLetsAComputerChoose) {
  Table person(2);
  // The person is given the choice and may decline it through the button.
  defeat(person, 0, cards::cinder_sprite);
  EXPECT_EQ(person.g.action_mode, ActionMode::banish_center);
  EXPECT_EQ(person.board.prompt, kCenterBanishPrompt);
  EXPECT_TRUE(person.board.done_visible);
  EXPECT_EQ(person.board.done_caption, "Don't banish anything");

  Table computer(2);
  computer.center({cards::blightmaw}).center_deck({cards::vesk});
  // A computer banishes Blightmaw at once, and the slot refills with Vesk.
  defeat(computer, 1, cards::cinder_sprite);
  EXPECT_EQ(computer.g.action_mode, ActionMode::action);
  EXPECT_EQ(computer.g.center_row[0], cards::vesk);
  EXPECT_FALSE(computer.board.prompt_visible);
}

// --- Herald of Ruin

TEST(HeraldOfRuin, ThePersonMustPickACenterRowCard) {
  Table t(2);
  t.center({cards::tavrin});
  // The button is set beforehand, so the test can check that the reward leaves it untouched.
  show_done_button(t.g, "Done");
  defeat(t, 0, cards::herald_of_ruin);
  EXPECT_EQ(t.g.action_mode, ActionMode::herald_of_ruin);
  EXPECT_EQ(t.board.prompt, "Choose a card from the center row to defeat or acquire.");
  // The button is left as it was; it does nothing in this choice.
  EXPECT_TRUE(t.board.done_visible);
  EXPECT_EQ(t.board.done_caption, "Done");
}

TEST(HeraldOfRuin, WithNothingInTheCenterRowThePersonIsNotAskedForTheImpossible) {
  Table t(2);
  // With an empty center row no mode is entered, and the 4 Honor is still paid.
  defeat(t, 0, cards::herald_of_ruin);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_FALSE(t.board.prompt_visible);
  EXPECT_EQ(t.g.honor_points[0], 4);
}

TEST(HeraldOfRuin, AComputerTakesTheMostValuableTargetForFree) {
  Table t(2);
  t.center({cards::wailing_wisp, cards::tavrin}).center_deck({cards::vesk});
  // Red takes Tavrin over Wailing Wisp, without paying. The turn's Runes stay at 0, Tavrin goes to
  // the discard pile, and slot 1 refills with Vesk.
  defeat(t, 1, cards::herald_of_ruin);
  EXPECT_EQ(cards_of(t.g.discard[1]), Cards{cards::tavrin});
  EXPECT_EQ(t.g.center_row[1], cards::vesk);
  EXPECT_EQ(t.g.turn_runes, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

TEST(HeraldOfRuin, AComputerFacingNoHeroOrMonsterTakesNothingAndGoesOn) {
  Table t(2);
  // Only constructs and an empty slot are on offer, so there is neither a hero nor a monster to
  // take.
  t.center({cards::dusk_ember, kNoCard, cards::oracle_lens});
  defeat(t, 1, cards::herald_of_ruin);
  EXPECT_EQ(t.g.center_row[0], cards::dusk_ember);
  EXPECT_EQ(t.g.center_row[2], cards::oracle_lens);
  EXPECT_TRUE(t.g.discard[1].empty());
  EXPECT_TRUE(t.g.constructs[1].empty());
  EXPECT_EQ(t.g.honor_points[1], 4);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

}  // namespace
}  // namespace zarnith
