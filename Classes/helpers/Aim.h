// Whether a carried thing has been brought to the ring that asks for it.
#pragma once

#include "app/Game.h"

namespace clinic {

inline bool isOnRing(Vec2 finger, Vec2 ring) { return Rect::around(ring, {72, 72}).contains(finger); }

/// Things ride above the finger. One child brings the thing to the ring and another her finger, and both are right.
inline bool reachesRing(const Node& carried, Vec2 finger, Vec2 ring) {
  return carried.box().contains(ring) || isOnRing(finger, ring);
}

}  // namespace clinic
