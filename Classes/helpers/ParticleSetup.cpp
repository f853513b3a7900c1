/*
 * Keeps the kind and place of a burst until a one-shot timer calls for them, so the latest values
 * count.
 */
#include "helpers/ParticleSetup.h"

#include "helpers/Sounds.h"

namespace clinic {

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 point, float wait) {
  phaseComplete_ = phaseComplete;
  point_ = point;
  scheduleOnce(&ParticleSetup::burst, wait);
}

void ParticleSetup::burst() {
  if (phaseComplete_) {
    // Silencing comes before the new sound, which would otherwise be cut off too.
    audio().stopAllEffects(spared_);
    playEffect("particle 2.mp3");
    add<ParticleSystem>({.z = 100000}, "PhaseCompleteParticle.plist");
  } else {
    playEffect("sparkle.mp3");
    add<ParticleSystem>({.at = point_, .z = 10000}, "toolComplete123.plist");
  }
}

}  // namespace clinic
