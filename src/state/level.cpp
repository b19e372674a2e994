/*
 * Maps each level to its name and back, by its place in kLevels.
 */
#include "state/level.h"

namespace zarnith {

namespace {
constexpr std::array<std::string_view, kLevels.size()> kNames{"easy", "normal", "hard", "expert"};
}

std::string_view level_name(Level level) { return kNames[static_cast<std::size_t>(level)]; }

// An unknown name gives none.
std::optional<Level> level_from_name(std::string_view name) {
  for (Level level : kLevels) {
    if (level_name(level) == name) return level;
  }
  return std::nullopt;
}

}  // namespace zarnith
