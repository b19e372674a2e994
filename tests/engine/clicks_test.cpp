/*
 * Drives the person's clicks and autoplay through a Table whose board records the log, prompt,
 * Done button and viewer. Each test lays out a fixed turn, sets an ActionMode, calls hand_clicked,
 * center_clicked, construct_clicked or viewer_clicked, and checks piles, counters and board text.
 * For clicks that must do nothing, picture_of snapshots every pile, counter and board field before
 * and after, and acts() lists the modes in which each zone may respond. Further tests check which
 * recorded action done_action, continue_action and clicked_action return, and the order in which
 * autoplay plays and uses cards.
 */
#include "engine/clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/prompt_words.h"
#include "engine/turn.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// The prompt the board must show once a choice has put the game into banish_center mode.
constexpr std::string_view kCenterBanishPrompt = "Choose a card from the center row to banish.";

enum class Zone { hand, center, construct, viewer };
// Listed so the tests can loop over every zone that takes a click.
constexpr Zone kZones[] = {Zone::hand, Zone::center, Zone::construct, Zone::viewer};

// Used only for failure messages; the trailing empty string is reached only for a value outside
// the four zones.
const char* zone_name(Zone z) {
  switch (z) {
    case Zone::hand:
      return "hand";
    case Zone::center:
      return "center";
    case Zone::construct:
      return "construct";
    case Zone::viewer:
      return "viewer";
  }
  return "";
}

// The position is passed on unchecked so tests can click before the first slot or past the last.
void click(Game& g, Zone zone, int position) {
  switch (zone) {
    case Zone::hand:
      hand_clicked(g, position);
      break;
    case Zone::center:
      center_clicked(g, position);
      break;
    case Zone::construct:
      construct_clicked(g, position);
      break;
    case Zone::viewer:
      viewer_clicked(g, position);
      break;
  }
}

// The tests loop over every integer below kActionModeCount and cast each one to a mode with this.
ActionMode mode_at(int i) { return static_cast<ActionMode>(i); }

// The person's turn with something to click everywhere: two hand cards, two
// constructs, a monster and a hero in the center row, plenty of Runes and
// Power, and the viewer open on his discard pile.
void lay_out(Table& t) {
  // The deck's first two cards are what Archive Keeper draws in its test, and index 0 is where a
  // free hero lands.
  t.hand(0, {cards::novice, cards::pikeman})
      .deck(0, {cards::vesk, cards::tavrin, cards::fiendbane});
  // The discard pile holds one card, so the viewer has a card at position 0 only; both constructs
  // start unused.
  t.discard(0, {cards::runeweaver}).constructs(0, {cards::dusk_ember, cards::dreadblade});
  // Only center slots 0 and 1 are filled and slot 2 stays empty; the center deck supplies the
  // refills after a card leaves the row.
  t.center({cards::wailing_wisp, cards::fiendbane}).center_deck({cards::briar_hag, cards::maelis});
  // Ten Runes and ten Power pay for any one purchase here, and a choice limit of 99 lets the
  // free-choice modes accept any card unless a test lowers it.
  t.g.turn_runes = 10;
  t.g.turn_power = 10;
  t.g.choice_limit = 99;
  // The viewer modes act only while it shows the person's own discard pile, so it is opened here.
  load_pictures(t.g, PileKind::discard, 0, "Your Discard Pile");
  // Showing Done first lets tests see the caption change and come back.
  show_done_button(t.g, "Done");
}

// Everything a click could change.
struct Picture {
  // For each seat in turn the hand, deck, discard, played and construct piles, then the banished
  // pile and the center deck.
  std::vector<Cards> piles;
  // The center row slots, seat 0's construct-used flags, then the turn counters and the action
  // mode.
  std::vector<int> values;
  Lines log;
  std::string prompt, done_caption;
  bool prompt_visible, done_visible, viewer_visible;
  // The defaulted comparison lets EXPECT_EQ compare every field of two snapshots at once.
  friend bool operator==(const Picture&, const Picture&) = default;
};

