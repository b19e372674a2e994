// levels.txt: the level of each computer seat of the window, kept beside
// settings.txt in a file of its own so that settings.txt keeps its form.
// A first line naming the file and its format, then one level name per
// computer seat (Player 2 to Player 4), each line ended by LF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/level.h"
#include "state/rules.h"

namespace zarnith {

inline constexpr std::string_view kLevelFileName = "levels.txt";
inline constexpr std::string_view kLevelFileHeading = "zarnith levels 1";

// The levels of the window's computer seats, Player 2 first; the person
// plays seat 0.
using ComputerLevels = std::array<Level, kMaxPlayers - 1>;
inline constexpr ComputerLevels kNormalLevels{Level::normal, Level::normal, Level::normal};

// The levels a file gives, or nothing when it is not a whole level file:
// then every seat plays at Normal, and `why` says what is wrong, in words
// that follow "it" ("is cut short"). CR LF line ends are taken too.
std::optional<ComputerLevels> read_level_file(std::string_view text, std::string& why);
std::optional<ComputerLevels> read_level_file(std::string_view text);
std::string level_file_text(const ComputerLevels& levels);

// The level of every seat from 0, the person's seat included (it is never
// asked), for seating a game's players.
std::array<Level, kMaxPlayers> seat_levels_of(const ComputerLevels& levels);

}  // namespace zarnith
