// Plays the two reward bursts with their sounds: a sparkle at a point, and the celebration of a finished level.
#pragma once

#include "app/Game.h"

namespace clinic {

class ParticleSetup : public Layer {
 public:
  /// There is one pending burst at most. A second call changes what and where it is, but not when it comes.
  void ResetParticle(bool phaseComplete, Vec2 point, float wait);
  /// The pending burst, if any, does not come.
  void callOff() { unschedule(&ParticleSetup::burst); }

  /// The celebration silences every effect but this one: the closing line that starts together with it.
  void spare(EffectId closingLine) { spared_ = closingLine; }

 private:
  void burst();

  bool phaseComplete_ = false;
  Vec2 point_;
  EffectId spared_ = 0;
};

}  // namespace clinic
