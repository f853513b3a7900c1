// The touches that levels 5 and 6 have in common: treating the broken arm.
#pragma once

#include "support/Child.h"

namespace clinic {

/// From the finger to the tip of the plucker, and to the middle of the X-ray's window.
inline constexpr Vec2 kPluckerJaws{-50, 145};
inline constexpr Vec2 kXRayWindow{0, 110};

/// Looks at the chest on the way to the arm, and ends when the belt is on offer.
void findBrokenArm(Child& child, const std::string& xRayIcon);
/// Ends with the plaster view about to open.
void putBeltOn(Child& child);

}  // namespace clinic
