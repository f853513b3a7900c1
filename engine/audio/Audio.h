// Music and sound effects by asset name. An id whose effect has ended is ignored.
#pragma once

#include <set>
#include <string>

#include "audio/Mixer.h"

namespace engine {

class Observer;

class Audio {
 public:
  Audio(Mixer& mixer, Observer& observer) : mixer_(mixer), observer_(observer) {}

  /// Starts it from the beginning, and loops it.
  void playBackgroundMusic(const std::string& file);

  EffectId playEffect(const std::string& file, bool loop = false);
  void stopEffect(EffectId id);
  void pauseEffect(EffectId id) { mixer_.pauseEffect(id, true); }
  void resumeEffect(EffectId id) { mixer_.pauseEffect(id, false); }
  void stopAllEffects(EffectId except = 0);
  void stopLoopingEffects();
  bool hasLoopingEffects() const { return !looping_.empty(); }

  float backgroundMusicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }
  void setBackgroundMusicVolume(float volume);
  void setEffectsVolume(float volume);

 private:
  Mixer& mixer_;
  Observer& observer_;
  EffectId lastId_ = 0;
  std::set<EffectId> looping_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
