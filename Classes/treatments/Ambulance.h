// The ambulance that has brought a patient: it drives in from the right, stops behind her and rocks on its springs.
#pragma once

#include "helpers/Motions.h"

namespace clinic {

inline void driveAmbulanceIn(Node& world) {
  Sprite* ambulance = world.addSprite("level3_ambulance.png", {.at = Vec2{1500, 300}, .anchor = Vec2{0.5f, 0.1f}});
  ambulance->placeByCorner();
  ambulance->run(moveTo(0.8f, {255, 323}, Ease::BackInOut));
  ambulance->run(later(0.81f, repeat(3, scaleThrough(0.2f, {{1, 1.05f}, 1}))));
}

/// How the patient and her shadow follow it.
inline Action stepOutTo(Vec2 place) { return later(1.3f, moveTo(0.45f, place, Ease::BackInOut)); }

}  // namespace clinic
