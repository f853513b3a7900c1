// The steps of level 3 that no other level has.
#pragma once

#include "support/Child.h"

namespace clinic {

void listenToHeart(Child& child);
void openMaze(Child& child);
/// Along the drawn passage, swaying to either side of its middle by `shake`. The finger stays down.
void leadHook(Child& child, float shake = 0);

}  // namespace clinic
