#include "engine/turn.h"

namespace zarnith {

void start_turn(Game&) {}
void resume_action(Game&) {}
void done_clicked(Game&) {}
void continue_clicked(Game&) {}
void end_turn(Game&) {}
void gain_honor(Game&, int, int) {}
void end_game(Game&) {}

}  // namespace zarnith
