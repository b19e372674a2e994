#include "engine/play.h"

namespace zarnith {

bool can_play(Game&, int, CardId) { return true; }
void play_card(Game&, CardId, const AiAction*) {}
int hand_position_of(const Game&, int, CardId) { return -1; }
void move_to_played(Game&, int, int) {}
void put_construct_into_play(Game&, int, int) {}
void discard_from_hand(Game&, int, int) {}
bool counts_as_cogwright(const Game&, CardId) { return false; }
void thistlebloom_trigger(Game&) {}
void tunnelbot_trigger(Game&) {}
void gloomfang_trigger(Game&) {}
void remove_construct(Game&, int, int) {}

}  // namespace zarnith
