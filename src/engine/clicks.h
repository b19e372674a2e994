// The person's clicks on the board, by zone: each means the action the game's
// pending choice (the action mode) gives that zone, carried out only while
// the game waits for the person and only when it is legal.
#pragma once

#include <functional>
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

// The action an input of the person's carries out now, or none when it does
// nothing: what the game's record keeps of it. A click's is action_for_click's
// while the game waits for the person and it is legal (a click on the pile
// viewer counts only while it shows his discard pile, which the caller
// knows); Done ends his turn or declines the optional choice; Continue goes
// on after a computer turn (in a game without a person, for the seat due).
std::optional<Action> clicked_action(const Game& g, ClickZone zone, int position);
std::optional<Action> done_action(const Game& g);
std::optional<Action> continue_action(const Game& g);

void hand_clicked(Game& g, int position);
// Slots 0-5 the center row, 6-8 the stock pictures.
void center_clicked(Game& g, int slot);
// Mirror Dancer's copy: a hero in the person's played row.
void played_clicked(Game& g, int position);
void construct_clicked(Game& g, int position);
void viewer_clicked(Game& g, int position);
// The A key: use every decisionless construct, then play every construct and
// decisionless card in hand from the last position to the first.
// Each action is told to `applied` just before it is carried out.
void autoplay(Game& g, const std::function<void(const Action&)>& applied = {});

}  // namespace zarnith
