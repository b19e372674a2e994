// A check of everything that must hold between any two actions of a game:
// every card is somewhere exactly once, piles and counters are in range.
// The simulator runs it after every real action with --check, and the tests
// and fuzzers run it on every state they make.
#pragma once

#include <string>

#include "state/game.h"

namespace zarnith {

// Empty when every invariant holds; otherwise the first that does not.
std::string check_invariants(const Game& g);

}  // namespace zarnith
