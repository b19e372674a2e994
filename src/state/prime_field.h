// Arithmetic modulo the prime p = 2^61 - 1, and the two points both ways of
// reading a position key evaluate their polynomials at (position_fingerprint.h,
// packed_fingerprint.h).
#pragma once

#include <cstdint>

namespace zarnith::prime_field {

inline constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

// Chosen at random once; nothing in the game knows them.
inline constexpr std::uint64_t kPointA = 0x1dfc620710488e20;
inline constexpr std::uint64_t kPointB = 0x14546f8fc883be14;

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

}  // namespace zarnith::prime_field
