/*
 * Turns each Prompt into what the board shows: whether the prompt is visible, its words, what
 * happens to the Done button, that button's caption and whether the person's discard pile is laid
 * out. Two helpers build the visible cases, and prompt_shown picks one per prompt, putting the
 * number into the words where a prompt names a limit.
 */
#include "engine/prompt_words.h"

namespace zarnith {

namespace {

// The Done button's caption on every prompt where banishing may be declined.
constexpr std::string_view kDeclineBanish = "Don't banish anything";

PromptShown asks(std::string text, DoneButton done, std::string_view caption = {}) {
  return PromptShown{true, std::move(text), done, caption, false};
}

// Used by both prompts that choose from the discard pile; each may be declined, so the Done button
// is always shown.
PromptShown from_discard(std::string text, std::string_view caption) {
  return PromptShown{true, std::move(text), DoneButton::show, caption, true};
}

}  // namespace

PromptShown prompt_shown(Prompt prompt, int number) {
  using D = DoneButton;
  const std::string n = std::to_string(number);
  switch (prompt) {
    case Prompt::hidden:
      return PromptShown{false, {}, D::leave, {}, false};
    case Prompt::closed:
      return PromptShown{false, {}, D::hide, {}, false};
    case Prompt::main:
      return asks(std::string(kMainPrompt), D::show, "Done");
    case Prompt::free_monster:
      return asks("Pick a monster with power " + n + " or less.", D::hide);
    case Prompt::free_hero:
      // At 99 the words name no cost limit; any other number is shown as the most the hero may
      // cost, e.g. 3 gives "costing 3 or less".
      if (number == 99) return asks("Pick a Hero to acquire.", D::hide);
      return asks("Pick a Hero costing " + n + " or less to acquire.", D::hide);
    case Prompt::archive_discard:
      return asks("Pick a card to discard.", D::hide);
    case Prompt::sage_banish:
      return asks("Choose a card in the center row to banish.", D::show, kDeclineBanish);
    case Prompt::mirror_copy:
      return asks("Choose an action to copy.", D::hide);
    case Prompt::hand_or_discard_banish:
      return from_discard("Choose a card from your hand or discard to banish.", kDeclineBanish);
    case Prompt::hand_banish_optional:
      return asks("Choose a card from your hand to banish.", D::show, kDeclineBanish);
    case Prompt::hand_banish:
      return asks("Choose a card from your hand to banish.", D::hide);
    case Prompt::give_up_construct:
      return asks("Choose a construct to put into your discard pile.", D::leave);
    case Prompt::horror_discard_banish:
      return from_discard("Choose a card from your discard to banish.", kDeclineBanish);
    case Prompt::herald_take:
      return asks("Choose a card from the center row to defeat or acquire.", D::leave);
    case Prompt::center_banish:
      return asks("Choose a card from the center row to banish.", D::show, kDeclineBanish);
  }
  // Reached only by a value no case names, and shown the same as hidden.
  return PromptShown{false, {}, D::leave, {}, false};
}

}  // namespace zarnith
