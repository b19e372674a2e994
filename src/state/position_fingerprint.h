// What the seen table keeps of a position key in place of the key. A key is
// a list of 16-bit numbers (see state_signature); two positions are the same
// exactly when their lists are equal, and the table must answer as a scan
// over the lists would.
//
// The numbers are laid side by side, 16 bits each, and cut into chunks of
// three (48 bits; the last chunk filled up with zeros). The chunks c_0 to
// c_(K-1) and the count L of numbers plus one are the coefficients of the
// polynomial c_0 + c_1 x + ... + c_(K-1) x^(K-1) + (L + 1) x^K, evaluated
// modulo the prime p = 2^61 - 1 at two fixed points x chosen at random.
// The list can be read back from the coefficients (the highest nonzero one
// gives L, the chunks give the numbers), so two different lists give two
// different polynomials of degree at most K = ceil(L / 3), which agree on at
// most K of the p points: a pair of different positions gets the same
// fingerprint with a chance of at most (K / p)^2 for two independent points.
// The richest keys seen hold about a hundred numbers, K = 34 (at most 2,509
// numbers, K = 837, for piles of 500 cards): a pair collides with a chance
// below 3 * 10^-34 (2 * 10^-31), and among 10^8 positions, 5 * 10^15 pairs,
// the chance that any two are taken for one another is below 2 * 10^-18
// (10^-15). Nothing in the game knows the two points, so no position is more
// likely to collide than another.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/pile.h"

namespace zarnith {

static_assert(std::endian::native == std::endian::little, "FingerprintBuilder reads chunks so");

struct Fingerprint {
  std::uint64_t a = 0;  // both are the value mod p, plus one: 0 marks an empty slot
  std::uint64_t b = 0;

  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

// Builds the fingerprint of a key from its numbers, in order. The numbers
// are gathered first and read at the end, a chunk at a time.
class FingerprintBuilder {
 public:
  void add(std::int16_t value) { add(&value, 1); }
  void add(const std::int16_t* values, int count) {
    std::memcpy(numbers_.data() + length_, values, static_cast<std::size_t>(count) * 2);
    length_ += static_cast<std::size_t>(count);
  }
  // A pile's cards. A short pile is copied as one block of kBlock slots,
  // without a call: a pile has room for that many, and what lies past its
  // end is written over by the next numbers or by the zeros of the end.
  void add(const Pile& p) {
    if (p.n <= kBlock) {
      std::memcpy(numbers_.data() + length_, p.begin(), kBlock * sizeof(std::int16_t));
      length_ += static_cast<std::size_t>(p.n);
    } else {
      add(p.begin(), p.n);
    }
  }
  // Room for `count` more numbers, for the caller to write.
  std::int16_t* extend(int count) {
    std::int16_t* at = numbers_.data() + length_;
    length_ += static_cast<std::size_t>(count);
    return at;
  }
  // Call once the last number is added.
  Fingerprint finish();

  // A key's numbers: three piles of at most 500 cards, as many constructs
  // with their used values, and nine more.
  static constexpr std::size_t kLongestKey = 5 * kPileCapacity + 9;

 private:
  static constexpr int kBlock = 16;

  // Only the first length_ are written; finish() puts zeros after them, and
  // a chunk is read as eight bytes.
  std::array<std::int16_t, kLongestKey + kBlock> numbers_;
  std::size_t length_ = 0;
};

}  // namespace zarnith