Picture picture_of(const Table& t) {
  const Game& g = t.g;
  Picture p{};
  for (const PlayerPile* pile : {&g.hand, &g.deck, &g.discard, &g.played, &g.constructs}) {
    for (int s = 0; s < g.player_count; ++s) p.piles.push_back(cards_of((*pile)[s]));
  }
  p.piles.push_back(cards_of(g.banished));
  p.piles.push_back(cards_of(g.center_deck));
  p.values.assign(g.center_row.begin(), g.center_row.end());
  // Only seat 0's construct flags are kept, since only the person's constructs take clicks here.
  for (int i = 0; i < g.constructs[0].size(); ++i) p.values.push_back(g.construct_used[0][i]);
  for (int v : std::initializer_list<int>{g.turn_runes, g.turn_power, g.cog_runes,
                                          g.courier_pending, g.extra_turns, g.runeweaver_stock,
                                          g.guard_stock, g.honor_points[0], g.current_player,
                                          static_cast<int>(g.action_mode)}) {
    p.values.push_back(v);
  }
  p.log = t.board.log;
  p.prompt = t.board.prompt;
  p.done_caption = t.board.done_caption;
  p.prompt_visible = t.board.prompt_visible;
  p.done_visible = t.board.done_visible;
  p.viewer_visible = t.board.viewer_visible;
  return p;
}

// The modes in which a zone's click does something on the person's turn.
bool acts(ActionMode m, Zone z) {
  using enum ActionMode;
  // Any mode missing from a zone's list is expected to leave everything unchanged when that zone
  // is clicked. The viewer responds only in the two modes that banish from the discard pile.
  switch (z) {
    case Zone::hand:
      return m == action || m == archive_keeper || m == banish_hand || m == banish_hand_or_discard;
    case Zone::center:
      return m == action || m == free_monster || m == free_hero || m == banish_center ||
             m == herald_of_ruin;
    case Zone::construct:
      return m == action || m == deep_kraken || m == acid_spinner;
    case Zone::viewer:
      return m == flawed_horror || m == banish_hand_or_discard;
  }
  return false;
}

void expect_click_changes_nothing(Table& t, Zone zone, int position) {
  // The snapshot is taken before the click so that any change at all, even to board text, fails
  // the test.
  const Picture before = picture_of(t);
  click(t.g, zone, position);
  EXPECT_EQ(picture_of(t), before) << zone_name(zone) << " click at " << position;
}

// --- clicks that must do nothing

TEST(Clicks, DoNothingInModesThatDoNotExpectThem) {
  // Each mode and zone pair gets a fresh table, and position 0 holds a card in every zone, so a
  // no-op comes from the mode and not from an empty slot.
  for (int i = 0; i < kActionModeCount; ++i) {
    SCOPED_TRACE(mode_name(mode_at(i)));
    for (Zone zone : kZones) {
      if (acts(mode_at(i), zone)) continue;
      Table t(2);
      lay_out(t);
      t.g.action_mode = mode_at(i);
      expect_click_changes_nothing(t, zone, 0);
    }
  }
}

// Seat 1 is given a hand card and a construct so that a click at 0 would have something to act on
// if seat turns were ignored.
TEST(Clicks, DoNothingOnAComputerSeatsTurn) {
  Table t(2);
  lay_out(t);
  t.g.current_player = 1;
  t.hand(1, {cards::novice}).constructs(1, {cards::dreadblade});
  for (Zone zone : kZones) expect_click_changes_nothing(t, zone, 0);
  const Picture before = picture_of(t);
  // Autoplay also leaves a computer seat's turn untouched.
  autoplay(t.g);
  EXPECT_EQ(picture_of(t), before);
}

