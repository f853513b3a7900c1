// Level 5 tool by tool, for tests that play it in another order.
#pragma once

#include "playthroughs/BrokenArmPlay.h"

namespace clinic::level5 {

inline constexpr Vec2 kNeedleGrip{-50, 100};

void breakIce(Child& child);
void mendArm(Child& child);
void throwBandagesAway(Child& child);
/// Ends with the cap panel in.
void putCapOn(Child& child);
void chooseCaps(Child& child);
void stitchCoat(Child& child);

}  // namespace clinic::level5
