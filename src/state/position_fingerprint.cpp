#include "state/position_fingerprint.h"

#include <array>

namespace zarnith {

namespace {

using namespace prime_field;

std::uint32_t coefficient(std::int16_t value) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(value) ^ 0x8000u) + 1;
}

// x^n up to the longest key: three piles of 500 cards, as many constructs
// with their used values, nine more numbers, and the count's own power.
constexpr int kHighestPower = 5 * 500 + 9 + 1;

struct Powers {
  std::uint64_t x;
  std::array<std::uint64_t, kHighestPower + 1> of{};
};

constexpr Powers powers_of(std::uint64_t x) {
  Powers p{x};
  p.of[0] = 1;
  for (std::size_t n = 1; n < p.of.size(); ++n) p.of[n] = times(p.of[n - 1], x);
  return p;
}

constexpr Powers kPowersA = powers_of(kPointA);
constexpr Powers kPowersB = powers_of(kPointB);

// x^n, from the table or, past it (never for the game's keys), by squaring.
std::uint64_t power(const Powers& table, int n) {
  if (n <= kHighestPower) return table.of[static_cast<std::size_t>(n)];
  std::uint64_t result = 1;
  for (std::uint64_t x = table.x; n > 0; n >>= 1) {
    if (n & 1) result = times(result, x);
    x = times(x, x);
  }
  return result;
}

// Sums of numbers of 17 bits times powers of 61 bits stay far below 2^128;
// a run's value (61 bits) times a power uses 122, so a few dozen runs are
// summed before the sums are reduced.
constexpr int kRunsPerFold = 32;
constexpr int kValuesPerFold = 1 << 20;

// Each number times its power of x, from x^first on, summed unreduced: the
// products do not wait for one another. Inlined into both callers: as a call
// it costs the long turn 1 % more instructions.
[[gnu::always_inline]] inline void add_values(Wide& a, Wide& b, int first,
                                              const std::int16_t* values, int count) {
  Wide sum_a = a;  // kept in registers, not written back number by number
  Wide sum_b = b;
  if (first + count <= kHighestPower + 1) {
    const std::uint64_t* pa = kPowersA.of.data() + first;
    const std::uint64_t* pb = kPowersB.of.data() + first;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t c = coefficient(values[i]);
      sum_a += static_cast<Wide>(pa[i]) * c;
      sum_b += static_cast<Wide>(pb[i]) * c;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const std::uint32_t c = coefficient(values[i]);
      sum_a += static_cast<Wide>(power(kPowersA, first + i)) * c;
      sum_b += static_cast<Wide>(power(kPowersB, first + i)) * c;
    }
  }
  a = sum_a;
  b = sum_b;
}

}  // namespace

RunHash hash_run(const std::int16_t* values, int count) {
  // A run as the first numbers of a list of its own, without the count.
  Wide a = 0;
  Wide b = 0;
  add_values(a, b, 0, values, count);
  return {reduce(a), reduce(b), count};
}

void FingerprintBuilder::add(const std::int16_t* values, int count) {
  add_values(a_, b_, length_ + 1, values, count);
  length_ += count;
  values_since_fold_ += count;
  if (values_since_fold_ > kValuesPerFold) fold();
}

void FingerprintBuilder::add(const RunHash& run) {
  a_ += static_cast<Wide>(run.a) * power(kPowersA, length_ + 1);
  b_ += static_cast<Wide>(run.b) * power(kPowersB, length_ + 1);
  length_ += run.length;
  if (++runs_since_fold_ == kRunsPerFold) fold();
}

void FingerprintBuilder::fold() {
  a_ = reduce(a_);
  b_ = reduce(b_);
  runs_since_fold_ = 0;
  values_since_fold_ = 0;
}

Fingerprint FingerprintBuilder::finish() {
  const auto count = static_cast<std::uint64_t>(length_) + 1;
  add(RunHash{count, count, 0});
  return {reduce(a_) + 1, reduce(b_) + 1};
}

}  // namespace zarnith
