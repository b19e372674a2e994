// The benchmarks search as the programs do, with the seen-positions tables
// in large pages.
#include "platform/large_page_memory.h"

namespace {

const bool kLargePages = (zarnith::platform::use_large_page_memory(), true);

}  // namespace
