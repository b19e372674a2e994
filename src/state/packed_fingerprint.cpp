#include "state/packed_fingerprint.h"

#include <algorithm>
#include <cstring>

#include "state/prime_field.h"

namespace zarnith {

namespace {

using namespace prime_field;

constexpr std::size_t kPerChunk = 7;
constexpr std::uint64_t kChunkMask = (std::uint64_t{1} << (8 * kPerChunk)) - 1;

// One point's polynomial, Horner's rule two chunks at a time: the product
// with x^2 does not wait for the other chunk's.
class Polynomial {
 public:
  explicit Polynomial(std::uint64_t x) : x_(x), x2_(times(x, x)) {}
  // h * x + c + 1, as one step.
  void take(std::uint64_t c) { h_ = reduce(static_cast<Wide>(h_) * x_ + c + 1); }
  // (h * x + c + 1) * x + d + 1, as one step.
  void take(std::uint64_t c, std::uint64_t d) {
    h_ = reduce(static_cast<Wide>(h_) * x2_ + static_cast<Wide>(c + 1) * x_ + d + 1);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t x_, x2_, h_ = 0;
};

// Seven bytes from p; those past the key's end read as the zeros after it.
std::uint64_t chunk_at(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w & kChunkMask;
}

}  // namespace

Fingerprint PackedFingerprintBuilder::finish() {
  std::memset(bytes_.data() + length_, 0, 8);
  Polynomial a(kPointA), b(kPointB);
  const unsigned char* p = bytes_.data();
  std::size_t left = length_;
  for (; left >= 2 * kPerChunk; left -= 2 * kPerChunk, p += 2 * kPerChunk) {
    const std::uint64_t c = chunk_at(p);
    const std::uint64_t d = chunk_at(p + kPerChunk);
    a.take(c, d);
    b.take(c, d);
  }
  for (; left > 0; left -= std::min(left, kPerChunk), p += kPerChunk) {
    const std::uint64_t c = chunk_at(p);
    a.take(c);
    b.take(c);
  }
  a.take(length_);
  b.take(length_);
  return {a.value() + 1, b.value() + 1};
}

}  // namespace zarnith
