#include "engine/turn_file.h"

namespace zarnith {

void save_turn_file(Game&) {}
void redo_turn(Game&) {}

}  // namespace zarnith
