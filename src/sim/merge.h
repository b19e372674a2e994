// `merge`: the documents of several `play --json` runs over disjoint seeds,
// read back and reported as one run over all their games. A tournament too
// big for one process is played as shards, anywhere, and summed up here.
#pragma once

#include <ostream>

#include "sim/options.h"

namespace zarnith::sim {

int run_merge(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace zarnith::sim
