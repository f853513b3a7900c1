// The map's ambulance. It knows the road: a stop at each level's board, and the bends in between.
#pragma once

#include "app/Game.h"

namespace clinic {

class Ambulance : public Sprite {
 public:
  /// Stops have the numbers of their levels.
  explicit Ambulance(int stop);

  /// The drive from one stop to another, by way of all that lie between.
  static Action route(int from, int to);
};

}  // namespace clinic
