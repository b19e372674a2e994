#include "random_person.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/clicks.h"
#include "engine/deal.h"
#include "engine/heroes.h"
#include "engine/offers.h"
#include "engine/questions.h"
#include "engine/turn.h"
#include "engine/turn_file.h"

namespace zarnith::test {

namespace {

using M = ActionMode;

constexpr int kSlots = kStockImpSlot + 1;  // the center row and the stock
// Rare enough that most games run to their end: a game sees about one Redo
// Turn, and one game in ten a New Game. A click strays one time in eight.
constexpr int kRedoOneIn = 400;
constexpr int kNewGameOneIn = 4000;
constexpr int kStrayOneIn = 8;

constexpr Input kEveryInput[] = {Input::hand,         Input::center,   Input::played,
                                 Input::construct,    Input::viewer,   Input::done,
                                 Input::go_on,        Input::autoplay, Input::open_viewer,
                                 Input::close_viewer, Input::yes,      Input::no};

bool in(M m, std::initializer_list<M> modes) {
  for (M each : modes) {
    if (m == each) return true;
  }
  return false;
}

// Which inputs answer which mode: the person's turn, a finished computer
// turn, and each pending choice.
bool answers(M m, Input input) {
  switch (input) {
    case Input::hand:
      return in(m, {M::action, M::archive_keeper, M::banish_hand, M::banish_hand_or_discard});
    case Input::center:
      return in(m, {M::action, M::free_hero, M::free_monster, M::herald_of_ruin, M::banish_center});
    case Input::played:
      return m == M::mirror_dancer;
    case Input::construct:
      return in(m, {M::action, M::deep_kraken, M::acid_spinner});
    case Input::viewer:
      return in(m, {M::banish_hand_or_discard, M::flawed_horror});
    case Input::done:
      return in(m, {M::action, M::banish_hand_or_discard, M::banish_center, M::flawed_horror});
    case Input::go_on:
      return m == M::waiting;
    case Input::autoplay:
      return m == M::action;
    case Input::yes:
    case Input::no:
      return is_question(m);
    default:
      return false;
  }
}

// Cards are clicked far more than the buttons, so the person plays and buys
// a good deal before a turn ends, and tries a choice a few times before
// declining it. On his turn he mostly plays his hand before he spends, so
// that Power adds up to the big monsters.
int weight(const Game& g, Input input) {
  const M m = g.action_mode;
  if (!answers(m, input)) return 0;
  const bool hand_left = !g.hand[static_cast<std::size_t>(g.human_seat)].empty();
  switch (input) {
    case Input::done:
      return m == M::action ? 1 : 2;
    case Input::autoplay:
      return 1;
    case Input::construct:
      return m == M::action ? 2 : 6;
    case Input::center:
      return m == M::action && hand_left ? 2 : 6;
    default:
      return 6;
  }
}

const Pile& seat_pile(const Game& g, PileKind kind, int seat) {
  const auto s = static_cast<std::size_t>(seat);
  switch (kind) {
    case PileKind::hand:
      return g.hand[s];
    case PileKind::deck:
      return g.deck[s];
    case PileKind::constructs:
      return g.constructs[s];
    case PileKind::discard:
      break;
  }
  return g.discard[s];
}

std::string_view pile_title(PileKind kind) {
  switch (kind) {
    case PileKind::hand:
      return "'s Hand";
    case PileKind::deck:
      return "'s Deck";
    case PileKind::constructs:
      return "'s Constructs";
    case PileKind::discard:
      break;
  }
  return "'s Discard Pile";
}

const Pile& human_pile(const Game& g, const PlayerPile& pile) {
  return pile[static_cast<std::size_t>(g.human_seat)];
}

// How many positions the zone of the input has right now.
int extent(const Game& g, const HeadlessBoard& board, Input input) {
  switch (input) {
    case Input::hand:
      return human_pile(g, g.hand).size();
    case Input::center:
      return kSlots;
    case Input::played:
      return human_pile(g, g.played).size();
    case Input::construct:
      return human_pile(g, g.constructs).size();
    case Input::viewer:
      return static_cast<int>(board.viewer_cards.size());
    case Input::open_viewer:
      return g.player_count;
    default:
      return 0;
  }
}

bool within(int position, int count) { return position >= 0 && position < count; }

bool stock_is_out(const Game& g, int slot) {
  return (slot == kStockRuneweaverSlot && g.runeweaver_stock <= 0) ||
         (slot == kStockGuardSlot && g.guard_stock <= 0);
}

// How much the person wants an offer: its price, and far more when it suits
// his taste.
int appeal(const Card& offer, Taste taste) {
  constexpr int kSuits = 100;
  const int price = offer.is_monster() ? offer.power : offer.cost;
  switch (taste) {
    case Taste::constructs:
      return price + (offer.is_construct() ? kSuits : 0);
    case Taste::power:
      return price + (!offer.is_monster() && offer.power > 0 ? kSuits + 10 * offer.power : 0);
    case Taste::price:
      break;
  }
  return price;
}

// The offer the turn's Runes or Power pay for that appeals most, or -1.
int most_appealing_slot(const Game& g, Taste taste) {
  int best = -1;
  int best_appeal = -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    const CardId c = g.center_row[static_cast<std::size_t>(slot)];
    if (c == kNoCard || stock_is_out(g, slot) || !can_afford(g, c)) continue;
    const int a = appeal(card(c), taste);
    if (a > best_appeal) {
      best = slot;
      best_appeal = a;
    }
  }
  return best;
}

// An empty slot, or a stock that has run out, offers nothing in any mode.
bool center_slot_offers(const Game& g, int slot) {
  return within(slot, kSlots) && g.center_row[static_cast<std::size_t>(slot)] != kNoCard &&
         !stock_is_out(g, slot);
}

// The viewer's pictures stand for the person's discard pile only while it
// shows that pile.
bool viewer_click_reaches(const Game& g, const HeadlessBoard& board, int position) {
  return board.viewer_shows(PileKind::discard, g.human_seat) &&
         within(position, human_pile(g, g.discard).size());
}

}  // namespace

