// The positions one computer step has already searched, kept as
// fingerprints (position_fingerprint.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ai/position_fingerprint.h"
#include "ai/table_memory.h"

namespace zarnith {

// Where a key belongs in the tables' order: a table of 2^k slots begins its
// look for the key at the top k bits. The top bits of the product depend on
// every bit of the first value.
inline std::uint64_t table_order(const Fingerprint& key) { return key.a * 0x9e3779b97f4a7c15ull; }

// An open-addressing table of fingerprints, at most three quarters full so
// probe runs stay short: 16 bytes a slot. Its memory, like the filter's, comes
// from the memory resource it is given, which a program may make large pages
// that grow where they lie.
class FingerprintTable {
 public:
  explicit FingerprintTable(std::pmr::memory_resource* memory);
  // Empties the table. A table four times larger than the turn since the
  // last clear needed takes the size that turn needed.
  void clear();
  bool contains(const Fingerprint& key) const { return holds(find(key)); }
  // The slot that holds `key`, or else the empty slot where it would go.
  std::size_t find(const Fingerprint& key) const;
  bool holds(std::size_t slot) const { return slots_[slot].a != 0; }
  // Starts fetching the slot where a look for `key` begins.
  void prefetch(const Fingerprint& key) const { __builtin_prefetch(&slots_[home(key)]); }
  // Stores a key the table does not hold yet, growing it when needed.
  void insert(const Fingerprint& key);
  // The same, with the empty slot find() gave for it and nothing stored since.
  void insert_at(std::size_t slot, const Fingerprint& key);
  // Grows the table now to the size it needs for `keys` keys.
  void reserve(std::size_t keys);
  std::size_t size() const { return count_; }
  std::size_t slot_count() const { return slots_.size(); }
  // Every key held, in slot order.
  template <typename Visit>
  void for_each(Visit visit) const {
    for (const Fingerprint& key : slots_) {
      if (key.a != 0) visit(key);
    }
  }

 private:
  std::size_t home(const Fingerprint& key) const;
  // One more key would take the table past three quarters full.
  bool full_for_one_more() const { return (count_ + 1) * 4 > slots_.size() * 3; }
  void resize(std::size_t slots);
  void spread_from(std::size_t old_slots);
  // Stores a key in the first empty slot from its home on.
  void put(const Fingerprint& key);

  TableSlots<Fingerprint> slots_;
  int shift_ = 0;  // 64 less the bits of a slot number
  std::size_t count_ = 0;
};

// A set of fingerprints that answers "surely not" or "maybe": three bits of
// one 64-bit word per key (a Bloom filter), eight bits per slot of the table
// it stands for, so eleven or more per key. It never answers "surely not"
// for a key it was given, and it wrongly answers "maybe" about one time in
// forty when the table is three quarters full, less when it is emptier.
class PresenceFilter {
 public:
  explicit PresenceFilter(std::pmr::memory_resource* memory) : words_(0, memory) {}
  // Forgets every key and takes room for a table of `slots` slots, at most
  // three quarters full; 0 gives the memory back.
  void reset(std::size_t slots);
  std::size_t slot_count() const { return slots_; }
  void add(const Fingerprint& key) { words_[word_of(key)] |= bits_of(key); }
  // Starts fetching the word `may_hold` reads.
  void prefetch(const Fingerprint& key) const { __builtin_prefetch(&words_[word_of(key)]); }
  bool may_hold(const Fingerprint& key) const {
    const std::uint64_t bits = bits_of(key);
    return (words_[word_of(key)] & bits) == bits;
  }
  std::size_t memory() const { return words_.size() * sizeof(std::uint64_t); }

 private:
  // The word of the table's eight slots where a look for the key begins:
  // keys handed over in the table's slot order are added from the first
  // word to the last, not all over the filter. Which keys share a word is
  // as much left to chance as if the word were drawn at random; the bits
  // come from the second value, which the word does not depend on.
  std::size_t word_of(const Fingerprint& key) const {
    return static_cast<std::size_t>(table_order(key) >> shift_);
  }
  static std::uint64_t bits_of(const Fingerprint& key) {
    return std::uint64_t{1} << (key.b & 63) | std::uint64_t{1} << (key.b >> 6 & 63) |
           std::uint64_t{1} << (key.b >> 12 & 63);
  }

  TableSlots<std::uint64_t> words_;
  int shift_ = 0;
  std::size_t slots_ = 0;
};

// Most positions a search meets again were stored a few thousand positions
// earlier (another order of the last few actions), but some come back
// millions of positions later. The newest positions are kept in a small
// table that stays in the cache; when it is full they move to a large one
// that holds all the older positions, and a filter a sixteenth its size says
// which positions it surely does not hold. A new position so costs a look
// in the filter, and only a position met again long after costs a trip to
// the large table. A rich turn's six million positions take 128 MB, and
// the filter 8 MB.
class SeenStates {
 public:
  explicit SeenStates(std::pmr::memory_resource* memory)
      : newest_(memory), older_(memory), older_filter_(memory) {}
  // Empties both tables.
  void clear();
  // True when `key` was stored before; otherwise stores it and returns false.
  bool check_and_insert(const Fingerprint& key);
  std::size_t size() const { return newest_.size() + older_.size(); }
  // Bytes held by the tables and the filter.
  std::size_t memory() const {
    return (newest_.slot_count() + older_.slot_count()) * sizeof(Fingerprint) +
           older_filter_.memory();
  }

 private:
  void move_newest_to_older();

  FingerprintTable newest_;
  FingerprintTable older_;
  PresenceFilter older_filter_;  // sized for older_ from the first move on
};

}  // namespace zarnith
