// Easy: plays as a newcomer would. It looks no further than the action in
// front of it: it plays out its hand, uses its constructs, then spends its
// Power on the monster worth the most Honor and its Runes on the card with
// the most Runes and Power printed on it, and stops when nothing is left to
// do. Its play is easy to follow and easy to beat, and since every action
// spends something, every turn ends, and so does every game.
#pragma once

#include "ai/step_account.h"
#include "engine/computer_player.h"

namespace zarnith {

class EasyPlayer : public ComputerPlayer {
 public:
  AiAction choose_action(Game& g) override;
  Level level() const override { return Level::easy; }
  // Its account names the plain rule that picked each step, and for an
  // offer taken, what every offer was worth to it.
  void keep_accounts(bool on) override { keep_account_ = on; }
  const StepAccount* last_account() const override { return keep_account_ ? &account_ : nullptr; }

 private:
  bool keep_account_ = false;
  StepAccount account_;
};

// What an offer in the center row or stock is worth to Easy: a monster 100
// for each Honor it gives, any other card 100 for each Rune and Power printed
// on it plus its cost, so the dearer wins among equals.
int easy_offer_worth(const Game& g, int slot);

}  // namespace zarnith
