// What was worked out from a run of numbers (a pile's cards), kept beside a
// copy of the run. A search asks about the same few piles millions of times,
// and comparing a copy costs a fraction of reading the run again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zarnith {

// Runs are a few dozen numbers: compared four at a time, without a call.
inline bool same_run(const std::int16_t* a, const std::int16_t* b, int count) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    if (x != y) return false;
  }
  for (; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The last few runs one pile gave, each with its value.
template <typename Value>
class RunMemo {
 public:
  // The value kept for a run equal to this one, or null.
  const Value* find(const std::int16_t* values, int count) const {
    for (const Entry& e : entries_) {
      if (!e.kept || e.values.size() != static_cast<std::size_t>(count)) continue;
      if (same_run(e.values.data(), values, count)) return &e.value;
    }
    return nullptr;
  }
  // Keeps the run and its value in place of the oldest kept.
  void keep(const std::int16_t* values, int count, const Value& value) {
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e.values.assign(values, values + count);
    e.value = value;
    e.kept = true;
  }

 private:
  struct Entry {
    std::vector<std::int16_t> values;
    Value value{};
    bool kept = false;
  };
  std::array<Entry, 4> entries_;
  std::size_t next_ = 0;
};

}  // namespace zarnith
