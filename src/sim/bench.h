// `bench`: a fixed workload for the computer players whose figures change
// exactly when what the search chooses changes.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "sim/options.h"
#include "state/check_value.h"

namespace zarnith::sim {

// FNV-1a, 64 bits, continued from `hash`.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = kCheckValueStart);

// The closing line on standard error: "20 games and 1 position in 3.2 s".
std::string bench_totals_line(int games, int positions, double seconds);

// Plays the fixed games and one computer step from each turn file in
// options.positions, then prints one line: the positions searched and a hash
// of every final state.
int run_bench(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace zarnith::sim
