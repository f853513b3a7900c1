// The steps of level 2. Each leaves all the tools on the panel.
#pragma once

#include "support/Child.h"

namespace clinic::level2 {

/// Takes a tool from the panel and brings the tool itself to the ring that appears. The tools count from 1.
void bringToRing(Child& child, int tool);
/// For line 1 or 2 of the tongue cleaner.
void joinLine(Child& child, int line);
void windLine(Child& child, int line);

void tuckIn(Child& child);
void cleanTongue(Child& child);
void measurePressure(Child& child);
void removeGerms(Child& child);
void wipeSweat(Child& child);
void giveMedicine(Child& child);

}  // namespace clinic::level2
