#include "engine/turn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/monsters.h"
#include "engine/scoring.h"
#include "engine/turn_file.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

void move_all(Pile& from, Pile& to) {
  for (CardId id : from) pile_append(to, id);
  pile_clear(from);
}

// Passive constructs work without being used, so they start every turn used
// up; the others are ready again.
void ready_constructs(Game& g, int seat) {
  const Pile& built = g.constructs[seat];
  auto& used = g.construct_used[seat];
  for (int k = 0; k < built.size(); ++k) {
    used[static_cast<std::size_t>(k)] = card(built[k]).is_passive ? 1 : 0;
  }
}

int next_seat(const Game& g, int seat) { return seat + 1 >= g.player_count ? 0 : seat + 1; }

// "Winner: A", or "Winners: " with the lowest seat first and the others
// after it from the highest seat down.
std::string winners_line(const Game& g, const std::vector<int>& winners) {
  if (winners.empty()) return {};
  if (winners.size() == 1) return join("Winner: ", g.player_names[winners[0]]);
  std::string line = join("Winners: ", g.player_names[winners[0]]);
  for (std::size_t i = winners.size() - 1; i >= 1; --i) {
    line += join(" and ", g.player_names[winners[i]]);
  }
  return line;
}

}  // namespace

void start_turn(Game& g) {
  if (is_human(g, g.current_player)) {
    // Once the game is over the result lies where the center row was, and
    // nothing may cover it.
    if (g.action_mode != ActionMode::review) show_piles(g);
    refresh_lists(g);
    // A pending choice keeps its own prompt and button.
    if (g.action_mode == ActionMode::action) {
      show_prompt(g, kMainPrompt);
      show_done_button(g, "Done");
    }
    return;
  }
  // A search tries actions without taking turns; only a real turn steps on.
  play_computer_steps(g);
}

void resume_action(Game& g) {
  g.action_mode = ActionMode::action;
  // A choice put to the person in a computer seat's turn is answered: its
  // prompt goes with it, or it would stand through the rest of that turn.
  if (!is_human(g, g.current_player)) hide_prompt(g);
  start_turn(g);
}

void done_clicked(Game& g) {
  switch (g.action_mode) {
    case ActionMode::action:
      hide_prompt(g);
      hide_done_button(g);
      end_turn(g);
      break;
    case ActionMode::banish_hand_or_discard:
    case ActionMode::banish_center:
      resume_action(g);  // the banish was optional: declined
      break;
    case ActionMode::flawed_horror:
      // Declining the banish from the discard pile still leaves the one
      // from the center row on offer.
      hide_viewer(g);
      prompt_center_banish(g);
      break;
    default:
      break;
  }
}

void continue_clicked(Game& g) {
  // The button only stands for the end of a finished computer turn.
  if (g.action_mode != ActionMode::waiting) return;
  hide_choices(g);
  g.action_mode = ActionMode::action;
  end_turn(g);
}

void end_turn(Game& g) {
  const int p = g.current_player;
  // Runes, Power and the turn's flags belong to the finished turn.
  clear_turn_values(g);
  begin_computer_turn_work(g);
  move_all(g.played[p], g.discard[p]);
  move_all(g.hand[p], g.discard[p]);
  ready_constructs(g, p);
  draw_cards(g, p, kHandSize);
  append(g, g.player_names[p], " is done.");
  append(g, "--------------------");

  // An extra turn comes before the end check: a last seat owed one plays it
  // and the game ends after that.
  if (g.extra_turns != 0) {
    append(g, g.player_names[p], " takes an extra turn");
    --g.extra_turns;
  } else {
    if (g.game_ending == 1 && g.last_turn_player == p) end_game(g);
    g.current_player = static_cast<std::int16_t>(next_seat(g, p));
  }

  save_turn_file(g);
  start_turn(g);
}

void gain_honor(Game& g, int seat, int amount) {
  const int pool = g.honor_pool;
  // Only the gain that empties a pool that held something ends the game; a
  // pool dealt empty (or unreadable) never does.
  if (pool > 0 && pool <= amount) {
    set_pool_alarm(g, true);
    g.game_ending = 1;
  }
  // The seat gets the full amount even when the pool held less, up to what
  // the count can hold.
  g.honor_points[seat] =
      static_cast<std::int16_t>(std::min(g.honor_points[seat] + amount, kNoLimit));
  g.honor_pool = static_cast<std::int16_t>(std::max(pool - amount, 0));
}

void end_game(Game& g) {
  const std::vector<int> totals = final_totals(g);
  std::string scores = "\r";
  for (int s = 0; s < g.player_count; ++s) {
    const int total = totals[static_cast<std::size_t>(s)];
    const int points = g.honor_points[s];
    scores += join(g.player_names[s], ": ", total, " (", points, " from points, ", total - points,
                   " from cards)\r");
  }
  const std::string result = winners_line(g, winning_seats(totals)) + scores;
  message(g, result);
  hide_piles(g);
  show_end_game(g, join(result, "\r\r",
                        "You can click on a player's deck, hand, or discard pile to see the "
                        "contents of those zones.  Hit 'N' to start a new game."));
  g.action_mode = ActionMode::review;
}

}  // namespace zarnith
