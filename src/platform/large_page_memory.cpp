#include "platform/large_page_memory.h"

#include <cstddef>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace zarnith::platform {

namespace {

constexpr std::size_t kLargePage = std::size_t{1} << 21;

std::size_t whole_pages(std::size_t bytes) {
  return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

class LargePageMemory final : public std::pmr::memory_resource {
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    if (bytes < kLargePage) return small()->allocate(bytes, alignment);
    const std::size_t size = whole_pages(bytes);
    void* block = ::operator new (size, std::align_val_t{kLargePage});
#ifdef MADV_HUGEPAGE
    // Advice only: where the system has no large pages to give, the block
    // stays in small ones and works the same.
    madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
  }

  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    if (bytes < kLargePage) {
      small()->deallocate(block, bytes, alignment);
      return;
    }
    ::operator delete (block, whole_pages(bytes), std::align_val_t{kLargePage});
  }

  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  static std::pmr::memory_resource* small() { return std::pmr::new_delete_resource(); }
};

}  // namespace

std::pmr::memory_resource* large_page_memory() {
  // Never destroyed: a table freed while the program exits may still
  // hand its block back.
  static auto* const memory = new LargePageMemory;
  return memory;
}

void use_large_page_memory() { std::pmr::set_default_resource(large_page_memory()); }

}  // namespace zarnith::platform
