// Using a construct in play.
#pragma once

#include "state/game.h"

namespace zarnith {

void use_construct(Game& g, int seat, int position);
void banish_construct(Game& g, int seat, int position);

}  // namespace zarnith
