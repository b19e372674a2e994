#include "ai/seen_states.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace zarnith {

namespace {

constexpr std::size_t kFewestSlots = 1024;
// The small table: 128 K slots, 2 MB (one large page where the program asks
// for those), moved on when three quarters full.
constexpr std::size_t kNewestLimit = (std::size_t{1} << 17) / 4 * 3;

bool empty(const Fingerprint& slot) { return slot.a == 0; }

// The fewest slots, a power of two, that hold `keys` keys at most three
// quarters full.
std::size_t slots_for(std::size_t keys) {
  std::size_t slots = kFewestSlots;
  while (keys * 4 > slots * 3) slots *= 2;
  return slots;
}

}  // namespace

FingerprintTable::FingerprintTable(std::pmr::memory_resource* memory) : slots_(0, memory) {
  resize(kFewestSlots);
}

std::size_t FingerprintTable::home(const Fingerprint& key) const {
  return static_cast<std::size_t>(table_order(key) >> shift_);
}

// The keys of a smaller table come over in its slot order, which is the
// larger table's order too: each lands on or just after the last.
void FingerprintTable::resize(std::size_t slots) {
  const std::size_t old_slots = slots_.size();
  if (slots > old_slots && slots_.resize_in_place(slots)) {
    spread_from(old_slots);
    return;
  }
  TableSlots<Fingerprint> old(slots, slots_.memory());
  old.swap(slots_);
  shift_ = 64 - std::countr_zero(slots);
  for (const Fingerprint& key : old) {
    if (!empty(key)) put(key);
  }
}

// The slots grew where they lie: the keys sit where the smaller table put
// them and the slots after them are empty. Each key moves on to its place in
// the larger table, the last first. Its new home is at least twice its old
// one, and so in nearly every case no nearer the start than where it sits:
// it lands among slots already handled, past every key not yet moved. The
// few that cannot (a key that sits further from its home than its home is
// from the start, or one whose run would wrap round to the start) wait, and
// go in once every other key has moved.
void FingerprintTable::spread_from(std::size_t old_slots) {
  shift_ = 64 - std::countr_zero(slots_.size());
  const std::size_t mask = slots_.size() - 1;
  std::vector<Fingerprint> waiting;
  for (std::size_t i = old_slots; i-- > 0;) {
    const Fingerprint key = slots_[i];
    if (empty(key)) continue;
    slots_[i] = Fingerprint{};
    const std::size_t start = home(key);
    std::size_t j = start;
    if (start >= i) {
      while (!empty(slots_[j])) j = (j + 1) & mask;
    }
    if (start < i || j < start) {
      waiting.push_back(key);
      continue;
    }
    slots_[j] = key;
  }
  for (const Fingerprint& key : waiting) put(key);
}

void FingerprintTable::put(const Fingerprint& key) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = home(key);
  while (!empty(slots_[i])) i = (i + 1) & mask;
  slots_[i] = key;
}

// Nothing stored since the last clear: the slots are all empty already. A
// table far larger than the last turn needed takes the size it needed; where
// the memory lets it, it keeps its place and the pages it has, ready for a
// turn as rich, and gives the rest back.
void FingerprintTable::clear() {
  if (count_ == 0) return;
  const std::size_t needed = slots_for(count_);
  if (count_ * 4 < slots_.size() && needed < slots_.size()) {
    slots_.assign_zero(needed);
    shift_ = 64 - std::countr_zero(needed);
  } else {
    slots_.assign_zero(slots_.size());
  }
  count_ = 0;
}

std::size_t FingerprintTable::find(const Fingerprint& key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = home(key);; i = (i + 1) & mask) {
    const Fingerprint& slot = slots_[i];
    if (slot == key || empty(slot)) return i;
  }
}

void FingerprintTable::insert_at(std::size_t slot, const Fingerprint& key) {
  // A table that must grow first puts the key elsewhere.
  if (full_for_one_more()) {
    insert(key);
    return;
  }
  slots_[slot] = key;
  ++count_;
}

void FingerprintTable::insert(const Fingerprint& key) {
  if (full_for_one_more()) resize(slots_.size() * 2);
  put(key);
  ++count_;
}

void PresenceFilter::reset(std::size_t slots) {
  slots_ = slots;
  const std::size_t words = slots / 8;  // a table has 1024 slots or more
  words_.assign_zero(words);
  if (words != 0) shift_ = 64 - std::countr_zero(words);
}

void FingerprintTable::reserve(std::size_t keys) {
  const std::size_t slots = slots_for(keys);
  if (slots > slots_.size()) resize(slots);
}

void SeenStates::clear() {
  newest_.clear();
  older_.clear();
  older_filter_.reset(0);
}

bool SeenStates::check_and_insert(const Fingerprint& key) {
  // The filter and the large table lie out of the cache: both misses start
  // now, and run while the small table is looked at. The large table's
  // fetch is wasted on most positions, which the filter turns away; in large
  // pages it costs no walk through the page tables and is worth it for the
  // positions met long ago (in small pages it held the search up as long as
  // a read).
  if (older_.size() != 0) {
    older_filter_.prefetch(key);
    older_.prefetch(key);
  }
  // The small table's empty slot, kept for storing the key there.
  const std::size_t slot = newest_.find(key);
  if (newest_.holds(slot)) return true;
  if (older_.size() != 0 && older_filter_.may_hold(key) && older_.contains(key)) return true;
  if (newest_.size() == kNewestLimit) {
    move_newest_to_older();
    newest_.insert(key);
  } else {
    newest_.insert_at(slot, key);
  }
  return false;
}

void SeenStates::move_newest_to_older() {
  // The small table hands its keys over in slot order, which is the large
  // table's order too. Were the large table to grow on the way, the keys in
  // it would all sit in the part of the order handed over so far, packed
  // into one run that every later key would have to walk: it takes its new
  // size first.
  older_.reserve(older_.size() + newest_.size());
  newest_.for_each([this](const Fingerprint& key) { older_.insert(key); });
  if (older_filter_.slot_count() != older_.slot_count()) {
    // The large table has grown, or the filter is new this step: a filter
    // for the table's size, from its keys.
    older_filter_.reset(older_.slot_count());
    older_.for_each([this](const Fingerprint& key) { older_filter_.add(key); });
  } else {
    newest_.for_each([this](const Fingerprint& key) { older_filter_.add(key); });
  }
  newest_.clear();
}

}  // namespace zarnith
