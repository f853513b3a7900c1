// Level 6 tool by tool, for tests that play it in another order.
#pragma once

#include "playthroughs/BrokenArmPlay.h"
#include "playthroughs/NosePlay.h"

namespace clinic::level6 {

inline constexpr Vec2 kTowelOnFace{533, 570};

void pluckThorns(Child& child);
void mendArm(Child& child);
void wipeSweat(Child& child);
/// In the open nose.
void burstBubbles(Child& child);
/// Ends when touch is back, with the pack still on her head.
void layColdPack(Child& child);

}  // namespace clinic::level6
