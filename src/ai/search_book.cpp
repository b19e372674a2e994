/*
 * Rounds a double to 15 significant digits through a text round trip, caching results in a memo
 * slot picked by hashing the value's bits.
 */
#include "ai/search_book.h"

#include <bit>
#include <charconv>

namespace zarnith {

namespace {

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

}  // namespace

double Round15::round(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  // Power-of-two size lets the mask pick low hash bits; a colliding value just overwrites the
  // slot.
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
