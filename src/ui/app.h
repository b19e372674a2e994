// The zarnith program: its options, the check for a display, the board's
// start-up and, with --screenshot, a picture of the board instead of play.
#pragma once

#include <memory_resource>

namespace zarnith::ui {

// Whether a windowing system can be reached (or a platform was chosen
// explicitly); without one the program says so instead of failing inside
// the toolkit.
bool display_available();

// The whole program; returns its exit code.
// The computer players keep their search tables in `memory`.
int run_zarnith(int argc, char** argv, std::pmr::memory_resource* memory);

}  // namespace zarnith::ui
