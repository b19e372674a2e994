#include "engine/settings_file.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "state/numbers.h"
#include "state/rules.h"
#include "state/text_lines.h"

namespace zarnith {

namespace {

constexpr int kMaxHonor = 32767;

// A whole number from 0 up, blanks around it allowed.
std::optional<int> whole_number(std::string_view text) {
  const std::optional<long> n = parse_integer(text);
  if (!n || *n < 0 || trim_blanks(text).front() == '-') return std::nullopt;
  return static_cast<int>(*n);
}

// The lines of the file, without their line ends; a line that ends in
// several CRs loses them all.
std::vector<std::string_view> settings_lines(std::string_view text) {
  std::vector<std::string_view> lines = lines_of(text);
  for (std::string_view& line : lines) {
    while (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

// A name is one line of the file: a line break inside it would shift every
// later value, so any left inside becomes a blank.
std::string one_line(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return s;
}

std::string number_line(int value) { return " " + std::to_string(value) + " "; }

}  // namespace

bool valid_player_count(std::string_view text) {
  const auto n = whole_number(text);
  return n && trim_blanks(text).size() == 1 && *n >= kMinPlayers && *n <= kMaxPlayers;
}

bool valid_honor(std::string_view text) {
  const auto n = whole_number(text);
  return n && *n >= 1 && *n <= kMaxHonor;
}

bool holds_control_character(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

bool valid_name(std::string_view text) {
  if (trim_blanks(text).empty() || holds_control_character(text)) return false;
  // UTF-8 continuation bytes belong to the character before them.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  });
  return characters <= kMaxNameLength;
}

SettingsFileRead read_settings_file(std::string_view text) {
  SettingsFileRead read;
  const std::vector<std::string_view> lines = settings_lines(text);
  if (lines.empty() || whole_number(lines[0]) != kSettingsVersion) return read;
  read.accepted = true;

  Settings& s = read.settings;
  const auto line = [&](std::size_t i) -> std::optional<std::string_view> {
    if (i < lines.size()) return lines[i];
    return std::nullopt;
  };
  if (const auto v = line(1); v && valid_player_count(*v)) {
    s.number_of_players = std::string(trim_blanks(*v));
    ++read.used;
  }
  if (const auto v = line(2); v && valid_honor(*v)) {
    s.honor = std::to_string(*whole_number(*v));
    ++read.used;
  }
  for (std::size_t k = 0; k < s.names.size(); ++k) {
    // A name the board cannot show (blank, too long) keeps the seat's own.
    if (const auto v = line(3 + k); v && valid_name(*v)) {
      s.names[k] = std::string(*v);
      ++read.used;
    }
  }
  if (const auto v = line(7)) {
    const auto sort = whole_number(*v);
    if (sort == 0 || sort == 1) {
      s.sort_center = *sort == 1;
      ++read.used;
    }
  }
  return read;
}

std::string settings_file_text(const Settings& settings) {
  std::string text;
  const auto add = [&text](std::string_view line) {
    text += line;
    text += "\r\n";
  };
  add(number_line(kSettingsVersion));
  add(one_line(settings.number_of_players));
  add(one_line(settings.honor));
  for (const std::string& name : settings.names) add(one_line(name));
  add(number_line(settings.sort_center ? 1 : 0));
  return text;
}

}  // namespace zarnith
