// The person's clicks on the board, by zone, acting as action_mode says.
// (The played row's click is played_clicked, with the heroes.)
#pragma once

#include "state/game.h"

namespace zarnith {

void hand_clicked(Game& g, int position);
// Slots 0-5 the center row, 6-8 the stock pictures.
void center_clicked(Game& g, int slot);
void construct_clicked(Game& g, int position);
void viewer_clicked(Game& g, int position);
// The A key: use every decisionless construct, then play every construct and
// decisionless card in hand from the last position to the first.
void autoplay(Game& g);

}  // namespace zarnith
