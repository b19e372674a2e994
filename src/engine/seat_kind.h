// Who plays a seat, as the kept game and the statistics write it: "person",
// or "computer" followed by the level of the computer player seated there
// ("computer normal"). A plain "computer" is read as Normal.
#pragma once

#include <string>
#include <string_view>

#include "state/game.h"
#include "state/level.h"

namespace zarnith {

inline constexpr std::string_view kPersonKind = "person";
inline constexpr std::string_view kComputerKind = "computer";

std::string seat_kind(const Game& g, int seat);
// Whether a text is a seat's kind: "person", "computer", or "computer" and
// a level's name.
bool is_seat_kind(std::string_view text);
// The level a computer seat's kind names; Normal when it names none.
Level kind_level(std::string_view kind);

}  // namespace zarnith
