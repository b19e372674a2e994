#include "engine/constructs.h"

namespace zarnith {

void use_construct(Game&, int, int) {}
void banish_construct(Game&, int, int) {}

}  // namespace zarnith
