// Candidate rows written the way the search tries them, for expectations.
#pragma once

#include <ostream>

#include "state/ai_action.h"

namespace zarnith {

constexpr AiAction play(int index, int option = 0) {
  return {kPlayHandCard, static_cast<std::int16_t>(index), static_cast<std::int16_t>(option)};
}
constexpr AiAction take(int slot) { return {kTakeOffer, static_cast<std::int16_t>(slot), 0}; }
constexpr AiAction use(int index) { return {kUseConstruct, static_cast<std::int16_t>(index), 0}; }
constexpr AiAction end_row() { return {kEndActions, 0, 0}; }

inline void PrintTo(const AiAction& a, std::ostream* os) {
  *os << "{kind " << a.kind << ", index " << a.index << ", option " << a.option << "}";
}

}  // namespace zarnith
