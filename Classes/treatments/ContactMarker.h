// The unseen squares that stand for a tool's tip or for a spot on the patient.
#pragma once

#include "app/Game.h"

namespace clinic {

constexpr Rect contactMarker(Vec2 centre, float scale) {
  constexpr float kFullSide = 96;
  return Rect::around(centre, {kFullSide * scale, kFullSide * scale});
}

}  // namespace clinic
