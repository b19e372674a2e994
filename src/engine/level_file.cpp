#include "engine/level_file.h"

#include <string>
#include <vector>

#include "state/text_lines.h"

namespace zarnith {

namespace {

// A line as a message quotes it: a long one is cut, so a file of any text
// still makes a message that fits on the screen.
std::string quoted(std::string_view line) {
  constexpr std::size_t kShown = 24;
  if (line.size() <= kShown) return "\"" + std::string(line) + "\"";
  // Cut before a character, never inside one.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(line.substr(0, cut)) + "...\"";
}

}  // namespace

std::optional<ComputerLevels> read_level_file(std::string_view text, std::string& why) {
  const std::vector<std::string_view> lines = lines_of(text);
  if (lines.empty() || lines[0] != kLevelFileHeading) {
    why = "does not begin with \"" + std::string(kLevelFileHeading) + "\"";
    return std::nullopt;
  }
  // A file cut short loses its last line end: only a whole file is taken.
  if (!text.ends_with('\n')) {
    why = "is cut short";
    return std::nullopt;
  }
  if (lines.size() != 1 + kNormalLevels.size()) {
    why = "names " + std::to_string(lines.size() - 1) + " levels, not " +
          std::to_string(kNormalLevels.size());
    return std::nullopt;
  }
  ComputerLevels levels = kNormalLevels;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const std::optional<Level> level = level_from_name(lines[k + 1]);
    if (!level) {
      why = "gives " + quoted(lines[k + 1]) + " for Player " + std::to_string(k + 2) +
            ", which is not easy, normal, hard or expert";
      return std::nullopt;
    }
    levels[k] = *level;
  }
  return levels;
}

std::optional<ComputerLevels> read_level_file(std::string_view text) {
  std::string why;
  return read_level_file(text, why);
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
