// Makes no sound, but finds a damaged file as the real mixer does.
#pragma once

#include "audio/Mixer.h"
#include "audio/Mp3Reader.h"

namespace clinic {

class CheckingMixer : public engine::Mixer {
 public:
  bool playEffect(engine::EffectId, const std::filesystem::path& file, bool) override { return decodes(file); }
  bool playMusic(const std::filesystem::path& file) override { return decodes(file); }

 private:
  static bool decodes(const std::filesystem::path& file) { return !engine::Mp3Reader(file).read(0.01f).empty(); }
};

}  // namespace clinic
