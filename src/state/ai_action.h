// One action of a computer seat, as its player chooses it and the rules carry
// it out. (The state record is something else: the flat copy of the game in
// src/state/record.h.)
#pragma once

#include <cstdint>

namespace zarnith {

enum class ActionKind : std::int16_t {
  play,  // play the hand card at `index`
  take,  // acquire or defeat the card in center_row slot `index` (0-8)
  use,   // use the construct at `index` among the seat's constructs
  end,   // end the seat's actions for this turn; `index` is not read
};

struct AiAction {
  ActionKind kind = ActionKind::play;
  std::int16_t index = 0;
  // A choice read while the card takes effect (Cogwright Acolyte: 0 Power,
  // anything else a Rune; Pathfinder Sage: the center slot to banish).
  std::int16_t option = 0;

  friend bool operator==(const AiAction&, const AiAction&) = default;
};

}  // namespace zarnith
