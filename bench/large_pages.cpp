/*
 * Hands every benchmark player the platform's large-page memory resource, passed through
 * unchanged.
 */
#include "large_pages.h"

#include "platform/large_page_memory.h"

namespace zarnith {

std::pmr::memory_resource* bench_memory() { return platform::large_page_memory(); }

}  // namespace zarnith
