// The two commands that work on a single turn file: `turn` lets the computer
// play one seat's actions from a file, `deal` writes the file of a new game.
#pragma once

#include <cstdint>
#include <ostream>

#include "sim/options.h"

namespace zarnith::sim {

int run_turn(const Options& options, std::uint64_t seed, std::ostream& out, std::ostream& err);
int run_deal(const Options& options, std::uint64_t seed, std::ostream& out, std::ostream& err);

}  // namespace zarnith::sim
