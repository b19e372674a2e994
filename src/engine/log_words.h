// The game log's English lines for an event: what both the window and the
// headless side write, so that they keep the same log. Events that the log
// does not tell (a shuffle, a turn beginning, a choice) give no line.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "state/game.h"

namespace zarnith {

// Appends the event's lines (none, one, or two) to `lines`; `names` are the
// seats' names.
void log_lines(const Event& e, const PerSeat<std::string>& names, std::vector<std::string>& lines);

}  // namespace zarnith
