#include "ai/hint.h"

#include <algorithm>
#include <memory>

#include "ai/search.h"
#include "engine/computer_turn.h"
#include "engine/headless_board.h"
#include "engine/unseen.h"

namespace zarnith {

namespace {

// The copy's own generator, seeded the same every time: a line through a
// random reward then depends on nothing the game holds, not even the state
// of its generator.
constexpr std::uint64_t kHintSeed = 0x5eed;
// No turn comes near this many actions; a line that did would be a fault,
// and the hint stops rather than hang the board.
constexpr int kLongestLine = 500;

}  // namespace

bool hint_available(const Game& g) {
  return is_human(g, g.current_player) && g.action_mode == ActionMode::action && !g.simulating;
}

namespace {

// The position as the person's seat sees it, played by the search.
void see_as_the_person(Game& copy, SearchPlayer& player) {
  const int seat = copy.current_player;
  copy.rng.seed(kHintSeed);
  hide_unseen_order(copy, seat);
  copy.human_seat = kNoSeat;
  copy.computer_players = {};
  copy.computer_players[seat] = &player;
  player.keep_accounts(true);
}

void add_pile(std::vector<std::int16_t>& seen, const Pile& pile) {
  std::vector<std::int16_t> cards(pile.begin(), pile.end());
  std::sort(cards.begin(), cards.end());
  seen.push_back(static_cast<std::int16_t>(cards.size()));
  seen.insert(seen.end(), cards.begin(), cards.end());
}

}  // namespace

std::vector<std::int16_t> what_is_seen(const Game& g, int seat, bool partly) {
  std::vector<std::int16_t> seen{static_cast<std::int16_t>(g.action_mode),
                                 g.current_player,
                                 g.turn_runes,
                                 g.turn_power,
                                 g.honor_pool,
                                 g.runeweaver_stock,
                                 g.guard_stock};
  for (int s = 0; s < g.player_count; ++s) seen.push_back(g.honor_points[s]);
  add_pile(seen, g.played[seat]);
  add_pile(seen, g.constructs[seat]);
  const Pile& constructs = g.constructs[seat];
  const auto& used = g.construct_used[seat];
  seen.insert(seen.end(), used.begin(), used.begin() + constructs.size());
  if (partly) return seen;
  seen.insert(seen.end(), {g.cog_runes, g.construct_runes, g.extra_turns,
                           static_cast<std::int16_t>(g.center_deck.size())});
  seen.insert(seen.end(), g.center_row.begin(), g.center_row.end());
  add_pile(seen, g.banished);
  for (int s = 0; s < g.player_count; ++s) {
    seen.push_back(static_cast<std::int16_t>(g.deck[s].size()));
    add_pile(seen, g.discard[s]);
    if (s == seat) {
      add_pile(seen, g.hand[s]);
      continue;
    }
    seen.push_back(static_cast<std::int16_t>(g.hand[s].size()));
    add_pile(seen, g.played[s]);
    add_pile(seen, g.constructs[s]);
  }
  return seen;
}

int steps_followed(const Hint& hint, const Game& g, int from) {
  if (hint.steps.empty() || hint.seen.empty()) return -1;
  const int seat = hint.steps.front().seat;
  const int steps = static_cast<int>(hint.steps.size());
  const bool persons_turn = g.current_player == seat && g.action_mode != ActionMode::review;
  if (persons_turn && g.action_mode != ActionMode::action && g.action_mode != ActionMode::waiting) {
    return from;
  }
  // The line's last step, told from the one before it: the turn it ends is
  // over, or what it brought to light is seen only in part.
  if (from == steps - 1) {
    if (hint.steps.back().chosen.action.kind == ActionKind::end && !persons_turn) return steps;
    if (hint.depends_on_draw && persons_turn && what_is_seen(g, seat, true) == hint.seen.back()) {
      return steps;
    }
  }
  // Whole sights only: the last one, when partial, was looked at above.
  const int whole = static_cast<int>(hint.seen.size()) - (hint.depends_on_draw ? 1 : 0);
  const std::vector<std::int16_t> now = what_is_seen(g, seat);
  // The step nearest ahead of where the game was, should two look alike;
  // else the latest behind it (an Undo along the line).
  int ahead = -1;
  int behind = -1;
  for (int k = 0; k < whole; ++k) {
    if (hint.seen[static_cast<std::size_t>(k)] != now) continue;
    if (k < from) {
      behind = k;
    } else if (ahead < 0) {
      ahead = k;
    }
  }
  return ahead >= 0 ? ahead : behind;
}

Hint think_hint(Game& g) {
  Hint hint;
  if (!hint_available(g)) return hint;
  const int seat = g.current_player;
  SearchPlayer player;
  see_as_the_person(g, player);
  hint.seen.push_back(what_is_seen(g, seat));
  for (int i = 0; i < kLongestLine && computer_may_act(g); ++i) {
    const AiAction action = player.choose_action(g);
    if (player.book().stopped) break;
    hint.steps.push_back(explain_step(g, player.book().account));
    if (action.kind == ActionKind::end) break;
    // Marked after the search, which may have used the generator on a
    // trial line: only what the action itself brings to light counts.
    const UnseenMark mark = mark_unseen(g);
    perform_computer_action(g, action);
    if (came_to_light(g, mark, seat)) {
      hint.depends_on_draw = true;
      hint.seen.push_back(what_is_seen(g, seat, true));
      break;
    }
    hint.seen.push_back(what_is_seen(g, seat));
  }
  return hint;
}

Hint find_hint(const Game& g) {
  HeadlessBoard board;
  return think_hint(*clone_position(g, board));
}

}  // namespace zarnith
