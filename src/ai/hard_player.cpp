#include "ai/hard_player.h"

#include "ai/hard_evaluation.h"
#include "ai/search.h"

namespace zarnith {

AiAction HardPlayer::choose_action(Game& g) {
  g.search.line_score = hard_line_score;
  const AiAction action = search_action(g);
  g.search.line_score = nullptr;
  return action;
}

}  // namespace zarnith
