// Whether a finger has been brought to the ring that asks for it.
#pragma once

#include "app/Game.h"

namespace clinic {

inline bool isOnRing(Vec2 finger, Vec2 ring) { return Rect::around(ring, {72, 72}).contains(finger); }

}  // namespace clinic
