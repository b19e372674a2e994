#include "state/seen_states.h"

#include <algorithm>
#include <bit>

namespace zarnith {

namespace {

constexpr std::size_t kFewestSlots = 1024;
// Spreads the fingerprint over the slot numbers: the top bits of the product
// depend on every bit of the value.
constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15ull;

bool empty(const Fingerprint& slot) { return slot.a == 0; }

}  // namespace

SeenStates::SeenStates() { resize(kFewestSlots); }

std::size_t SeenStates::home(const Fingerprint& key) const {
  return static_cast<std::size_t>((key.a * kSpread) >> shift_);
}

void SeenStates::resize(std::size_t slots) {
  std::vector<Fingerprint> old(slots);
  old.swap(slots_);
  shift_ = 64 - std::countr_zero(slots);
  const std::size_t mask = slots_.size() - 1;
  for (const Fingerprint& key : old) {
    if (empty(key)) continue;
    std::size_t i = home(key);
    while (!empty(slots_[i])) i = (i + 1) & mask;
    slots_[i] = key;
  }
}

void SeenStates::clear() {
  // A table sized for a turn four times richer than this one goes; the
  // next rich turn grows its own.
  if (slots_.size() > kFewestSlots && count_ * 4 < slots_.size()) {
    slots_.clear();
    slots_.shrink_to_fit();
    count_ = 0;
    resize(kFewestSlots);
    return;
  }
  std::fill(slots_.begin(), slots_.end(), Fingerprint{});
  count_ = 0;
}

bool SeenStates::check_and_insert(const Fingerprint& key) {
  if ((count_ + 1) * 4 > slots_.size() * 3) resize(slots_.size() * 2);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = home(key);; i = (i + 1) & mask) {
    Fingerprint& slot = slots_[i];
    if (slot == key) return true;
    if (empty(slot)) {
      slot = key;
      ++count_;
      return false;
    }
  }
}

}  // namespace zarnith
