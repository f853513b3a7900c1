// The touches of levels 4 and 8, step by step. Those inside the ear are the same in both.
#pragma once

#include "support/Child.h"

namespace clinic {

inline constexpr const char* kCanalBoard = "Lvl4_inner-par.png";
inline constexpr const char* kPuzzleBoard = "Laser_bg.png";
inline constexpr const char* kCleanBud = "Lvl4_Img_Move_Tool_1.png";
inline constexpr const char* kDirtyBud = "Lvl4_cotton_2.png";

/// Takes a tool to the ring on the ear and waits for its view to open.
void lookIntoEar(Child& child, const std::string& icon);
/// Along the drawn passage, `offLine` away from its middle, until the bud is dirty. The finger stays down.
void leadBud(Child& child, Vec2 offLine = {});
/// From the open view until it has gone.
void cleanEar(Child& child);
/// Carries a part, counted from 1, to what is drawn of its shadow, and lets go.
void placePart(Child& child, int part);
void solvePuzzle(Child& child);

/// Level 4. The plucker's finger is below and to the left of its tip.
inline constexpr Vec2 kPluckerTip{40, 115};
void bringHammerToWall(Child& child);
void strike(Child& child);
void breakWall(Child& child);
/// With the plucker in hand.
void pullThorn(Child& child, Vec2 thorn);
void pullAllThorns(Child& child);
/// Every tool, the thorns last; the finger lifts with the last thorn, when the level has just been completed.
void treatLevel4(Child& child);

}  // namespace clinic