// What a record keeps of an input: the action it takes now, or none where it
// does nothing. Done ends only the person's own turn and declines only a
// choice that may be declined; Continue goes on only after a finished turn,
// in a game without a person too.
TEST(Clicks, EachInputTakesTheActionARecordKeeps) {
  using T = ActionType;
  struct Case {
    const char* what;
    ActionMode mode;
    int current;
    bool person;
    // Expected action types for Done, Continue and a click on hand card 0; an empty optional means
    // the input takes no action.
    std::optional<T> done, go_on, hand;
  };
  const Case cases[] = {
      {"the person's turn", ActionMode::action, 0, true, T::end_turn, {}, T::play},
      {"a computer seat's turn", ActionMode::action, 1, true, {}, {}, {}},
      {"a finished computer turn", ActionMode::waiting, 1, true, {}, T::go_on, {}},
      {"an optional banish", ActionMode::banish_center, 0, true, T::decline, {}, {}},
      {"a banish from the hand", ActionMode::banish_hand, 0, true, {}, {}, T::banish_hand},
      {"a banish from the discard pile", ActionMode::flawed_horror, 1, true, T::decline, {}, {}},
      {"the game over", ActionMode::review, 0, true, {}, {}, {}},
      {"a game without a person", ActionMode::waiting, 1, false, {}, T::go_on, {}},
      {"a computer's turn without a person", ActionMode::action, 1, false, {}, {}, {}},
  };
  // Reduces an optional Action to its type, or to none, so it compares directly with the expected
  // column.
  const auto type = [](const std::optional<Action>& a) {
    return a ? std::optional<T>(a->type) : std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    lay_out(t);
    // Without this, seat 0 is the person.
    if (!c.person) t.computers_only();
    t.g.action_mode = c.mode;
    t.g.current_player = static_cast<std::int16_t>(c.current);
    EXPECT_EQ(type(done_action(t.g)), c.done);
    EXPECT_EQ(type(continue_action(t.g)), c.go_on);
    EXPECT_EQ(type(clicked_action(t.g, ClickZone::hand, 0)), c.hand);
    // Past the hand's end a click takes nothing, in any mode.
    EXPECT_EQ(clicked_action(t.g, ClickZone::hand, 99), std::nullopt);
  }
}

// With no person at the table, no click in any zone or mode changes anything.
TEST(Clicks, DoNothingInAGameWithoutAPerson) {
  for (int i = 0; i < kActionModeCount; ++i) {
    SCOPED_TRACE(mode_name(mode_at(i)));
    Table t(2);
    lay_out(t);
    t.computers_only();
    t.g.action_mode = mode_at(i);
    for (Zone zone : kZones) expect_click_changes_nothing(t, zone, 0);
  }
}

TEST(Clicks, OutsideThePilesOrOnAnEmptySlotDoNothingInAnyMode) {
  for (int i = 0; i < kActionModeCount; ++i) {
    SCOPED_TRACE(mode_name(mode_at(i)));
    Table t(2);
    lay_out(t);
    t.g.action_mode = mode_at(i);
    // Slot 2 of the center row is empty: nothing was left to refill it with.
    ASSERT_EQ(t.g.center_row[2], kNoCard);
    // Slot 2 is the empty one and -1 lies before the row; 9 and 10 are checked in every mode as
    // well.
    for (int slot : {-1, 2, 9, 10}) expect_click_changes_nothing(t, Zone::center, slot);
    // The hand has two cards, so 2 and 99 lie past its end.
    for (int pos : {-1, 2, 99}) expect_click_changes_nothing(t, Zone::hand, pos);
    // Two constructs are in play, so 2 lies past them.
    for (int pos : {-1, 2}) expect_click_changes_nothing(t, Zone::construct, pos);
    // The viewer shows the single discard card, so 1 and 42 lie past it.
    for (int pos : {-1, 1, 42}) expect_click_changes_nothing(t, Zone::viewer, pos);
  }
}

TEST(Clicks, AnEmptyStockCannotBeTakenInAnyMode) {
  // Both modes can take a Runeweaver from the stock, yet with both stocks at zero the stock slots
  // do nothing.
  for (ActionMode mode : {ActionMode::action, ActionMode::free_hero}) {
    SCOPED_TRACE(mode_name(mode));
    Table t(2);
    lay_out(t);
    t.g.action_mode = mode;
    t.g.runeweaver_stock = 0;
    t.g.guard_stock = 0;
    expect_click_changes_nothing(t, Zone::center, kStockRuneweaverSlot);
    expect_click_changes_nothing(t, Zone::center, kStockGuardSlot);
  }
}

// --- "action"

