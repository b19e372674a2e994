// The other way to read a position key into a fingerprint (see
// position_fingerprint.h for the first): the numbers are first written as
// bytes (a number from -1 to 253 as one byte, any other as an escape byte
// and two more), which read back to exactly one list; the bytes are cut into
// chunks of seven, each stored plus one, and the count of bytes is added as
// a last chunk. The chunks are the coefficients of a polynomial evaluated,
// modulo p = 2^61 - 1, at two fixed points chosen at random. Different lists
// so give different chunk lists with no chunk 0, and two different chunk
// lists give two different polynomials of degree below their length L,
// which agree on at most L - 1 of the p points: a pair of different
// positions gets the same fingerprint with a chance of at most (L / p)^2.
// Keys of a hundred numbers make about 17 chunks, so the odds are below
// those of position_fingerprint.h.
//
// Seven numbers to a coefficient make short keys cheap to read; a key
// whose long piles stay put through a turn is cheaper by runs. A search
// reads all its keys one way, chosen at its start.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/position_fingerprint.h"

namespace zarnith {

static_assert(std::endian::native == std::endian::little,
              "PackedFingerprintBuilder reads lanes so");

// Builds the fingerprint of a key from its numbers, in order. The bytes are
// gathered first and hashed at the end, two chunks at a time.
class PackedFingerprintBuilder {
 public:
  void add(std::int16_t value) { add(&value, 1); }
  void add(const std::int16_t* values, int count) {
    unsigned char* out = bytes_.data() + length_;
    int i = 0;
    for (; i + 4 <= count && four_small(values + i, out); i += 4) out += 4;
    for (; i < count; ++i) out = one(values[i], out);
    length_ = static_cast<std::size_t>(out - bytes_.data());
  }
  // Call once the last number is added.
  Fingerprint finish();

  // A key's numbers: three piles of at most 500 cards, as many constructs
  // with their used values, and nine more.
  static constexpr std::size_t kLongestKey = 5 * 500 + 9;

 private:
  static constexpr unsigned kEscape = 255;

  // Card ids and used values are small, so most numbers take one byte; the
  // rest escape into three.
  static unsigned char* one(std::int16_t value, unsigned char* out) {
    const auto shifted = static_cast<unsigned>(value + 1);
    if (shifted < kEscape) {
      *out = static_cast<unsigned char>(shifted);
      return out + 1;
    }
    const auto bits = static_cast<std::uint16_t>(value);
    out[0] = static_cast<unsigned char>(kEscape);
    out[1] = static_cast<unsigned char>(bits & 0xffu);
    out[2] = static_cast<unsigned char>(bits >> 8);
    return out + 3;
  }
  // Four numbers at once, the way `one` writes them (a little-endian load
  // puts the first in the low lane), when all four take one
  // byte; false, writing nothing, otherwise.
  static bool four_small(const std::int16_t* values, unsigned char* out) {
    constexpr std::uint64_t kLow15 = 0x7fff7fff7fff7fff;
    constexpr std::uint64_t kOnes = 0x0001000100010001;
    constexpr std::uint64_t kHighBytes = 0xff00ff00ff00ff00;
    std::uint64_t w;
    std::memcpy(&w, values, sizeof w);
    // Each 16-bit lane plus one, no carry crossing into the next lane.
    const std::uint64_t shifted = ((w & kLow15) + kOnes) ^ (w & ~kLow15);
    // Below 255 in every lane: nothing in the high bytes, before or after
    // one more is added.
    if (((shifted | (shifted + kOnes)) & kHighBytes) != 0) return false;
    const std::uint64_t pairs = shifted | shifted >> 8;
    const auto bytes = static_cast<std::uint32_t>((pairs & 0xffff) | ((pairs >> 16) & 0xffff0000));
    std::memcpy(out, &bytes, sizeof bytes);
    return true;
  }

  // Only the first length_ are written, and finish() clears the eight after
  // them: chunks are read eight bytes at a time.
  std::array<unsigned char, 3 * kLongestKey + 8> bytes_;
  std::size_t length_ = 0;
};

}  // namespace zarnith
