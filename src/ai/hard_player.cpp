#include "ai/hard_player.h"

#include "ai/hard_evaluation.h"

namespace zarnith {

HardPlayer::HardPlayer(std::pmr::memory_resource* memory) : SearchPlayer(memory) {
  book_.line_score = hard_line_score;
}

}  // namespace zarnith
