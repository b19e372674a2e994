// `replay`: plays a game's record again and says whether it replays exactly.
#pragma once

#include <ostream>

#include "sim/options.h"

namespace zarnith::sim {

// Exit 0 when the record replays exactly, 1 at the first turn that diverges,
// 2 when it cannot be read, is damaged or comes from another version.
int run_replay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace zarnith::sim
