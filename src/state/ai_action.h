// One action of a computer seat, as its search tries and performs it.
#pragma once

#include <cstdint>

namespace zarnith {

enum ActionKind : std::int16_t {
  kPlayHandCard = 0,  // index: position in the hand
  kTakeOffer = 2,     // index: center_row slot 0-8 (acquire or defeat)
  kUseConstruct = 3,  // index: position among the seat's constructs
  kEndActions = 4,    // index not read
};

struct AiAction {
  std::int16_t kind = 0;
  std::int16_t index = 0;
  // A choice read while the card takes effect (Cogwright Acolyte: 0 Power,
  // anything else a Rune; Pathfinder Sage: the center slot to banish).
  std::int16_t option = 0;

  friend bool operator==(const AiAction&, const AiAction&) = default;
};

}  // namespace zarnith
