#include "engine/clicks.h"

namespace zarnith {

void hand_clicked(Game&, int) {}
void center_clicked(Game&, int) {}
void construct_clicked(Game&, int) {}
void viewer_clicked(Game&, int) {}
void autoplay(Game&) {}

}  // namespace zarnith
