#include "ai/position_fingerprint.h"

namespace zarnith {

namespace {

// Arithmetic modulo the prime p = 2^61 - 1.
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

// Chosen at random once, like the seed of the key words; nothing in the
// game knows them.
constexpr std::uint64_t kPointA = 0x1dfc620710488e20;
constexpr std::uint64_t kPointB = 0x14546f8fc883be14;
constexpr std::uint64_t kKeySeed = 0x6c9204f0285c270e;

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

// The key's words: four numbers to a word, pairs of words; and the second
// sum's key words start this many words after the first's.
constexpr std::size_t kWords = (FingerprintBuilder::kLongestKey + 7) / 8 * 2;
constexpr std::size_t kSecondSum = 2;

using KeyWords = std::array<std::uint64_t, kWords + kSecondSum>;

// Words that look random, drawn from the seed one after another.
constexpr KeyWords key_words(std::uint64_t state) {
  KeyWords words{};
  for (std::uint64_t& w : words) {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    w = z ^ (z >> 31);
  }
  return words;
}

constexpr KeyWords kKey = key_words(kKeySeed);

// The last step's coefficients: the low 60 bits of each sum, the next 60,
// and the top 8 of both with the count (below 2^12) above them.
constexpr int kLastTerms = 5;

using Powers = std::array<std::uint64_t, kLastTerms>;

constexpr Powers powers_of(std::uint64_t x) {
  Powers p{};
  p[0] = 1;
  for (std::size_t n = 1; n < p.size(); ++n) p[n] = times(p[n - 1], x);
  return p;
}

constexpr Powers kPowersA = powers_of(kPointA);
constexpr Powers kPowersB = powers_of(kPointB);

constexpr std::uint64_t kPiece = (std::uint64_t{1} << 60) - 1;

std::uint64_t word_at(const std::int16_t* numbers) {
  std::uint64_t w;
  std::memcpy(&w, numbers, sizeof w);
  return w;
}

}  // namespace

// The products' sums wrap modulo 2^128, as the bound asks; the last step's
// five terms (below 2^61 times below 2^60) stay far below it.
Fingerprint FingerprintBuilder::finish() {
  std::memset(numbers_.data() + length_, 0, 8 * sizeof(std::int16_t));
  const std::size_t words = (length_ + 7) / 8 * 2;
  Wide first = 0;
  Wide second = 0;
  for (std::size_t i = 0; i < words; i += 2) {
    const std::uint64_t m0 = word_at(numbers_.data() + 4 * i);
    const std::uint64_t m1 = word_at(numbers_.data() + 4 * i + 4);
    first += static_cast<Wide>(m0 + kKey[i]) * (m1 + kKey[i + 1]);
    second += static_cast<Wide>(m0 + kKey[i + kSecondSum]) * (m1 + kKey[i + kSecondSum + 1]);
  }
  const std::array<std::uint64_t, kLastTerms> terms = {
      static_cast<std::uint64_t>(first) & kPiece, static_cast<std::uint64_t>(first >> 60) & kPiece,
      static_cast<std::uint64_t>(second) & kPiece,
      static_cast<std::uint64_t>(second >> 60) & kPiece,
      static_cast<std::uint64_t>(first >> 120) | static_cast<std::uint64_t>(second >> 120) << 8 |
          (length_ + 1) << 16};
  Wide a = 0;
  Wide b = 0;
  for (std::size_t k = 0; k < terms.size(); ++k) {
    a += static_cast<Wide>(terms[k]) * kPowersA[k];
    b += static_cast<Wide>(terms[k]) * kPowersB[k];
  }
  return {reduce(a) + 1, reduce(b) + 1};
}

}  // namespace zarnith
