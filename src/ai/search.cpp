#include "ai/search.h"

#include "engine/board.h"

namespace zarnith {

// Stand-in until the search exists: the computer seat ends its actions.
void computer_step(Game& g) {
  g.action_mode = ActionMode::waiting;
  g.board.show_continue();
}
double pick_action(Game&, int, AiAction&, int) { return -100; }
double perform_action(Game&, int, AiAction, int) { return 0; }
bool state_seen(Game&, int) { return false; }
const std::string& state_signature(Game& g, int) { return g.search.key; }

}  // namespace zarnith
