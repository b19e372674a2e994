#include "ai/evaluation.h"

namespace zarnith {

int deck_density(Game&, int) { return 1; }
double evaluate_position(Game&, int) { return 0; }

}  // namespace zarnith
