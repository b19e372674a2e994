/*
 * Builds a Normal search player whose book scores and explains lines by Hard's evaluation.
 */
#include "ai/hard_player.h"

#include "ai/hard_evaluation.h"

namespace zarnith {

HardPlayer::HardPlayer(std::pmr::memory_resource* memory) : SearchPlayer(memory) {
  book_.line_score = hard_line_score;
  book_.line_parts = hard_line_parts;
  book_.level = Level::hard;
}

}  // namespace zarnith
