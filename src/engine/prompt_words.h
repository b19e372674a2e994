// What the board shows for each thing the person is asked: the prompt's
// English words, the Done button, and the pile laid out to choose from.
#pragma once

#include <string>
#include <string_view>

#include "engine/event.h"

namespace zarnith {

inline constexpr std::string_view kMainPrompt = "Choose a card to play / acquire / defeat";

// What a prompt does to the Done button.
enum class DoneButton { leave, hide, show };

struct PromptShown {
  bool visible = true;  // false: the prompt is hidden and keeps its last text
  std::string text;
  DoneButton done = DoneButton::leave;
  std::string_view caption;    // of a button shown
  bool shows_discard = false;  // the person's discard pile is laid out to choose from
};

PromptShown prompt_shown(Prompt prompt, int number);

}  // namespace zarnith