TEST(Clicks, InActionPlayTakeAndUse) {
  Table t(2);
  lay_out(t);
  // Hand position 1 is Pikeman, center slot 0 is Wailing Wisp and construct 0 is Dusk Ember; after
  // each step the mode stays at action.
  hand_clicked(t.g, 1);
  center_clicked(t.g, 0);
  construct_clicked(t.g, 0);
  EXPECT_EQ(t.board.log,
            (Lines{"Human plays Pikeman", "Human defeats Wailing Wisp", "Human uses Dusk Ember"}));
  // 10 Power, +1 Pikeman, -3 Wisp, +1 Dusk Ember.
  EXPECT_EQ(t.g.turn_power, 9);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.board.prompt, kMainPrompt);
}

// --- the free choices

TEST(Clicks, FreeMonsterTakesOnlyAMonsterWithinTheLimit) {
  Table t(2);
  lay_out(t);
  // Blightmaw (Power 6) sits above the limit of 4 set below, and Tavrin is a hero, so neither may
  // be taken.
  t.center({cards::blightmaw, cards::tavrin});
  t.g.action_mode = ActionMode::free_monster;
  t.g.choice_limit = 4;
  expect_click_changes_nothing(t, Zone::center, 0);  // Power 6
  expect_click_changes_nothing(t, Zone::center, 1);  // a hero

  // The Grave Imp stock slot is within the limit; taking it adds 1 Honor, spends no Power and
  // leaves the slot showing Grave Imp.
  center_clicked(t.g, kStockImpSlot);
  EXPECT_EQ(t.board.log, Lines{"Human defeats Grave Imp"});
  EXPECT_EQ(t.g.honor_points[0], 1);
  EXPECT_EQ(t.g.turn_power, 10);
  EXPECT_EQ(t.g.center_row[kStockImpSlot], cards::grave_imp);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.board.prompt, kMainPrompt);
}

TEST(Clicks, FreeMonsterThenCinderSpriteThenTheCenterBanish) {
  Table t(2);
  lay_out(t);
  // Defeating Cinder Sprite for free refills slot 0 with Vesk and opens an optional center banish;
  // banishing Tavrin then refills slot 1 with Fiendbane.
  t.center({cards::cinder_sprite, cards::tavrin}).center_deck({cards::vesk, cards::fiendbane});
  t.g.action_mode = ActionMode::free_monster;
  t.g.choice_limit = 6;

  center_clicked(t.g, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::banish_center);
  EXPECT_EQ(t.board.prompt, kCenterBanishPrompt);
  EXPECT_TRUE(t.board.done_visible);
  // The Done button is relabelled while the banish can be declined, and goes back to Done
  // afterwards.
  EXPECT_EQ(t.board.done_caption, "Don't banish anything");
  EXPECT_EQ(t.g.center_row[0], cards::vesk);

  center_clicked(t.g, 1);
  // Both the defeated Cinder Sprite and the banished Tavrin end up in the banished pile, in that
  // order.
  EXPECT_EQ(cards_of(t.g.banished), (Cards{cards::cinder_sprite, cards::tavrin}));
  EXPECT_EQ(t.g.center_row[1], cards::fiendbane);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.board.prompt, kMainPrompt);
  EXPECT_EQ(t.board.done_caption, "Done");
}

