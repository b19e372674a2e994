// The person's clicks on the board, by zone: each means the action the game's
// pending choice (the action mode) gives that zone, carried out only while
// the game waits for the person and only when it is legal.
#pragma once

#include <optional>

#include "engine/action.h"
#include "state/game.h"

namespace zarnith {

enum class ClickZone { hand, center, played, constructs, discard };

// The action a click on that zone's position means now, or none when the
// zone answers nothing the game asks. Center positions 0-5 are the row,
// 6-8 the stock pictures; discard positions are the pile viewer's pictures
// while it shows the person's discard pile.
std::optional<Action> action_for_click(const Game& g, ClickZone zone, int position);

void hand_clicked(Game& g, int position);
// Slots 0-5 the center row, 6-8 the stock pictures.
void center_clicked(Game& g, int slot);
// Mirror Dancer's copy: a hero in the person's played row.
void played_clicked(Game& g, int position);
void construct_clicked(Game& g, int position);
void viewer_clicked(Game& g, int position);
// The A key: use every decisionless construct, then play every construct and
// decisionless card in hand from the last position to the first.
void autoplay(Game& g);

}  // namespace zarnith
