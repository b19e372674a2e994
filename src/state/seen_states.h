// The positions one computer step has already searched, kept as
// fingerprints of their keys. A position key is a list of 16-bit numbers
// (see state_signature); two positions are the same exactly when their lists
// are equal, and the table must answer as a scan over the lists would.
//
// The fingerprint is the list read as a polynomial and evaluated, modulo the
// prime p = 2^61 - 1, at two fixed points chosen at random. The numbers are
// first written as bytes (a number from -1 to 253 as one byte, any other as
// an escape byte and two more), which read back to exactly one list; the
// bytes are cut into chunks of seven, each stored plus one, and the count of
// bytes is added as a last chunk. Different lists so give different chunk
// lists with no chunk 0, and two different chunk lists give two different
// polynomials of degree below their length L, which agree on at most L - 1
// of the p points: a pair of different positions gets the same fingerprint
// with a chance of at most (L / p)^2 for two independent points. The richest
// keys seen hold about a hundred numbers, L about 17 (at most 1,100 for piles
// of 500 cards): a pair collides with a chance below 10^-34 (10^-30), and
// among 10^8 positions, 5 * 10^15 pairs, the chance that any two are taken
// for one another is below 10^-18 (10^-14). Nothing in the game knows the two
// points, so no position is more likely to collide than another. Each slot
// keeps both values, 16 bytes, in place of the key.
#pragma once

#include <cstdint>
#include <vector>

namespace zarnith {

struct Fingerprint {
  std::uint64_t a = 0;  // both are the value mod p, plus one: 0 marks an empty slot
  std::uint64_t b = 0;

  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

// Builds the fingerprint of a key from its numbers, in order.
class FingerprintBuilder {
 public:
  void add(std::int16_t value) {
    // Card ids and used values are small, so most numbers take one byte;
    // the rest escape into three.
    const int shifted = value + 1;
    if (static_cast<unsigned>(shifted) < kEscape) {
      put(static_cast<unsigned>(shifted));
      return;
    }
    const auto bits = static_cast<std::uint16_t>(value);
    put(kEscape);
    put(bits & 0xffu);
    put(bits >> 8);
  }
  // Call once the last number is added.
  Fingerprint finish() {
    if (filled_ != 0) take(pending_);
    take(bytes_);
    return {a_ + 1, b_ + 1};
  }

 private:
  static constexpr unsigned kEscape = 255;
  static constexpr int kPerChunk = 7;
  static constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;
  static constexpr std::uint64_t kPointA = 0x1dfc620710488e20;
  static constexpr std::uint64_t kPointB = 0x14546f8fc883be14;

  void put(unsigned byte) {
    pending_ = pending_ << 8 | byte;
    ++bytes_;
    if (++filled_ == kPerChunk) {
      take(pending_);
      pending_ = 0;
      filled_ = 0;
    }
  }
  // h * x + chunk + 1, mod p, for h and x below p.
  static std::uint64_t step(std::uint64_t h, std::uint64_t x, std::uint64_t chunk) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(h) * x;
    std::uint64_t r =
        (static_cast<std::uint64_t>(product) & kPrime) + static_cast<std::uint64_t>(product >> 61);
    r += chunk + 1;  // below 2p + 2^56: two subtractions at most
    if (r >= kPrime) r -= kPrime;
    if (r >= kPrime) r -= kPrime;
    return r;
  }
  void take(std::uint64_t chunk) {
    a_ = step(a_, kPointA, chunk);
    b_ = step(b_, kPointB, chunk);
  }

  std::uint64_t a_ = 0;
  std::uint64_t b_ = 0;
  std::uint64_t pending_ = 0;
  std::uint64_t bytes_ = 0;
  int filled_ = 0;
};

// An open-addressing table of fingerprints, at most three quarters full so
// probe runs stay short. A rich turn's six million positions take 128 MB.
class SeenStates {
 public:
  SeenStates();
  // Empties the table. A table that grew large for one rich turn is given
  // back once a turn has needed much less.
  void clear();
  // True when `key` was stored before; otherwise stores it and returns false.
  bool check_and_insert(const Fingerprint& key);
  std::size_t size() const { return count_; }
  // Bytes held by the table.
  std::size_t memory() const { return slots_.capacity() * sizeof(Fingerprint); }

 private:
  std::size_t home(const Fingerprint& key) const;
  void resize(std::size_t slots);

  std::vector<Fingerprint> slots_;
  int shift_ = 0;  // 64 less the bits of a slot number
  std::size_t count_ = 0;
};

}  // namespace zarnith
