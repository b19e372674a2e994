#include "state/position_fingerprint.h"

#include <array>

namespace zarnith {

namespace {

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

__extension__ using Wide = unsigned __int128;

// Below 2^128 to below p: 2^61 is 1 modulo p, so the bits above the 61st
// add onto the ones below.
constexpr std::uint64_t reduce(Wide x) {
  const Wide rest = x >> 61;
  std::uint64_t r = (static_cast<std::uint64_t>(x) & kPrime) +
                    (static_cast<std::uint64_t>(rest) & kPrime) +
                    static_cast<std::uint64_t>(rest >> 61);
  r = (r & kPrime) + (r >> 61);
  return r >= kPrime ? r - kPrime : r;
}

constexpr std::uint64_t times(std::uint64_t a, std::uint64_t b) {
  return reduce(static_cast<Wide>(a) * b);
}

constexpr std::uint64_t kPointA = 0x1dfc620710488e20;
constexpr std::uint64_t kPointB = 0x14546f8fc883be14;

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

}  // namespace

RunHash hash_run(const std::int16_t* values, int count) {
  // A run as the first numbers of a list of its own, without the count.
  FingerprintBuilder run;
  run.length_ = -1;
  run.add(values, count);
  return {reduce(run.a_), reduce(run.b_), count};
}

void FingerprintBuilder::add(const std::int16_t* values, int count) {
  Wide a = a_;
  Wide b = b_;
  if (length_ + count <= kHighestPower) {
    const std::uint64_t* pa = kPowersA.of.data() + length_ + 1;
    const std::uint64_t* pb = kPowersB.of.data() + length_ + 1;
    for (int i = 0; i < count; ++i) {
      const std::uint32_t c = coefficient(values[i]);
      a += static_cast<Wide>(pa[i]) * c;
      b += static_cast<Wide>(pb[i]) * c;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const std::uint32_t c = coefficient(values[i]);
      a += static_cast<Wide>(power(kPowersA, length_ + 1 + i)) * c;
      b += static_cast<Wide>(power(kPowersB, length_ + 1 + i)) * c;
    }
  }
  a_ = a;
  b_ = b;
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
