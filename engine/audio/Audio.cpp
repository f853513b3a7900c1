/*
 * Finds sounds by asset name, hands them to the mixer and tells the observer what has started. It
 * gives out the effect ids and remembers which looping effects have not been stopped.
 */
#include "audio/Audio.h"

#include <utility>

#include "core/Host.h"
#include "core/Services.h"
#include "storage/Files.h"

namespace engine {

void Audio::playBackgroundMusic(const std::string& file) {
  const auto path = files().findAsset(file);
  if (!path || !mixer_.playMusic(*path)) {
    reportMissing(file, "damaged sound");
    return;
  }
  observer_.musicPlayed(file);
}

EffectId Audio::playEffect(const std::string& file, bool loop) {
  const auto path = files().findAsset(file);
  // The id is used up even if the mixer refuses the file, so a later effect never shares it.
  if (!path || !mixer_.playEffect(++lastId_, *path, loop)) {
    reportMissing(file, "damaged sound");
    return 0;
  }
  if (loop) looping_.insert(lastId_);
  observer_.effectPlayed(file);
  return lastId_;
}

void Audio::stopEffect(EffectId id) {
  looping_.erase(id);
  mixer_.stopEffect(id);
}

void Audio::stopAllEffects(EffectId except) {
  std::erase_if(looping_, [except](EffectId id) { return id != except; });
  mixer_.stopAllEffects(except);
}

void Audio::stopLoopingEffects() {
  // The set is emptied first and the loop runs over its old contents.
  for (const EffectId id : std::exchange(looping_, {})) mixer_.stopEffect(id);
}

void Audio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = volume;
  mixer_.setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  // The mixer takes both volumes at once, so the other one is passed along unchanged.
  mixer_.setVolumes(musicVolume_, effectsVolume_);
}

}  // namespace engine
