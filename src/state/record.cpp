#include "state/record.h"

#include <algorithm>

#include "state/game.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

using Value = std::int16_t;

constexpr int kRecordedCenterSlots = 9;  // the row and the stock; slot 9 is never used

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A count that cannot index past the seat rows, whatever player_count holds.
int seats(const Game& g) { return std::clamp<int>(g.player_count, 0, kSeatRows); }

// A pile is its length, its cards and the -1 that ends it.
int pile_values(const Pile& p) { return p.size() + 2; }
// Constructs are pairs (card, used), up to and including the pair at the end.
int construct_values(const Pile& p) { return 1 + 2 * (p.size() + 1); }

int record_length(const Game& g) {
  int length = kRecordedCenterSlots + kTurnValueCount;
  for (int s = 0; s < seats(g); ++s) {
    length += pile_values(g.hand[s]) + pile_values(g.deck[s]) + pile_values(g.discard[s]) +
              pile_values(g.played[s]) + construct_values(g.constructs[s]) + 1;
  }
  return length + pile_values(g.banished) + pile_values(g.center_deck);
}

using Used = std::array<std::int16_t, kPileCapacity + 1>;

Value* put_pile(Value* out, const Pile& p) {
  *out++ = p.size();
  out = std::copy(p.begin(), p.end(), out);
  *out++ = kNoCard;
  return out;
}

Value* put_constructs(Value* out, const Pile& p, const Used& used) {
  *out++ = p.size();
  for (int k = 0; k < p.size(); ++k) {
    *out++ = p[k];
    *out++ = used[at(k)];
  }
  // The flag beside the end travels too, so a round trip leaves it as it was.
  *out++ = kNoCard;
  *out++ = used[at(p.size())];
  return out;
}

// Reading checks each length against what the record holds: a record that does
// not match the game stops the restore short instead of running off its end,
// and the count read tells the caller.
struct Reader {
  const Value* in;
  const Value* end;

  bool has(int count) const { return end - in >= count; }

  bool pile(Pile& p) {
    if (!has(1)) return false;
    const int n = in[0];
    if (n < 0 || n > kPileCapacity || !has(n + 2)) return false;
    pile_assign(p, in + 1, n);
    in += n + 2;
    return true;
  }

  bool constructs(Pile& p, Used& used) {
    if (!has(1)) return false;
    const int n = in[0];
    if (n < 0 || n > kPileCapacity || !has(1 + 2 * (n + 1))) return false;
    ++in;
    std::array<CardId, kPileCapacity> cards{};
    for (int k = 0; k < n; ++k) {
      cards[at(k)] = in[0];
      used[at(k)] = in[1];
      in += 2;
    }
    used[at(n)] = in[1];
    in += 2;
    pile_assign(p, cards.data(), n);
    return true;
  }
};

bool read_seats(Game& g, Reader& r) {
  for (int s = 0; s < seats(g); ++s) {
    if (!r.pile(g.hand[s]) || !r.pile(g.deck[s]) || !r.pile(g.discard[s]) || !r.pile(g.played[s]) ||
        !r.constructs(g.constructs[s], g.construct_used[s]) || !r.has(1)) {
      return false;
    }
    g.honor_points[s] = *r.in++;
  }
  return true;
}

bool read_shared(Game& g, Reader& r) {
  if (!r.has(kRecordedCenterSlots)) return false;
  std::copy_n(r.in, kRecordedCenterSlots, g.center_row.begin());
  r.in += kRecordedCenterSlots;
  return r.pile(g.banished) && r.pile(g.center_deck);
}

bool read_turn_values(Game& g, Reader& r) {
  if (!r.has(kTurnValueCount)) return false;
  for (const TurnValue& v : kTurnValues) g.*v.member = *r.in++;
  return true;
}

}  // namespace

int save_state(const Game& g, StateRecord& snap) {
  const int length = record_length(g);
  // A record only ever grows, so a search that reuses its records allocates
  // nothing once the deepest record has been seen.
  if (snap.values.size() < at(length)) snap.values.resize(at(length));

  Value* out = snap.values.data();
  for (int s = 0; s < seats(g); ++s) {
    out = put_pile(out, g.hand[s]);
    out = put_pile(out, g.deck[s]);
    out = put_pile(out, g.discard[s]);
    out = put_pile(out, g.played[s]);
    out = put_constructs(out, g.constructs[s], g.construct_used[s]);
    *out++ = g.honor_points[s];
  }
  out = std::copy_n(g.center_row.begin(), kRecordedCenterSlots, out);
  out = put_pile(out, g.banished);
  out = put_pile(out, g.center_deck);
  for (const TurnValue& v : kTurnValues) *out++ = g.*v.member;

  snap.length = length;
  snap.mode = g.action_mode;
  return length;
}

int restore_state(Game& g, const StateRecord& snap) {
  const std::size_t length = std::min(at(std::max(snap.length, 0)), snap.values.size());
  Reader r{snap.values.data(), snap.values.data() + length};
  const Value* start = r.in;
  if (read_seats(g, r) && read_shared(g, r)) {
    g.action_mode = snap.mode;
    read_turn_values(g, r);
  }
  return static_cast<int>(r.in - start);
}

}  // namespace zarnith
