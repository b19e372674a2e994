// The memory of the seen-positions tables: slots that start out zero, drawn
// from the memory resource the table is given, and the one thing a resource
// may add for them: giving a block a new size without copying it. A table that doubles
// then keeps the pages it already has (on a system that hands out fresh
// pages slowly, that is most of what growing costs) and needs no second
// block beside the first while it rehashes.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory_resource>
#include <type_traits>
#include <utility>

namespace zarnith {

// A memory resource that can resize a block it gave. The block keeps its
// first bytes, as many as both sizes hold, and the bytes past the old size
// read as zero; it may move. The answer is nullptr, and the block is left as
// it was, when the resource cannot do it for that block.
class ResizableMemory : public std::pmr::memory_resource {
 public:
  void* resize(void* block, std::size_t old_bytes, std::size_t new_bytes, std::size_t alignment) {
    return do_resize(block, old_bytes, new_bytes, alignment);
  }

 private:
  virtual void* do_resize(void* block, std::size_t old_bytes, std::size_t new_bytes,
                          std::size_t alignment) = 0;
};

// A table's slots, every one zero when made. `T` must be a plain value whose
// zero bytes are its empty value. The memory comes from the resource given,
// and goes back there.
template <typename T>
class TableSlots {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TableSlots(std::size_t count, std::pmr::memory_resource* memory) : memory_(memory) {
    make(count);
  }
  ~TableSlots() { release(); }
  TableSlots(const TableSlots&) = delete;
  TableSlots& operator=(const TableSlots&) = delete;

  void swap(TableSlots& other) noexcept {
    std::swap(memory_, other.memory_);
    std::swap(data_, other.data_);
    std::swap(count_, other.count_);
  }

  std::size_t size() const { return count_; }
  std::pmr::memory_resource* memory() const { return memory_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + count_; }

  // `count` slots, every one zero; the old ones are forgotten.
  void assign_zero(std::size_t count) {
    if (count != count_ && !resize_in_place(count)) {
      release();
      make(count);
      return;
    }
    if (count_ != 0) std::memset(static_cast<void*>(data_), 0, bytes(count_));
  }

  // `count` slots, the first ones as they were and zero after them, without
  // a second block: false, and nothing changed, when the memory cannot.
  bool resize_in_place(std::size_t count) {
    auto* resizable = dynamic_cast<ResizableMemory*>(memory_);
    if (resizable == nullptr || count == 0 || count_ == 0) return false;
    void* block = resizable->resize(data_, bytes(count_), bytes(count), alignof(T));
    if (block == nullptr) return false;
    data_ = static_cast<T*>(block);
    count_ = count;
    return true;
  }

 private:
  static std::size_t bytes(std::size_t count) { return count * sizeof(T); }

  void make(std::size_t count) {
    if (count == 0) return;
    data_ = static_cast<T*>(memory_->allocate(bytes(count), alignof(T)));
    count_ = count;
    std::memset(static_cast<void*>(data_), 0, bytes(count));
  }

  void release() {
    if (data_ != nullptr) memory_->deallocate(data_, bytes(count_), alignof(T));
    data_ = nullptr;
    count_ = 0;
  }

  std::pmr::memory_resource* memory_;
  T* data_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace zarnith
