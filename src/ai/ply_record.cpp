#include "ai/ply_record.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ai/search_book.h"
#include "state/game.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

using Value = std::int16_t;

constexpr int kRecordedCenterSlots = 9;  // the row and the stock, as the state record keeps them

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int seats(const Game& g) { return std::clamp<int>(g.player_count, 0, kSeatRows); }

// A pile is kept as its version, its length and its cards.
constexpr int kPileHead = 2;

// A seat is its five piles, the used values of its constructs up to and
// including the one beside the end, and its Honor.
int seat_length(const Game& g, int s) {
  return g.hand[s].size() + g.deck[s].size() + g.discard[s].size() + g.played[s].size() +
         2 * g.constructs[s].size() + 5 * kPileHead + 2;
}

int shared_length(const Game& g) {
  return kRecordedCenterSlots + 2 * kPileHead + g.banished.size() + g.center_deck.size() +
         kTurnValueCount;
}

int others_length(const Game& g, int seat) {
  int length = 0;
  for (int s = 0; s < seats(g); ++s) {
    if (s != seat) length += seat_length(g, s);
  }
  return length;
}

// A ply's lists only ever grow: a search that reuses its slots allocates
// nothing once its longest record has been seen.
Value* room(std::vector<Value>& values, int length) {
  if (values.size() < at(length)) values.resize(at(length));
  return values.data();
}

Value* put(Value* out, const Value* from, int count) {
  std::memcpy(out, from, at(count) * sizeof(Value));
  return out + count;
}

const Value* get(const Value* in, Value* to, int count) {
  std::memcpy(to, in, at(count) * sizeof(Value));
  return in + count;
}

Value* put_pile(Value* out, const Pile& p) {
  out[0] = static_cast<Value>(p.version());
  out[1] = p.size();
  return put(out + kPileHead, p.begin(), p.size());
}

// A pile whose version is the one saved holds the cards it held then: every
// change since moved the version on, and every pile put back took the
// version it had when saved, so the count never comes back to a saved one
// with other cards.
const Value* get_pile(const Value* in, Pile& p) {
  const auto version = static_cast<std::uint16_t>(in[0]);
  const int n = in[1];
  in += kPileHead;
  if (p.version() != version) pile_put_back(p, in, n, version);
  return in + n;
}

Value* put_seat(Value* out, const Game& g, int s) {
  for (const PlayerPile* pile : {&g.hand, &g.deck, &g.discard, &g.played, &g.constructs}) {
    out = put_pile(out, (*pile)[s]);
  }
  out = put(out, g.construct_used[s].data(), g.constructs[s].size() + 1);
  *out++ = g.honor_points[s];
  return out;
}

const Value* get_seat(const Value* in, Game& g, int s) {
  for (PlayerPile* pile : {&g.hand, &g.deck, &g.discard, &g.played, &g.constructs}) {
    in = get_pile(in, (*pile)[s]);
  }
  in = get(in, g.construct_used[s].data(), g.constructs[s].size() + 1);
  g.honor_points[s] = *in++;
  return in;
}

// The turn's values, one by one as the list names them: the list is known
// when the program is built, so each is a plain copy.
template <std::size_t... I>
Value* put_turn_values(Value* out, const Game& g, std::index_sequence<I...>) {
  ((out[I] = g.*kTurnValues[I].member), ...);
  return out + sizeof...(I);
}

template <std::size_t... I>
const Value* get_turn_values(const Value* in, Game& g, std::index_sequence<I...>) {
  ((g.*kTurnValues[I].member = in[I]), ...);
  return in + sizeof...(I);
}

constexpr auto kEveryTurnValue = std::make_index_sequence<kTurnValueCount>{};

Value* put_shared(Value* out, const Game& g) {
  out = std::copy_n(g.center_row.begin(), kRecordedCenterSlots, out);
  out = put_pile(out, g.banished);
  out = put_pile(out, g.center_deck);
  return put_turn_values(out, g, kEveryTurnValue);
}

const Value* get_shared(const Value* in, Game& g) {
  std::copy_n(in, kRecordedCenterSlots, g.center_row.begin());
  in += kRecordedCenterSlots;
  in = get_pile(in, g.banished);
  in = get_pile(in, g.center_deck);
  return get_turn_values(in, g, kEveryTurnValue);
}

PlyRecord& ply_slot(SearchBook& book, int slot) {
  auto& plies = book.plies;
  if (plies.size() <= at(slot)) plies.resize(at(slot) + 1);
  return plies[at(slot)];
}

// The slot whose list holds the other seats as they are now, when the ply
// above saved them and nothing has changed them since; otherwise `slot`.
int others_holder(const Game& g, const SearchBook& book, int seat, int slot) {
  if (slot == 0) return slot;
  const PlyRecord& above = book.plies[at(slot - 1)];
  const bool same = above.seat == seat && above.others_version == g.others_version;
  return same ? above.others_slot : slot;
}

void save_others(const Game& g, int seat, PlyRecord& r) {
  Value* out = room(r.others, others_length(g, seat));
  for (int s = 0; s < seats(g); ++s) {
    if (s != seat) out = put_seat(out, g, s);
  }
}

}  // namespace

// The ply above is still searching while this one is, so the list of the
// slot that holds the other seats stays as it was saved.
void save_ply(const Game& g, SearchBook& book, int seat, int slot) {
  PlyRecord& r = ply_slot(book, slot);
  put_shared(put_seat(room(r.mover, seat_length(g, seat) + shared_length(g)), g, seat), g);
  r.others_slot = others_holder(g, book, seat, slot);
  if (r.others_slot == slot) save_others(g, seat, r);
  r.seat = seat;
  r.mode = g.action_mode;
  r.others_version = g.others_version;
}

void restore_ply(Game& g, const SearchBook& book, int slot) {
  const PlyRecord& r = book.plies[at(slot)];
  get_shared(get_seat(r.mover.data(), g, r.seat), g);
  g.action_mode = r.mode;
  if (g.others_version == r.others_version) return;
  const Value* in = book.plies[at(r.others_slot)].others.data();
  for (int s = 0; s < seats(g); ++s) {
    if (s != r.seat) in = get_seat(in, g, s);
  }
  g.others_version = r.others_version;
}

}  // namespace zarnith
