/*
 * Picks, configures and seats the one player of each level that LevelPlayers holds. Each setting
 * goes only to the players that take it: all four keep accounts, only the searching players get a
 * bound, and only Expert gets threads.
 */
#include "ai/level_players.h"

namespace zarnith {

// Any level not named above, Normal included, gets the Normal player.
ComputerPlayer& LevelPlayers::of(Level level) {
  switch (level) {
    case Level::easy:
      return easy;
    case Level::hard:
      return hard;
    case Level::expert:
      return expert;
    case Level::normal:
      break;
  }
  return normal;
}

void LevelPlayers::keep_accounts(bool on) {
  easy.keep_accounts(on);
  normal.keep_accounts(on);
  hard.keep_accounts(on);
  expert.keep_accounts(on);
}

void LevelPlayers::set_bound(const SearchBound& bound) {
  normal.set_bound(bound);
  hard.set_bound(bound);
  expert.set_bound(bound);
}

void LevelPlayers::set_expert_threads(int threads) {
  // The plan is copied, changed and set back, so only its thread count changes.
  ExpertPlan plan = expert.plan();
  plan.threads = threads;
  expert.set_plan(plan);
}

void LevelPlayers::check_restores() {
  normal.book().check_restores = true;
  hard.book().check_restores = true;
}

// Normal's failure when it has one, else Hard's, which may be empty.
const std::string& LevelPlayers::check_failure() const {
  return normal.book().check_failure.empty() ? hard.book().check_failure
                                             : normal.book().check_failure;
}

void seat_levels(Game& g, LevelPlayers& players, std::span<const Level> levels) {
  // Every seat gets Normal first, so the seats past the list have a player.
  seat_computer_players(g, players.normal);
  for (std::size_t seat = 0; seat < levels.size(); ++seat) {
    g.computer_players[static_cast<int>(seat)] = &players.of(levels[seat]);
  }
}

}  // namespace zarnith
