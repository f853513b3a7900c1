// A character's rig, named once for the screen that shows it and for reading it ahead of that screen.
#pragma once

#include "app/Game.h"

namespace clinic {

struct Rig {
  /// Of the ".json" and the ".atlas".
  const char* name;
  float loadScale = 1;

  std::string json() const { return std::string(name) + ".json"; }
  std::string atlas() const { return std::string(name) + ".atlas"; }
  /// Starts reading it on a thread of its own, so that the screen that shows it needn't wait for it.
  void readAhead() const { rigs().readAhead(json(), loadScale); }
};

}  // namespace clinic
