#include "platform/large_page_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory_resource>

#include "ai/table_memory.h"

namespace zarnith::platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{1} << 21;

bool aligned(const void* block, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// Blocks of every size the tables ask for, at the edges of a large page:
// each one usable to its last byte, aligned as asked, and large ones on a
// large page's edge, so that the system can map them in whole large pages.
TEST(LargePageMemory, GivesUsableBlocksLargeOnesOnALargePagesEdge) {
  std::pmr::memory_resource* memory = large_page_memory();
  for (std::size_t bytes : {std::size_t{16}, std::size_t{1024}, kLargePage - 16, kLargePage,
                            kLargePage + 16, 3 * kLargePage}) {
    void* block = memory->allocate(bytes, 64);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(aligned(block, 64)) << bytes;
    if (bytes >= kLargePage) {
      EXPECT_TRUE(aligned(block, kLargePage)) << bytes;
    }
    std::memset(block, 0xab, bytes);
    memory->deallocate(block, bytes, 64);
  }
}

ResizableMemory& resizable() { return dynamic_cast<ResizableMemory&>(*large_page_memory()); }

bool reads(const unsigned char* bytes, std::size_t from, std::size_t to, unsigned char value) {
  return std::all_of(bytes + from, bytes + to, [value](unsigned char b) { return b == value; });
}

// A large block grows by moving its pages and shrinks by giving back its
// last ones: its bytes stay, new ones read as zero, and it stays on a large
// page's edge. A block from the heap is not resized.
TEST(LargePageMemory, ResizesLargeBlocksKeepingTheirBytes) {
  void* block = resizable().allocate(kLargePage, 16);
  std::memset(block, 0x5a, kLargePage);
  block = resizable().resize(block, kLargePage, 3 * kLargePage + 16, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(aligned(block, kLargePage));
  auto* bytes = static_cast<unsigned char*>(block);
  EXPECT_TRUE(reads(bytes, 0, kLargePage, 0x5a));
  EXPECT_TRUE(reads(bytes, kLargePage, 3 * kLargePage + 16, 0));
  std::memset(bytes + kLargePage, 0x33, 2 * kLargePage);
  EXPECT_EQ(resizable().resize(block, 3 * kLargePage + 16, 2 * kLargePage, 16), block);
  EXPECT_TRUE(reads(bytes, 0, kLargePage, 0x5a));
  EXPECT_TRUE(reads(bytes, kLargePage, 2 * kLargePage, 0x33));
  resizable().deallocate(block, 2 * kLargePage, 16);

  void* small = resizable().allocate(4096, 16);
  std::memset(small, 0x11, 4096);
  EXPECT_EQ(resizable().resize(small, 4096, 3 * kLargePage, 16), nullptr);
  EXPECT_TRUE(reads(static_cast<unsigned char*>(small), 0, 4096, 0x11));
  resizable().deallocate(small, 4096, 16);
}

TEST(LargePageMemory, GivesATableItIsHandedWholeLargePages) {
  const std::pmr::memory_resource* const before = std::pmr::get_default_resource();
  TableSlots<std::uint64_t> table(kLargePage, large_page_memory());  // 16 MB, as a filter
  table[kLargePage - 1] = 1;
  EXPECT_TRUE(aligned(&table[0], kLargePage));
  EXPECT_EQ(std::pmr::get_default_resource(), before) << "nothing is set for the whole program";
}

}  // namespace
}  // namespace zarnith::platform
