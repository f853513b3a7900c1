// Makes no sound, but finds a damaged file as the real mixer does, and as soon as it is played: the real one decodes
// an effect whole, but the music only as it plays.
#pragma once

#include <map>

#include "audio/Mixer.h"
#include "audio/Mp3Reader.h"

namespace clinic {

class CheckingMixer : public engine::Mixer {
 public:
  bool playEffect(engine::EffectId, const std::filesystem::path& file, bool) override { return decodes(file); }
  bool playMusic(const std::filesystem::path& file) override { return decodes(file); }

 private:
  /// Skimming is quick, but the same few sounds come again and again.
  bool decodes(const std::filesystem::path& file) {
    const auto [found, isNew] = checked_.try_emplace(file);
    if (isNew) found->second = engine::Mp3Reader(file).skimsToTheEnd();
    return found->second;
  }

  std::map<std::filesystem::path, bool> checked_;
};

}  // namespace clinic
