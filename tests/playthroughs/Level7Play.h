// The steps of level 7 that no other level has.
#pragma once

#include "support/Child.h"

namespace clinic {

void mixDrops(Child& child);
/// Takes the pipette by its bulb to an eye that has a ring, and lets go.
void dropIntoEye(Child& child);
/// Takes a tool's icon to its ring, and lets go.
void bringToRing(Child& child, const std::string& icon);
void pumpBulb(Child& child, int times);

}  // namespace clinic
