// What apply_action says happened: the events of an action, in order, as
// data a view or a translator can use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/apply_action.h"
#include "engine/event.h"
#include "engine/log_words.h"
#include "engine/prompt_words.h"
#include "engine/turn.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::Table;

// The events of a kind, in order, as "type seat card" words.
std::vector<std::string> told(const Events& events) {
  // Each event becomes words, e.g. seat 0 playing a Novice gives "played 0 Novice"; the card name
  // is left out when the event has no card.
  std::vector<std::string> words;
  for (const Event& e : events) {
    if (e.type == EventType::moved) continue;  // a redraw, after nearly anything
    std::string w(event_type_name(e.type));
    w += " " + std::to_string(e.seat);
    if (e.card != kNoCard) w += " " + std::string(card(e.card).name);
    if (e.free) w += " free";
    words.push_back(w);
  }
  return words;
}

TEST(Events, AnActionSaysWhatHappenedInOrder) {
  struct Case {
    const char* what;
    void (*set_up)(Table&);
    Action action;
    std::vector<std::string> events;
  };
  // In the second case the refill is told before the defeat, with seat -1.
  const Case cases[] = {
      {"a card played",
       [](Table& t) { t.hand(0, {cards::novice}); },
       {ActionType::play, 0},
       {"played 0 Novice", "resumed 0"}},
      {"a monster defeated, its slot refilled",
       [](Table& t) {
         t.center({cards::cinder_sprite}).center_deck({cards::vesk});
         t.g.turn_power = 5;
       },
       {ActionType::take, 0},
       {"refilled -1 Vesk", "defeated 0 Cinder Sprite", "asked 0"}},
      {"a hero whose banish is put to the person",
       [](Table& t) { t.hand(0, {cards::umbrane_acolyte}).discard(0, {cards::novice}); },
       {ActionType::play, 0},
       {"played 0 Umbrane Acolyte", "asked 0", "resumed 0"}},
      {"the banish made",
       [](Table& t) {
         t.hand(0, {cards::pikeman}).discard(0, {cards::novice});
         t.g.action_mode = ActionMode::banish_hand_or_discard;
       },
       {ActionType::banish_discard, 0},
       {"banished 0 Novice", "answered 0", "resumed 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    c.set_up(t);
    // Each case starts from a fresh 2-seat Table, so only its own set_up shapes the events.
    EXPECT_EQ(told(apply_action(t.g, c.action)), c.events);
  }
}

// The asked event carries the prompt and its number. prompt_shown turns them into the text and
// caption the board displays, and the discard viewer opens for seat 0.
TEST(Events, AQuestionCarriesWhatIsAskedAndTheBoardShowsItsWords) {
  Table t(2);
  t.hand(0, {cards::umbrane_acolyte}).discard(0, {cards::novice});
  const Events events = apply_action(t.g, {ActionType::play, 0});
  const auto asked = std::find_if(events.begin(), events.end(),
                                  [](const Event& e) { return e.type == EventType::asked; });
  ASSERT_NE(asked, events.end());
  EXPECT_EQ(asked->prompt, Prompt::hand_or_discard_banish);
  const PromptShown shown = prompt_shown(asked->prompt, asked->number);
  EXPECT_EQ(t.board.prompt, shown.text);
  EXPECT_EQ(t.board.done_caption, shown.caption);
  EXPECT_TRUE(t.board.viewer_shows(PileKind::discard, 0));
}

// banish_center with nothing waiting, and play at index 3 of a one-card hand, both return no
// events and add no log line.
TEST(Events, AnActionNotLegalChangesNothingAndTellsNothing) {
  Table t(2);
  t.hand(0, {cards::novice});
  const std::size_t lines = t.board.log.size();
  EXPECT_TRUE(apply_action(t.g, {ActionType::banish_center, 0}).empty());
  EXPECT_TRUE(apply_action(t.g, {ActionType::play, 3}).empty());
  EXPECT_EQ(t.board.log.size(), lines);
}

// Only what happened is told: a computer seat's step and its end.
TEST(Events, AComputerTurnEndsWaitingForContinue) {
  test::ComputerToMove t(2);
  t.hand(1, {cards::novice, cards::novice, cards::pikeman});
  Events all;
  // Collects every event of the whole computer turn, across all its steps.
  t.g.event_trace = &all;
  start_turn(t.g);
  t.g.event_trace = nullptr;
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().type, EventType::played);
  EXPECT_EQ(all.back().type, EventType::waiting);
  EXPECT_EQ(all.back().seat, 1);
  std::vector<std::string> lines;
  // Rebuilding lines from the events alone gives exactly the board log, so the events carry
  // everything that was logged.
  for (const Event& e : all) log_lines(e, t.g.player_names, lines);
  EXPECT_EQ(lines, t.board.log);
}

}  // namespace
}  // namespace zarnith
