#include "ai/hint.h"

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

HintCopy::HintCopy(const Game& g) : game(board, kHintSeed), available(hint_available(g)) {
  if (!available) return;
  const int seat = g.current_player;
  copy_position(g, game);
  game.rng.seed(kHintSeed);
  hide_unseen_order(game, seat);
  game.human_seat = kNoSeat;
  game.computer_players = {};
  game.computer_players[seat] = &player;
  player.keep_accounts(true);
}

Hint find_hint(HintCopy& copy) {
  Hint hint;
  if (!copy.available) return hint;
  Game& g = copy.game;
  const int seat = g.current_player;
  for (int i = 0; i < kLongestLine && computer_may_act(g); ++i) {
    const AiAction action = copy.player.choose_action(g);
    if (copy.player.book().stopped) break;
    hint.steps.push_back(explain_step(g, copy.player.book().account));
    if (action.kind == ActionKind::end) break;
    // Marked after the search, which may have used the generator on a
    // trial line: only what the action itself brings to light counts.
    const UnseenMark mark = mark_unseen(g);
    perform_computer_action(g, action);
    if (came_to_light(g, mark, seat)) {
      hint.depends_on_draw = true;
      break;
    }
  }
  return hint;
}

Hint find_hint(const Game& g) {
  // A game holds tens of kilobytes of piles: the copy goes on the heap.
  auto copy = std::make_unique<HintCopy>(g);
  return find_hint(*copy);
}

}  // namespace zarnith
