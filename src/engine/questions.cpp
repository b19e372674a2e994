/*
 * Reads and answers the yes/no question an action mode leaves pending; the acolyte's question and
 * the rod's go to their own handlers.
 */
#include "engine/questions.h"

#include "engine/constructs.h"
#include "engine/heroes.h"
#include "engine/turn.h"

namespace zarnith {

std::string_view pending_question(const Game& g) {
  switch (g.action_mode) {
    case ActionMode::acolyte_gain:
      return kAcolyteQuestion;
    case ActionMode::rod_half:
      return kRodWhichHalf;
    case ActionMode::rod_trade:
      return kRodConfirmTrade;
    default:
      return {};
  }
}

void answer_question(Game& g, bool yes) {
  const ActionMode asked = g.action_mode;
  if (!is_question(asked)) return;
  if (asked == ActionMode::acolyte_gain) {
    answer_acolyte(g, yes);
  } else {
    answer_rod(g, yes);
  }
  // The answer is carried out before the observer hears it and before the action goes on.
  if (g.on_answer) g.on_answer(yes);
  resume_action(g);
}

}  // namespace zarnith
