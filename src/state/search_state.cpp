#include "state/search_state.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "state/pile.h"

namespace zarnith {

namespace {

constexpr std::uint64_t kMul1 = 0x9e3779b97f4a7c15ull;
constexpr std::uint64_t kMul2 = 0xbf58476d1ce4e5b9ull;
constexpr std::uint64_t kMul3 = 0x94d049bb133111ebull;

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= kMul2;
  x ^= x >> 27;
  x *= kMul3;
  x ^= x >> 31;
  return x;
}

// Eight bytes at a time; the length goes in too, so keys that differ only in
// trailing zero bytes still hash apart.
std::uint64_t hash_bytes(const unsigned char* p, std::size_t n) {
  std::uint64_t h = n * kMul1;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = mix(h ^ w) + kMul1;
  }
  if (i < n) {
    std::uint64_t w = 0;
    std::memcpy(&w, p + i, n - i);
    h = mix(h ^ w) + kMul1;
  }
  return mix(h);
}

// A stored key is its length in two bytes, then its bytes. No key comes near
// 64 KiB: its piles hold at most 500 cards each, and no value packs to more
// than three bytes.
constexpr std::size_t kLengthBytes = 2;
constexpr std::size_t kLongestKey = 3 * (5 * kPileCapacity + kSeatRows * 2 + 16);
static_assert(kLongestKey < 0x10000);

constexpr int kTagBits = 24;
constexpr std::uint64_t kTagMask = (std::uint64_t{1} << kTagBits) - 1;
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
static_assert(kLongestKey + kLengthBytes <= kBlockSize);
constexpr std::size_t kFewestSlots = 1024;

std::uint64_t tag_of(std::uint64_t hash) { return hash >> (64 - kTagBits); }

std::size_t stored_length(const unsigned char* at) {
  return static_cast<std::size_t>(at[0]) | static_cast<std::size_t>(at[1]) << 8;
}

}  // namespace

SeenStates::SeenStates() : slots_(kFewestSlots, 0) {}

void SeenStates::clear() {
  // A table sized for a turn four times richer than this one goes; the
  // next rich turn grows its own.
  if (slots_.size() > kFewestSlots && count_ * 4 < slots_.size()) {
    slots_.assign(kFewestSlots, 0);
    slots_.shrink_to_fit();
  } else {
    std::fill(slots_.begin(), slots_.end(), 0);
  }
  if (blocks_.size() > 1) blocks_.resize(1);
  block_used_ = 0;
  count_ = 0;
}

std::uint64_t SeenStates::store(const unsigned char* key, std::size_t length) {
  const std::size_t need = kLengthBytes + length;
  if (blocks_.empty() || block_used_ + need > kBlockSize) {
    blocks_.emplace_back(kBlockSize);
    block_used_ = 0;
  }
  unsigned char* at = blocks_.back().data() + block_used_;
  at[0] = static_cast<unsigned char>(length & 0xff);
  at[1] = static_cast<unsigned char>(length >> 8);
  if (length > 0) std::memcpy(at + kLengthBytes, key, length);
  const std::uint64_t offset = (blocks_.size() - 1) * kBlockSize + block_used_;
  block_used_ += need;
  return offset;
}

const unsigned char* SeenStates::stored(std::uint64_t offset) const {
  return blocks_[offset / kBlockSize].data() + offset % kBlockSize;
}

void SeenStates::grow() {
  std::vector<std::uint64_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint64_t slot : old) {
    if (slot == 0) continue;
    const unsigned char* at = stored((slot >> kTagBits) - 1);
    const std::uint64_t h = hash_bytes(at + kLengthBytes, stored_length(at));
    std::size_t i = h & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

bool SeenStates::check_and_insert(const unsigned char* key, std::size_t length) {
  // At most three quarters full, so probe runs stay short.
  if ((count_ + 1) * 4 > slots_.size() * 3) grow();
  const std::uint64_t h = hash_bytes(key, length);
  const std::uint64_t tag = tag_of(h);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) {
      slots_[i] = (store(key, length) + 1) << kTagBits | tag;
      ++count_;
      return false;
    }
    if ((slot & kTagMask) != tag) continue;
    const unsigned char* at = stored((slot >> kTagBits) - 1);
    if (stored_length(at) == length &&
        (length == 0 || std::memcmp(at + kLengthBytes, key, length) == 0)) {
      return true;
    }
  }
}

double Round15::round(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  Entry& e = memo_[mix(bits) & (memo_.size() - 1)];
  if (e.bits == bits) return e.rounded;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 15);
  double rounded = x;
  std::from_chars(text, written.ptr, rounded);
  e = {bits, rounded};
  return rounded;
}

}  // namespace zarnith
