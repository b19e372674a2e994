// Candidate rows written the way the search tries them, for expectations.
#pragma once

#include <ostream>

#include "state/ai_action.h"

namespace zarnith {

// Index and option are narrowed to 16 bits; the option defaults to 0, so play(i) equals play(i,
// 0).
constexpr AiAction play(int index, int option = 0) {
  return {ActionKind::play, static_cast<std::int16_t>(index), static_cast<std::int16_t>(option)};
}
constexpr AiAction take(int slot) { return {ActionKind::take, static_cast<std::int16_t>(slot), 0}; }
constexpr AiAction use(int index) { return {ActionKind::use, static_cast<std::int16_t>(index), 0}; }
constexpr AiAction end_row() { return {ActionKind::end, 0, 0}; }

// gtest finds PrintTo by name to show AiAction values in failed expectations.
inline void PrintTo(const AiAction& a, std::ostream* os) {
  // Indexed by the kind's numeric value, so this order must follow ActionKind's enumerators.
  constexpr const char* kKinds[] = {"play", "take", "use", "end"};
  *os << "{" << kKinds[static_cast<int>(a.kind)] << " " << a.index << ", option " << a.option
      << "}";
}

}  // namespace zarnith
