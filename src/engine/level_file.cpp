#include "engine/level_file.h"

#include <vector>

namespace zarnith {

namespace {

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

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
