#include "platform/large_page_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory_resource>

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

TEST(LargePageMemory, BecomesTheDefaultResourceWhenAsked) {
  std::pmr::memory_resource* const before = std::pmr::get_default_resource();
  use_large_page_memory();
  EXPECT_EQ(std::pmr::get_default_resource(), large_page_memory());
  std::pmr::vector<std::uint64_t> table(kLargePage);  // 16 MB, as a seen table's filter
  table.back() = 1;
  EXPECT_TRUE(aligned(table.data(), kLargePage));
  std::pmr::set_default_resource(before);
}

}  // namespace
}  // namespace zarnith::platform
