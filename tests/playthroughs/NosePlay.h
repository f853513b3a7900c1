// How a child uses the tools that several levels share. She puts each tool's working end on the ring that she sees.
#pragma once

#include "support/Child.h"

namespace clinic {

/// From the finger to the working end, as the tools are drawn.
inline constexpr Vec2 kCreamBlob{-66, 137};
inline constexpr Vec2 kTissueTop{0, 130};
inline constexpr Vec2 kLaserNozzle{-60, 186};
inline constexpr Vec2 kLaserSpark{-165, 283};

void healWounds(Child& child, const std::string& icon);
void wipeNose(Child& child, const std::string& icon);
void openNose(Child& child, const std::string& icon);
/// In the open nose. The finger stays down.
void hitBubbles(Child& child, std::size_t count);

}  // namespace clinic
