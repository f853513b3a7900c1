// Where sound comes out. This base class is the silent one.
#pragma once

#include <filesystem>

namespace engine {

/// Names one playing of an effect. 0 is none, and ids are not used again.
using EffectId = unsigned;

class Mixer {
 public:
  virtual ~Mixer() = default;

  /// These two give false for a file that can't be decoded. The music loops.
  virtual bool playEffect(EffectId, const std::filesystem::path& /*file*/, bool /*loop*/) { return true; }
  virtual bool playMusic(const std::filesystem::path& /*file*/) { return true; }

  virtual void stopEffect(EffectId) {}
  virtual void pauseEffect(EffectId, bool /*paused*/) {}
  virtual void stopAllEffects(EffectId /*except*/) {}
  virtual void setVolumes(float /*music*/, float /*effects*/) {}
  /// Called every frame.
  virtual void update() {}
};

}  // namespace engine
