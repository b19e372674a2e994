/*
 * Names each action type for records and checks, and converts between a computer seat's AiAction
 * and the engine's Action. Play, take and use pass their index and option through unchanged in
 * both directions, and end maps to end_turn with both set to zero.
 */
#include "engine/action.h"

#include <array>

namespace zarnith {

namespace {
// Indexed by the ActionType value, so the entries must stay in the enum's declaration order; a new
// type needs its name at the same position.
constexpr std::array<std::string_view, kActionTypeCount> kNames{"play",
                                                                "take",
                                                                "use",
                                                                "end_turn",
                                                                "go_on",
                                                                "banish_hand",
                                                                "banish_discard",
                                                                "banish_center",
                                                                "free_defeat",
                                                                "free_acquire",
                                                                "herald_take",
                                                                "archive_discard",
                                                                "copy",
                                                                "give_up",
                                                                "yes",
                                                                "no",
                                                                "decline"};
}

std::string_view action_type_name(ActionType type) {
  // The enum's underlying value is the index: end_turn, the fourth type (3), yields "end_turn".
  return kNames[static_cast<std::size_t>(type)];
}

Action from_ai_action(const AiAction& a) {
  switch (a.kind) {
    case ActionKind::play:
      return {ActionType::play, a.index, a.option};
    case ActionKind::take:
      return {ActionType::take, a.index, a.option};
    case ActionKind::use:
      return {ActionType::use, a.index, a.option};
    case ActionKind::end:
      break;
  }
  // Reached by end and by any kind the switch does not name, so the result is always an end_turn
  // action.
  return {ActionType::end_turn, 0, 0};
}

bool to_ai_action(const Action& a, AiAction& out) {
  switch (a.type) {
    case ActionType::play:
      out = {ActionKind::play, a.index, a.option};
      return true;
    case ActionType::take:
      out = {ActionKind::take, a.index, a.option};
      return true;
    case ActionType::use:
      out = {ActionKind::use, a.index, a.option};
      return true;
    case ActionType::end_turn:
      out = {ActionKind::end, 0, 0};
      return true;
    // Every type that only a person's choice uses, such as go_on, the banishes or yes and no,
    // reports false and leaves out as it was.
    default:
      return false;
  }
}

}  // namespace zarnith
