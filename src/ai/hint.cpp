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

}  // namespace

Hint think_hint(Game& g) {
  Hint hint;
  if (!hint_available(g)) return hint;
  const int seat = g.current_player;
  SearchPlayer player;
  see_as_the_person(g, player);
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
      break;
    }
  }
  return hint;
}

Hint find_hint(const Game& g) {
  HeadlessBoard board;
  return think_hint(*clone_position(g, board));
}

}  // namespace zarnith
