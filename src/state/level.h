// How strongly a computer seat plays. Every level plays by the same rules
// from the same candidate actions; only the choice among them differs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zarnith {

enum class Level : std::uint8_t { easy, normal, hard, expert };

inline constexpr std::array<Level, 4> kLevels{Level::easy, Level::normal, Level::hard,
                                              Level::expert};

// "easy", "normal", "hard" or "expert": the names the simulator and the level file use.
std::string_view level_name(Level level);
std::optional<Level> level_from_name(std::string_view name);

}  // namespace zarnith
