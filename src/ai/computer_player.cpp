#include "ai/computer_player.h"

#include "ai/easy_player.h"
#include "ai/hard_player.h"
#include "ai/search.h"

namespace zarnith {

namespace {

// The search with the position evaluation: the computer player the game has
// always had.
class NormalPlayer : public ComputerPlayer {
 public:
  AiAction choose_action(Game& g) override { return zarnith::choose_action(g); }
};

}  // namespace

ComputerPlayer& computer_player(Level level) {
  static EasyPlayer easy;
  static NormalPlayer normal;
  static HardPlayer hard;
  switch (level) {
    case Level::easy:
      return easy;
    case Level::hard:
      return hard;
    case Level::normal:
      break;
  }
  return normal;
}

ComputerPlayer& computer_player(const Game& g) {
  return computer_player(g.levels[static_cast<std::size_t>(g.current_player)]);
}

}  // namespace zarnith