std::string Click::text(const Game& g) const {
  const auto at = std::to_string(position);
  switch (input) {
    case Input::hand:
      return "hand card " + at;
    case Input::center:
      return "center slot " + at;
    case Input::played:
      return "played card " + at;
    case Input::construct:
      return "construct " + at;
    case Input::viewer:
      return "viewer card " + at;
    case Input::done:
      return "Done";
    case Input::go_on:
      return "Continue";
    case Input::autoplay:
      return "autoplay (A)";
    case Input::open_viewer:
      return "open the viewer on " + g.player_names[static_cast<std::size_t>(position)] +
             std::string(pile_title(pile));
    case Input::close_viewer:
      return "close the viewer";
    case Input::redo:
      return "Redo Turn (R)";
    case Input::new_game:
      return "New Game (N)";
    case Input::yes:
      return "Yes";
    case Input::no:
      return "No";
  }
  return "?";
}

bool must_be_ignored(const Game& g, const HeadlessBoard& board, const Click& click) {
  const M m = g.action_mode;
  switch (click.input) {
    case Input::open_viewer:
    case Input::close_viewer:
      return true;
    case Input::redo:
    case Input::new_game:
      return false;
    case Input::center:
      return !answers(m, click.input) || !center_slot_offers(g, click.position);
    case Input::viewer:
      return !answers(m, click.input) || !viewer_click_reaches(g, board, click.position);
    case Input::hand:
    case Input::played:
    case Input::construct:
      return !answers(m, click.input) || !within(click.position, extent(g, board, click.input));
    default:
      return !answers(m, click.input);
  }
}

void give(Game& g, HeadlessBoard& board, const Click& click) {
  switch (click.input) {
    case Input::hand:
      hand_clicked(g, click.position);
      break;
    case Input::center:
      center_clicked(g, click.position);
      break;
    case Input::played:
      played_clicked(g, click.position);
      break;
    case Input::construct:
      construct_clicked(g, click.position);
      break;
    case Input::viewer:
      viewer_clicked(g, click.position);
      break;
    case Input::done:
      done_clicked(g);
      break;
    case Input::go_on:
      continue_clicked(g);
      break;
    case Input::autoplay:
      autoplay(g);
      break;
    case Input::open_viewer: {
      const std::string title = g.player_names[static_cast<std::size_t>(click.position)] +
                                std::string(pile_title(click.pile));
      board.load_pictures(seat_pile(g, click.pile, click.position), click.pile, click.position,
                          title);
      break;
    }
    case Input::close_viewer:
      board.hide_viewer();
      break;
    case Input::redo: {
      // As the window does: a refusal is said in a box.
      const std::string refused = redo_turn(g);
      if (!refused.empty()) board.message(refused);
      break;
    }
    case Input::new_game:
      new_game(g, g.board.settings());
      start_turn(g);
      break;
    case Input::yes:
    case Input::no:
      answer_question(g, click.input == Input::yes);
      break;
  }
}

RandomPerson::RandomPerson(std::uint64_t seed) : rng_(seed), taste_(static_cast<Taste>(pick(3))) {}

Click RandomPerson::choose(const Game& g, const HeadlessBoard& board, bool may_throw_away) {
  if (may_throw_away && chance(kRedoOneIn)) return {Input::redo};
  if (may_throw_away && chance(kNewGameOneIn)) return {Input::new_game};
  if (chance(kStrayOneIn)) return stray(g, board);
  return answer(g, board);
}

Click RandomPerson::answer(const Game& g, const HeadlessBoard& board) {
  int total = 0;
  for (Input input : kEveryInput) total += weight(g, input);
  // Nothing answers "review": the game is over.
  if (total == 0) return stray(g, board);
  int at = pick(total);
  for (Input input : kEveryInput) {
    const int w = weight(g, input);
    if (at >= w) {
      at -= w;
      continue;
    }
    if (input == Input::center && g.action_mode == M::action && !chance(4)) {
      const int slot = most_appealing_slot(g, taste_);
      if (slot >= 0) return {input, slot};
    }
    return {input, pick(extent(g, board, input))};
  }
  return stray(g, board);
}

Click RandomPerson::stray(const Game& g, const HeadlessBoard& board) {
  const Input input = kEveryInput[pick(static_cast<int>(std::size(kEveryInput)))];
  if (input == Input::open_viewer) {
    // Hands and decks are on show once the game is over.
    const bool over = g.action_mode == M::review;
    constexpr PileKind kAlways[] = {PileKind::discard, PileKind::constructs};
    constexpr PileKind kOver[] = {PileKind::discard, PileKind::constructs, PileKind::hand,
                                  PileKind::deck};
    const PileKind kind = over ? kOver[pick(4)] : kAlways[pick(2)];
    return {input, pick(g.player_count), kind};
  }
  return {input, stray_position(extent(g, board, input))};
}

// From one before the first position to two past the last.
int RandomPerson::stray_position(int extent) { return pick(extent + 3) - 1; }

}  // namespace zarnith::test
