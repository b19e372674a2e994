#include "engine/play.h"

#include "engine/deal.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/heroes.h"
#include "engine/turn.h"

namespace zarnith {

namespace {

// Whether `card` may be played by `seat` apart from the Mirror Dancer rule,
// which asks this for every card it might copy.
bool can_play_plain(const Game& g, int seat, CardId c) {
  if (card(c).ai_excluded && !is_human(g, seat)) return false;
  if (c == cards::grovekeepers) return best_hero_slot(g, 3, kStockImpSlot) >= 0;
  if (c == cards::maelis) return best_hero_slot(g, 99, kStockImpSlot) >= 0;
  return true;
}

// Mirror Dancer needs something to copy: a card in the played row, other
// than another Mirror Dancer, that could itself be played now.
bool mirror_dancer_has_target(const Game& g, int seat) {
  for (CardId c : g.played[seat]) {
    if (c != cards::mirror_dancer && can_play_plain(g, seat, c)) return true;
  }
  return false;
}

// Every construct of the current player that is `which`, in pile order. The
// row is read afresh each time, since a trigger's effect may draw cards.
template <typename Effect>
void for_each_own(Game& g, CardId which, Effect effect) {
  const Pile& mine = g.constructs[g.current_player];
  for (int i = 0; i < mine.size(); ++i) {
    if (mine[i] == which) effect();
  }
}

}  // namespace

bool can_play(const Game& g, int seat, CardId c) {
  if (c == cards::mirror_dancer) {
    return can_play_plain(g, seat, c) && mirror_dancer_has_target(g, seat);
  }
  return can_play_plain(g, seat, c);
}

void play_card(Game& g, CardId c, const AiAction* action) {
  const int p = g.current_player;
  const int k = hand_position_of(g, p, c);
  // Every caller takes the card from this hand; a card that is not there
  // has nothing to play.
  if (k < 0) return;
  emit_card(g, EventType::played, p, c);
  if (card(c).is_construct()) {
    put_construct_into_play(g, p, k);
  } else {
    move_to_played(g, p, k);
    // The hero's own rule runs first, so Glyph Werebeast still sees whether a
    // Wildroot hero came before it.
    hero_effect(g, c, action);
  }
  if (g.wildroot_hero_played == 0 && card(c).faction == Faction::wildroot && card(c).is_hero()) {
    thistlebloom_trigger(g);
  }
  cards_moved(g);
  // A computer player's caller carries its turn on; the person gets the
  // board and the prompt back.
  if (is_human(g, p)) start_turn(g);
}

int hand_position_of(const Game& g, int seat, CardId c) { return pile_find(g.hand[seat], c); }

void move_to_played(Game& g, int seat, int position) {
  Pile& hand = g.hand[seat];
  pile_append(g.played[seat], hand[position]);
  pile_remove_at(hand, position);
  cards_moved(g);
}

void put_construct_into_play(Game& g, int seat, int position) {
  Pile& hand = g.hand[seat];
  Pile& mine = g.constructs[seat];
  const CardId c = hand[position];
  pile_append(mine, c);
  pile_remove_at(hand, position);
  cards_moved(g);
  // Usable in the turn it arrives, unless it has no use of its own.
  g.construct_used[seat][static_cast<std::size_t>(mine.size() - 1)] = card(c).is_passive ? 1 : 0;
  if (counts_as_cogwright(g, c)) tunnelbot_trigger(g);
}

void discard_from_hand(Game& g, int seat, int position) {
  Pile& hand = g.hand[seat];
  const CardId c = hand[position];
  emit_card(g, EventType::discarded, seat, c);
  pile_append(g.discard[seat], c);
  pile_remove_at(hand, position);
  cards_moved(g);
}

// Prism Nexus Engine works for its owner while he is the one playing, so it
// is looked for among the current player's constructs whichever card is asked.
bool counts_as_cogwright(const Game& g, CardId c) {
  if (!card(c).is_construct()) return false;
  if (card(c).faction == Faction::cogwright) return true;
  return pile_find(g.constructs[g.current_player], cards::prism_nexus_engine) >= 0;
}

void thistlebloom_trigger(Game& g) {
  g.wildroot_hero_played = 1;
  for_each_own(g, cards::thistlebloom, [&g] {
    gain_honor(g, g.current_player, 1);
    emit_effect(g, g.current_player, EventEffect::thistlebloom);
  });
}

// The first construct counting as Cogwright spends the flag even with no
// Tunnelbot in play; a Tunnelbot that is that first construct is already in
// the row and draws for itself.
void tunnelbot_trigger(Game& g) {
  if (g.cog_construct_played != 0) return;
  g.cog_construct_played = 1;
  for_each_own(g, cards::tunnelbot, [&g] {
    emit_effect(g, g.current_player, EventEffect::tunnelbot);
    draw_cards(g, g.current_player, 1);
  });
}

void gloomfang_trigger(Game& g) {
  g.monster_defeated = 1;
  for_each_own(g, cards::gloomfang, [&g] {
    gain_honor(g, g.current_player, 1);
    emit_effect(g, g.current_player, EventEffect::gloomfang);
  });
}

// The used values are moved with the same loop as the cards, up to and
// including the value beside the row's end, so slot k of both rows keeps
// describing the same card and the state action stays as it always was.
void remove_construct(Game& g, int seat, int position) {
  Pile& mine = g.constructs[seat];
  if (position < 0 || position >= mine.size()) return;
  auto& used = g.construct_used[seat];
  for (int i = position; i < mine.size(); ++i) {
    used[static_cast<std::size_t>(i)] = used[static_cast<std::size_t>(i + 1)];
  }
  pile_remove_at(mine, position);
}

}  // namespace zarnith
