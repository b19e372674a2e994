#include "engine/level_file.h"

#include <vector>

#include "state/text_lines.h"

namespace zarnith {

std::optional<ComputerLevels> read_level_file(std::string_view text) {
  // A file cut short loses its last line end: only a whole file is taken.
  if (!text.ends_with('\n')) return std::nullopt;
  const std::vector<std::string_view> lines = lines_of(text);
  if (lines.size() != 1 + kNormalLevels.size() || lines[0] != kLevelFileHeading) {
    return std::nullopt;
  }
  ComputerLevels levels = kNormalLevels;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const std::optional<Level> level = level_from_name(lines[k + 1]);
    if (!level) return std::nullopt;
    levels[k] = *level;
  }
  return levels;
}

std::string level_file_text(const ComputerLevels& levels) {
  std::string text(kLevelFileHeading);
  text += '\n';
  for (Level level : levels) {
    text += level_name(level);
    text += '\n';
  }
  return text;
}

std::array<Level, kMaxPlayers> seat_levels_of(const ComputerLevels& levels) {
  std::array<Level, kMaxPlayers> seats{};
  seats[0] = Level::normal;
  for (std::size_t k = 0; k < levels.size(); ++k) seats[k + 1] = levels[k];
  return seats;
}

}  // namespace zarnith