TEST(Clicks, FreeHeroTakesAHeroWithinTheLimitOntoTheDeck) {
  struct Case {
    const char* what;
    int limit;
    int slot;
    bool taken;
  };
  // With a limit of 3 the stock Runeweaver is taken but Tavrin in slot 1 is refused; a monster is
  // refused even at a limit of 99.
  const Case cases[] = {
      {"a Runeweaver from the stock", 3, kStockRuneweaverSlot, true},
      {"a hero above the limit", 3, 1, false},
      {"a monster", 99, 0, false},
      {"any hero", 99, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    lay_out(t);
    t.center({cards::wailing_wisp, cards::tavrin});
    t.g.action_mode = ActionMode::free_hero;
    t.g.choice_limit = static_cast<std::int16_t>(c.limit);
    const CardId offered = t.g.center_row[static_cast<std::size_t>(c.slot)];
    if (!c.taken) {
      expect_click_changes_nothing(t, Zone::center, c.slot);
      continue;
    }
    center_clicked(t.g, c.slot);
    // A taken hero goes on top of the deck at index 0, making four cards from lay_out's three.
    EXPECT_EQ(t.g.deck[0][0], offered);
    EXPECT_EQ(t.g.deck[0].size(), 4);
    // Taking from the stock lowers it from 30 to 29; a hero from the row leaves it alone, and no
    // Runes are spent either way.
    EXPECT_EQ(t.g.runeweaver_stock, offered == cards::runeweaver ? 29 : 30);
    EXPECT_EQ(t.g.turn_runes, 10);
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
  }
}

// --- the banishing choices

TEST(Clicks, BanishCenterSparesHeraldOfRuinAndTheStock) {
  Table t(2);
  lay_out(t);
  // Herald of Ruin in slot 0 and both stock slots refuse the banish; Tavrin in slot 1 is banished
  // and Vesk refills the slot.
  t.center({cards::herald_of_ruin, cards::tavrin}).center_deck({cards::vesk});
  t.g.action_mode = ActionMode::banish_center;
  expect_click_changes_nothing(t, Zone::center, 0);
  expect_click_changes_nothing(t, Zone::center, kStockGuardSlot);
  expect_click_changes_nothing(t, Zone::center, kStockImpSlot);

  center_clicked(t.g, 1);
  EXPECT_EQ(t.board.log, Lines{"Human banishes Tavrin from the center"});
  EXPECT_EQ(cards_of(t.g.banished), Cards{cards::tavrin});
  EXPECT_EQ(t.g.center_row[1], cards::vesk);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

TEST(Clicks, AHandCardIsBanishedWithALogLineAndTheViewerCloses) {
  // Both hand-banishing modes remove Pikeman from position 1 the same way.
  for (ActionMode mode : {ActionMode::banish_hand, ActionMode::banish_hand_or_discard}) {
    SCOPED_TRACE(mode_name(mode));
    Table t(2);
    lay_out(t);
    t.g.action_mode = mode;
    hand_clicked(t.g, 1);
    EXPECT_EQ(cards_of(t.g.banished), Cards{cards::pikeman});
    EXPECT_EQ(cards_of(t.g.hand[0]), Cards{cards::novice});
    // In the form a computer seat's banish from its discard pile takes.
    EXPECT_EQ(t.board.log, Lines{"  Human banishes Pikeman from the hand."});
    EXPECT_FALSE(t.board.viewer_visible);
    EXPECT_EQ(t.g.action_mode, ActionMode::action);
    EXPECT_EQ(t.board.prompt, kMainPrompt);
  }
}

TEST(Clicks, ADiscardCardIsBanishedFromTheViewer) {
  struct Case {
    ActionMode mode;
    ActionMode then;
    std::string_view prompt;
    std::string_view button;
  };
  // Flawed Horror goes on to an optional center banish with its decline button; the
  // hand-or-discard banish returns to the main prompt.
  const Case cases[] = {
      {ActionMode::flawed_horror, ActionMode::banish_center, kCenterBanishPrompt,
       "Don't banish anything"},
      {ActionMode::banish_hand_or_discard, ActionMode::action, kMainPrompt, "Done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mode_name(c.mode));
    Table t(2);
    lay_out(t);
    // The discard pile is replaced and the viewer reloaded so that position 1 shows Novice.
    t.discard(0, {cards::runeweaver, cards::novice});
    load_pictures(t.g, PileKind::discard, 0, "Your Discard Pile");
    t.g.action_mode = c.mode;
    viewer_clicked(t.g, 1);
    EXPECT_EQ(cards_of(t.g.banished), Cards{cards::novice});
    EXPECT_EQ(cards_of(t.g.discard[0]), Cards{cards::runeweaver});
    EXPECT_EQ(t.board.log, Lines{"  Human banishes Novice from the discard."});
    EXPECT_FALSE(t.board.viewer_visible);
    EXPECT_EQ(t.g.action_mode, c.then);
    EXPECT_EQ(t.board.prompt, c.prompt);
    EXPECT_EQ(t.board.done_caption, c.button);
  }
}

TEST(Clicks, TheViewerBanishesOnlyWhileItShowsThePersonsDiscardPile) {
  struct Case {
    const char* what;
    PileKind kind;
    int seat;
    bool closed;
  };
  // Each case breaks one condition: the wrong seat, the wrong pile, or no viewer at all.
  const Case cases[] = {
      {"another seat's discard pile", PileKind::discard, 1, false},
      {"the person's constructs", PileKind::constructs, 0, false},
      {"closed", PileKind::discard, 0, true},
  };
  for (ActionMode mode : {ActionMode::flawed_horror, ActionMode::banish_hand_or_discard}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(mode_name(mode)) + ", viewer " + c.what);
      Table t(2);
      lay_out(t);
      // Seat 1's discard gets cards so its viewer has something at position 0 to click.
      t.discard(1, {cards::pikeman, cards::novice});
      load_pictures(t.g, c.kind, c.seat, "Red's Discard Pile");
      if (c.closed) hide_viewer(t.g);
      t.g.action_mode = mode;
      expect_click_changes_nothing(t, Zone::viewer, 0);
    }
  }
}

TEST(Clicks, ArchiveKeeperDiscardsTheCardThenDrawsTwo) {
  Table t(2);
  lay_out(t);
  t.g.action_mode = ActionMode::archive_keeper;
  // Hiding Done first shows that the choice brings the button back when it finishes.
  hide_done_button(t.g);
  hand_clicked(t.g, 1);
  EXPECT_EQ(t.board.log, Lines{"Human discards Pikeman"});
  // Pikeman lands after the Runeweaver already there, and the deck's first two cards, Vesk and
  // Tavrin, are drawn.
  EXPECT_EQ(cards_of(t.g.discard[0]), (Cards{cards::runeweaver, cards::pikeman}));
  // The person's hand is shown, and so kept, in card order.
  EXPECT_EQ(cards_of(t.g.hand[0]), (Cards{cards::novice, cards::tavrin, cards::vesk}));
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_TRUE(t.board.done_visible);
}

// --- Herald of Ruin's chains

TEST(Clicks, HeraldOfRuinChainsIntoAnotherHeraldAndAFlawedHorror) {
  Table t(2);
  lay_out(t);
  // Herald of Ruin leads to another free defeat, Flawed Horror leads to the viewer, and Tavrin is
  // left for the final center banish; Vesk, Fiendbane and Briar Hag refill the row in that order.
  t.center({cards::herald_of_ruin, cards::flawed_horror, cards::tavrin});
  t.center_deck({cards::vesk, cards::fiendbane, cards::briar_hag});
  t.g.action_mode = ActionMode::herald_of_ruin;
  // The Grave Imp stock is refused while a Herald of Ruin choice is open.
  expect_click_changes_nothing(t, Zone::center, kStockImpSlot);

  // Another Herald of Ruin is defeated for free and asks again.
  center_clicked(t.g, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::herald_of_ruin);
  EXPECT_EQ(t.g.honor_points[0], 4);
  EXPECT_EQ(t.g.center_row[0], cards::vesk);

  // Flawed Horror, with a discard pile to pick from.
  center_clicked(t.g, 1);
  EXPECT_EQ(t.g.action_mode, ActionMode::flawed_horror);
  EXPECT_TRUE(t.board.viewer_shows(PileKind::discard, 0));
  // Power stays at 10 because the chained defeats are free.
  EXPECT_EQ(t.g.turn_power, 10);

  // Viewer position 0 is the Runeweaver from lay_out's discard pile.
  viewer_clicked(t.g, 0);
  EXPECT_EQ(t.g.action_mode, ActionMode::banish_center);

  center_clicked(t.g, 2);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  // Both defeated monsters, the banished discard card and the banished center card all end in the
  // banished pile, in the order they left.
  EXPECT_EQ(cards_of(t.g.banished),
            (Cards{cards::herald_of_ruin, cards::flawed_horror, cards::runeweaver, cards::tavrin}));
  EXPECT_EQ(t.g.honor_points[0], 8);
  EXPECT_EQ(t.board.prompt, kMainPrompt);
}

TEST(Clicks, HeraldOfRuinAcquiresAHeroAndTheTurnGoesOn) {
  Table t(2);
  lay_out(t);
  // Herald of Ruin acquires the hero Tavrin into the discard pile without spending Runes, and the
  // turn goes back to action.
  t.center({cards::wailing_wisp, cards::tavrin});
  t.g.action_mode = ActionMode::herald_of_ruin;
  center_clicked(t.g, 1);
  EXPECT_EQ(t.board.log, Lines{"Human acquires Tavrin"});
  EXPECT_EQ(cards_of(t.g.discard[0]), (Cards{cards::runeweaver, cards::tavrin}));
  EXPECT_EQ(t.g.turn_runes, 10);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

// --- autoplay

// Constructs in hand go into play first and are used with the others; then
// the cards that need no decision are played, from the last hand card down.
TEST(Autoplay, PlaysAndUsesConstructsThenPlaysFromTheLastHandCardDown) {
  Table t(2);
  // The flags mark Dreadblade as already used, so autoplay uses only Dusk Ember and Clockwork
  // Shrine, and the Hourglass stays unused.
  t.constructs(
      0,
      {cards::dusk_ember, cards::dreadblade, cards::hourglass_of_echoes, cards::clockwork_shrine},
      {0, 1, 0, 0});
  // Thistlebloom goes into play as a construct first; Archive Keeper and Valdren stay in hand, and
  // Pikeman and Novice follow.
  t.hand(0, {cards::novice, cards::archive_keeper, cards::thistlebloom, cards::valdren,
             cards::pikeman});
  autoplay(t.g);
  EXPECT_EQ(t.board.log, (Lines{"Human plays Thistlebloom", "Human uses Dusk Ember",
                                "Human uses Clockwork Shrine", "Human uses Thistlebloom",
                                "Human plays Novice", "Human plays Pikeman"}));
  // Cards that need a decision stay in hand, and so does the Hourglass.
  EXPECT_EQ(cards_of(t.g.hand[0]), (Cards{cards::archive_keeper, cards::valdren}));
  // Thistlebloom went into construct slot 4 after the four already in play, and it was used.
  EXPECT_NE(t.g.construct_used[0][4], 0);
  EXPECT_EQ(t.g.construct_used[0][2], 0);
  EXPECT_EQ(t.g.turn_power, 2);
  EXPECT_EQ(t.g.turn_runes, 2);
  EXPECT_EQ(t.g.cog_runes, 1);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
}

// Brass Titan asks nothing: it is played once the constructs in hand are in
// play, so its Honor counts them.
TEST(Autoplay, PlaysBrassTitanAfterTheConstructs) {
  Table t(2);
  // Dusk Ember from the hand goes into construct slot 1 beside the Clockwork Shrine before Brass
  // Titan is played.
  t.constructs(0, {cards::clockwork_shrine}, {0});
  t.hand(0, {cards::brass_titan, cards::dusk_ember});
  const int honor = t.g.honor_points[0];
  autoplay(t.g);
  EXPECT_TRUE(t.g.hand[0].empty());
  EXPECT_NE(t.g.construct_used[0][1], 0);
  // A Cogwright and an Umbrane construct: two factions.
  EXPECT_EQ(t.g.honor_points[0], honor + 2);
}

TEST(Autoplay, PlaysEveryCopyOfARepeatedCard) {
  Table t(2);
  // Each copy of Novice is played, not just the first one found.
  t.hand(0, {cards::novice, cards::vesk, cards::novice, cards::novice});
  autoplay(t.g);
  EXPECT_TRUE(t.g.hand[0].empty());
  EXPECT_EQ(t.g.turn_runes, 3);
  EXPECT_EQ(t.g.turn_power, 2);
}

TEST(Autoplay, DoesNothingOutsideThePersonsActions) {
  // Waiting, game review and an open center banish are not the person's free actions, so the
  // snapshot must not change.
  for (ActionMode mode : {ActionMode::waiting, ActionMode::review, ActionMode::banish_center}) {
    SCOPED_TRACE(mode_name(mode));
    Table t(2);
    lay_out(t);
    t.g.action_mode = mode;
    const Picture before = picture_of(t);
    autoplay(t.g);
    EXPECT_EQ(picture_of(t), before);
  }
}

}  // namespace
}  // namespace zarnith
