// What the seen table keeps of a position key in place of the key. A key is
// a list of 16-bit numbers (see position_key_text); two positions are the same
// exactly when their lists are equal, and the table must answer as a scan
// over the lists would.
//
// The numbers are laid side by side, 16 bits each, four to a 64-bit word,
// and the words filled up with zeros to a whole number of pairs. Each pair
// of words is added, word by word, to a pair of key words, and the two sums
// multiplied; the 128-bit products are summed, modulo 2^128. Done twice,
// the second time with the key words two words on, this gives two 128-bit
// sums; with key words chosen at random, two different lists of the same
// length give the same two sums with a chance of at most 2^-128 (each
// sum alone 2^-64: the known bound for sums of products of key-shifted
// word pairs). The two sums, cut into pieces of 60 bits and fewer, and the
// count L of numbers plus one are then the five coefficients of a
// polynomial evaluated, modulo the prime p = 2^61 - 1, at two fixed points
// chosen at random. Two different lists of different lengths differ in
// the last coefficient, and two of the same length whose sums differ, in
// another; two different polynomials of degree 4 agree on at most 4 of the
// p points. So a pair of different positions gets the same fingerprint with
// a chance of at most 2^-128 + (4 / p)^2, below 10^-35, whatever their
// length; among 10^8 positions, 5 * 10^15 pairs, the chance that any two
// are taken for one another is below 10^-19. Nothing in the game knows the
// key words or the points, so no position is more likely to collide than
// another.
#pragma once

#include <algorithm>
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
// are gathered first and read at the end, a pair of words at a time.
class FingerprintBuilder {
 public:
  void add(std::int16_t value) { add(&value, 1); }
  // An empty run may come as a null pointer (an empty vector's data).
  void add(const std::int16_t* values, int count) {
    std::copy_n(values, count, numbers_.data() + length_);
    length_ += static_cast<std::size_t>(count);
  }
  // A pile's cards. A short pile is copied as one block of kBlock slots,
  // without a call: a pile has room for that many, and what lies past its
  // end is written over by the next numbers or by the zeros of the end.
  void add(const Pile& p) {
    if (p.size() <= kBlock) {
      std::memcpy(numbers_.data() + length_, p.begin(), kBlock * sizeof(std::int16_t));
      length_ += static_cast<std::size_t>(p.size());
    } else {
      add(p.begin(), p.size());
    }
  }
  // Pairs: first[j] beside second[j], for j below `count`. Eight pairs go
  // at a time while both lists have room for eight more within `room`
  // numbers; what lands past the last pair is written over later, as for
  // piles.
  void add_pairs(const std::int16_t* first, const std::int16_t* second, int count, int room) {
    std::int16_t* out = numbers_.data() + length_;
    int j = 0;
    for (; j < count && j + 8 <= room; j += 8) interleave_eight(first + j, second + j, out + 2 * j);
    for (; j < count; ++j) {
      out[2 * j] = first[j];
      out[2 * j + 1] = second[j];
    }
    length_ += 2 * static_cast<std::size_t>(count);
  }
  // Call once the last number is added.
  Fingerprint finish();

  // A key's numbers: three piles of at most 500 cards, as many constructs
  // with their used values, and nine more.
  static constexpr std::size_t kLongestKey = 5 * kPileCapacity + 9;

 private:
  static constexpr int kBlock = 16;

  static void interleave_eight(const std::int16_t* first, const std::int16_t* second,
                               std::int16_t* out) {
    EightCards a;
    EightCards b;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, second, sizeof b);
    const EightCards low = __builtin_shufflevector(a, b, 0, 8, 1, 9, 2, 10, 3, 11);
    const EightCards high = __builtin_shufflevector(a, b, 4, 12, 5, 13, 6, 14, 7, 15);
    std::memcpy(out, &low, sizeof low);
    std::memcpy(out + 8, &high, sizeof high);
  }

  // Only the first length_ are written; finish() puts zeros after them up
  // to a whole pair of words.
  std::array<std::int16_t, kLongestKey + kBlock> numbers_;
  std::size_t length_ = 0;
};

}  // namespace zarnith
