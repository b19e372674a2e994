// Easy: plays as a newcomer would. It looks no further than the action in
// front of it: it plays out its hand, uses its constructs, then spends its
// Power on the monster worth the most Honor and its Runes on the card with
// the most Runes and Power printed on it, and stops when nothing is left to
// do. Its play is easy to follow and easy to beat, and since every action
// spends something, every turn ends, and so does every game.
#pragma once

#include "engine/computer_player.h"

namespace zarnith {

class EasyPlayer : public ComputerPlayer {
 public:
  AiAction choose_action(Game& g) override;
  Level level() const override { return Level::easy; }
};

}  // namespace zarnith
