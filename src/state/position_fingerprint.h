// What the seen table keeps of a position key in place of the key. A key is
// a list of 16-bit numbers (see state_signature); two positions are the same
// exactly when their lists are equal, and the table must answer as a scan
// over the lists would.
//
// The fingerprint is the list read as a polynomial and evaluated, modulo the
// prime p = 2^61 - 1, at two fixed points x chosen at random: the i-th
// number v (from 1) adds (v + 32769) x^i, a coefficient from 1 to 65536,
// and the count L of numbers adds (L + 1) x^(L + 1). Two different lists of
// the same length differ in a coefficient; of two lists of different
// lengths the longer has the higher degree. So two different lists give
// two different polynomials of degree at most L + 1, which agree on at most
// L + 1 of the p points: a pair of different positions gets the same
// fingerprint with a chance of at most ((L + 1) / p)^2 for two independent
// points. The richest keys seen hold about a hundred numbers (at most 2,509
// for piles of 500 cards): a pair collides with a chance below 2 * 10^-33
// (2 * 10^-30), and among 10^8 positions, 5 * 10^15 pairs, the chance that
// any two are taken for one another is below 10^-17 (10^-14). Nothing in the
// game knows the two points, so no position is more likely to collide than
// another.
//
// A run of numbers at any place in the list adds its own polynomial (as if
// it stood first) times x to the count of numbers before it, so a run's
// value can be kept. A search asks for the key of the same discard pile
// millions of times: a run's value is kept beside a copy of the run
// (run_memo.h), and only a run that changed is read number by number.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/prime_field.h"

namespace zarnith {

struct Fingerprint {
  std::uint64_t a = 0;  // both are the value mod p, plus one: 0 marks an empty slot
  std::uint64_t b = 0;

  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

// The polynomial of one run of a key's numbers at both points, and its length.
struct RunHash {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  int length = 0;
};

RunHash hash_run(const std::int16_t* values, int count);

// Builds the fingerprint of a key from its numbers, or runs of them, in order.
// The sums are kept unreduced while they cannot overflow.
class FingerprintBuilder {
 public:
  void add(std::int16_t value) { add(&value, 1); }
  void add(const std::int16_t* values, int count);
  void add(const RunHash& run);
  // Call once the last number is added.
  Fingerprint finish();

 private:
  using Wide = prime_field::Wide;

  void fold();

  Wide a_ = 0;
  Wide b_ = 0;
  int length_ = 0;
  int runs_since_fold_ = 0;
  int values_since_fold_ = 0;
};

}  // namespace zarnith
