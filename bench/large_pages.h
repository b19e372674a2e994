// The benchmarks search as the programs do, with the seen-positions tables
// in large pages: every player they make is handed this memory.
#pragma once

#include <memory_resource>

namespace zarnith {

std::pmr::memory_resource* bench_memory();

}  // namespace zarnith
