// Qt says at every start, when XDG_RUNTIME_DIR is unset, that it falls back
// on a folder of its own. The program keeps nothing there, so the line tells
// the person nothing; every other message still goes out as before.
#pragma once

namespace zarnith::ui {

// Called once, before the application object is made.
void quiet_runtime_dir_notice();

}  // namespace zarnith::ui
