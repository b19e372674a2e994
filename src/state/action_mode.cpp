/*
 * Maps each action mode to its text and back, by the mode's place in one table of names.
 */
#include "state/action_mode.h"

#include <array>

namespace zarnith {

namespace {
// The names follow the enum's order, one per mode, so a mode's number is its index here.
constexpr std::array<std::string_view, kActionModeCount> kNames{
    "action",         "waiting",       "review",       "banish_center",
    "free_monster",   "free_hero",     "banish_hand",  "banish_hand_or_discard",
    "archive_keeper", "mirror_dancer", "deep_kraken",  "acid_spinner",
    "herald_of_ruin", "flawed_horror", "acolyte_gain", "rod_half",
    "rod_trade"};
}

std::string_view mode_name(ActionMode m) { return kNames[static_cast<std::size_t>(m)]; }

// An unknown name gives none.
std::optional<ActionMode> mode_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<ActionMode>(i);
  }
  return std::nullopt;
}

}  // namespace zarnith
