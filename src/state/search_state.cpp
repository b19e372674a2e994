#include "state/search_state.h"

namespace zarnith {

void SeenStates::clear() { keys_.clear(); }

bool SeenStates::check_and_insert(std::string_view key) {
  return !keys_.emplace(key).second;
}

}  // namespace zarnith
