// How screens reach one another without knowing one another. Clinic fills it in.
#pragma once

#include <functional>

#include "app/Game.h"

namespace clinic {

/// Each call makes a new scene.
struct Screens {
  std::function<Ref<Scene>()> title;
  std::function<Ref<Scene>()> map;
  /// From 1 to kLevelCount.
  std::function<Ref<Scene>(int number)> level;
  /// Starts reading what would make the first frame of that level long, for one that is about to open it.
  std::function<void(int number)> readLevelAhead;
};

inline Screens screens;

}  // namespace clinic
