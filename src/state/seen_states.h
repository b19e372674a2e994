// The positions one computer step has already searched, kept as
// fingerprints (position_fingerprint.h).
#pragma once

#include <cstddef>
#include <vector>

#include "state/position_fingerprint.h"

namespace zarnith {

// An open-addressing table of fingerprints, at most three quarters full so
// probe runs stay short: 16 bytes a slot. A rich turn's six million
// positions take 128 MB.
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
