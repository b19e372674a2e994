// Memory in the system's large pages, for the search's seen-positions
// tables: they are read at random all over a hundred megabytes and more, and
// in small pages nearly every read first walks the page tables. The engine
// asks only the standard library for memory; a program hands this resource
// to its computer players, whose tables draw on it.
#pragma once

#include <memory_resource>

namespace zarnith::platform {

// Blocks of 2 MB and more come in whole large pages, where the system gives
// them (on Linux, advised so); smaller ones from the usual heap. Large blocks
// can be resized (a ResizableMemory): they shrink by giving back their last
// pages and grow by moving their pages, where the system can do that. It
// keeps no state, so every thread may use it at once.
std::pmr::memory_resource* large_page_memory();

}  // namespace zarnith::platform
