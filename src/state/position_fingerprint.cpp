#include "state/position_fingerprint.h"

namespace zarnith {

namespace {

// Arithmetic modulo the prime p = 2^61 - 1.
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

// Chosen at random once; nothing in the game knows them.
constexpr std::uint64_t kPointA = 0x1dfc620710488e20;
constexpr std::uint64_t kPointB = 0x14546f8fc883be14;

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

// x^n up to the longest key's count term: a chunk for every three numbers.
constexpr std::size_t kHighestPower = (FingerprintBuilder::kLongestKey + 2) / 3;

using Powers = std::array<std::uint64_t, kHighestPower + 1>;

constexpr Powers powers_of(std::uint64_t x) {
  Powers p{};
  p[0] = 1;
  for (std::size_t n = 1; n < p.size(); ++n) p[n] = times(p[n - 1], x);
  return p;
}

constexpr Powers kPowersA = powers_of(kPointA);
constexpr Powers kPowersB = powers_of(kPointB);

constexpr std::uint64_t kChunk = (std::uint64_t{1} << 48) - 1;

}  // namespace

// Each chunk (below 2^48) times its power (below 2^61), summed unreduced:
// the products do not wait for one another, and even the longest key's
// 838 terms stay below 2^119.
Fingerprint FingerprintBuilder::finish() {
  std::memset(numbers_.data() + length_, 0, 4 * sizeof(std::int16_t));
  const std::size_t chunks = (length_ + 2) / 3;
  Wide a = 0;
  Wide b = 0;
  for (std::size_t k = 0; k < chunks; ++k) {
    std::uint64_t chunk;
    std::memcpy(&chunk, numbers_.data() + 3 * k, sizeof chunk);
    chunk &= kChunk;
    a += static_cast<Wide>(chunk) * kPowersA[k];
    b += static_cast<Wide>(chunk) * kPowersB[k];
  }
  const std::uint64_t count = length_ + 1;
  a += static_cast<Wide>(count) * kPowersA[chunks];
  b += static_cast<Wide>(count) * kPowersB[chunks];
  return {reduce(a) + 1, reduce(b) + 1};
}

}  // namespace zarnith
