// What the person's next click means. The names are the texts the game has
// always used for them; a state record keeps the mode beside its values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarnith {

enum class ActionMode : std::uint8_t {
  action,
  waiting,
  review,
  banish_center,
  free_monster,
  free_hero,
  banish_hand,
  banish_hand_or_discard,
  archive_keeper,
  mirror_dancer,
  deep_kraken,
  acid_spinner,
  herald_of_ruin,
  flawed_horror,
  // Yes/no questions of the rules, waiting for the person's answer.
  acolyte_gain,
  rod_half,
  rod_trade,
};

inline constexpr int kActionModeCount = static_cast<int>(ActionMode::rod_trade) + 1;

// Whether the mode is a yes/no question rather than a choice of a card.
inline bool is_question(ActionMode m) {
  return m == ActionMode::acolyte_gain || m == ActionMode::rod_half || m == ActionMode::rod_trade;
}

std::string_view mode_name(ActionMode m);
std::optional<ActionMode> mode_from_name(std::string_view name);

}  // namespace zarnith
