#include "state/search_state.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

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

}  // namespace

void SeenStates::clear() {
  count_ = 0;
  keys_.clear();
  if (++generation_ == 0) {
    // After four billion steps the generations wrap: sweep once.
    std::fill(slots_.begin(), slots_.end(), Slot{});
    generation_ = 1;
  }
}

void SeenStates::place(const Slot& entry) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = entry.hash & mask;; i = (i + 1) & mask) {
    if (slots_[i].generation != generation_) {
      slots_[i] = entry;
      return;
    }
  }
}

void SeenStates::grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
  for (const Slot& s : old) {
    if (s.generation == generation_) place(s);
  }
}

bool SeenStates::check_and_insert(const unsigned char* key, std::size_t length) {
  // At most half full, so probe runs stay short.
  if ((count_ + 1) * 2 > slots_.size()) grow();
  const std::uint64_t h = hash_bytes(key, length);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.generation != generation_) {
      s = {h, keys_.size(), static_cast<std::uint32_t>(length), generation_};
      keys_.insert(keys_.end(), key, key + length);
      ++count_;
      return false;
    }
    if (s.hash == h && s.length == length &&
        (length == 0 || std::memcmp(keys_.data() + s.offset, key, length) == 0)) {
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
