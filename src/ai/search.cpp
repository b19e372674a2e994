#include "ai/search.h"

namespace zarnith {

void computer_step(Game&) {}
double pick_action(Game&, int, AiAction&, int) { return -100; }
double perform_action(Game&, int, AiAction, int) { return 0; }
bool state_seen(Game&, int) { return false; }
const std::string& state_signature(Game& g, int) { return g.search.key; }

}  // namespace zarnith
