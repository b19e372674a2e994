// Who plays a seat, as the kept game and the statistics write it: "person",
// or "computer" followed by the computer's level once seats have levels
// ("computer normal").
#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

namespace zarnith {

inline constexpr std::string_view kPersonKind = "person";
inline constexpr std::string_view kComputerKind = "computer";

std::string seat_kind(const Game& g, int seat);
// Whether a text is a seat's kind: "person", "computer", or "computer" and
// one lower-case word for its level.
bool is_seat_kind(std::string_view text);

}  // namespace zarnith
