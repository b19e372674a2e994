// settings.txt: the settings dialog's file, eight lines each ended by CR LF.
// The format number, the number of players, the honor pool, the four names
// and the center sorting, numbers written as " 2 ".
#pragma once

#include <string>
#include <string_view>

#include "engine/board.h"

namespace zarnith {

inline constexpr int kSettingsVersion = 2;
inline constexpr int kSettingsValues = 7;  // the values after the format number

struct SettingsFileRead {
  // The initial values, with every value of the file that could be used.
  Settings settings;
  // The file's first value was the format number; otherwise nothing else
  // was read.
  bool accepted = false;
  // How many of the seven values after the format number were used; a short
  // file or an impossible value leaves the rest at their initial values.
  int used = 0;
};

SettingsFileRead read_settings_file(std::string_view text);
std::string settings_file_text(const Settings& settings);

// Whether a settings value could be dealt: 2, 3 or 4 players; a whole
// number of honor from 1 to 32767.
bool valid_player_count(std::string_view text);
bool valid_honor(std::string_view text);

// The longest name the board has room for, in characters.
inline constexpr int kMaxNameLength = 20;
// A name the board can show: not blank, at most kMaxNameLength characters
// (UTF-8), no control characters.
bool valid_name(std::string_view text);
// Whether the text holds a control character (below a blank, or DEL), which
// no name may: it would break a line, or reach the screen as nothing.
bool holds_control_character(std::string_view text);

}  // namespace zarnith
