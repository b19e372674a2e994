#include "platform/large_page_memory.h"

#include <cstddef>
#include <cstdint>
#include <new>

#include "ai/table_memory.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define ZARNITH_MAPS_MEMORY 1
#endif

namespace zarnith::platform {

namespace {

constexpr std::size_t kLargePage = std::size_t{1} << 21;

std::size_t whole_pages(std::size_t bytes) {
  return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

#ifdef ZARNITH_MAPS_MEMORY

// The block is mapped on its own, a large page's room to spare, and cut to
// the aligned part: freed, it goes straight back to the system, so a table
// that grew for one rich turn leaves nothing behind in the heap.
void* map_block(std::size_t size) {
  const std::size_t room = size + kLargePage;
  void* mapped = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t block = (start + kLargePage - 1) / kLargePage * kLargePage;
  if (block > start) munmap(mapped, block - start);
  const std::uintptr_t end = block + size;
  if (start + room > end) munmap(reinterpret_cast<void*>(end), start + room - end);
#ifdef MADV_HUGEPAGE
  // Advice only: where the system has no large pages to give, the block
  // stays in small ones and works the same.
  madvise(reinterpret_cast<void*>(block), size, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(block);
}

void unmap_block(void* block, std::size_t size) { munmap(block, size); }

#ifdef MREMAP_MAYMOVE
#define ZARNITH_MOVES_PAGES 1

// The block's pages move, without a copy, into a block of the new size
// mapped on a large page's edge, so that they stay large pages; its new
// pages read as zero.
void* grow_block(void* block, std::size_t size, std::size_t new_size) {
  void* target = map_block(new_size);
  void* moved = mremap(block, size, new_size, MREMAP_MAYMOVE | MREMAP_FIXED, target);
  if (moved == MAP_FAILED) {
    unmap_block(target, new_size);
    return nullptr;
  }
  return moved;
}

#endif

#else

void* map_block(std::size_t size) { return ::operator new (size, std::align_val_t{kLargePage}); }

void unmap_block(void* block, std::size_t size) {
  ::operator delete (block, size, std::align_val_t{kLargePage});
}

#endif

class LargePageMemory final : public ResizableMemory {
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    if (bytes < kLargePage) return small()->allocate(bytes, alignment);
    return map_block(whole_pages(bytes));
  }

  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
    if (bytes < kLargePage) {
      small()->deallocate(block, bytes, alignment);
      return;
    }
    unmap_block(block, whole_pages(bytes));
  }

  // Only a block mapped on its own, and staying large, can change size. It
  // shrinks by giving back its last pages, and grows by moving its pages.
  void* do_resize(void* block, std::size_t old_bytes, std::size_t new_bytes,
                  std::size_t alignment) override {
#ifdef ZARNITH_MOVES_PAGES
    if (old_bytes < kLargePage || new_bytes < kLargePage || alignment > kLargePage) return nullptr;
    const std::size_t size = whole_pages(old_bytes);
    const std::size_t new_size = whole_pages(new_bytes);
    if (new_size > size) return grow_block(block, size, new_size);
    if (new_size < size) unmap_block(static_cast<char*>(block) + new_size, size - new_size);
    return block;
#else
    (void)block, (void)old_bytes, (void)new_bytes, (void)alignment;
    return nullptr;
#endif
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

}  // namespace zarnith::platform
