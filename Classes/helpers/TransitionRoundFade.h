// The iris between two scenes: it closes on the old one and opens on the new one.
#pragma once

#include "app/Game.h"

namespace clinic {

class TransitionRoundFade : public Transition {
 public:
  TransitionRoundFade(float seconds, Ref<Scene> scene);
};

/// Every scene change shows the iris, so its picture is decoded once, from the start.
void keepIrisReady();

/// `irisTo(screens.map(), 1.5f)`.
void irisTo(Ref<Scene> scene, float seconds);

}  // namespace clinic
