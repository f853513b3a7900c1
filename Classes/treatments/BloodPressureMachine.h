// The cuff with its dial, display and bulb. The level carries it to the arm; three pumps of the bulb measure.
#pragma once

#include "app/Game.h"

namespace clinic {

class BloodPressureMachine : public Sprite {
 public:
  enum class Pump { Refused, Counted, Measured };

  /// `bulb` is where the bulb is, in the level's coordinates, while the machine is on the arm.
  explicit BloodPressureMachine(Vec2 bulb);

  /// A tap beside the bulb is refused, and so is one while the machine moves or the last pump lasts.
  Pump pumpAt(Vec2 point);

 private:
  Rect bulb_;
  Sprite* display_;
  Sprite* pointer_;
  int pumps_ = 0;
};

}  // namespace clinic
