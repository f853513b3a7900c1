// Mixes with OpenAL. Effects are decoded whole when they start; the music is decoded as it plays.
#pragma once

#include <AL/alc.h>

#include <map>
#include <optional>

#include "audio/Mixer.h"
#include "audio/Mp3Reader.h"
#include "core/Ref.h"

namespace engine {

class OpenAlMixer : public Mixer {
 public:
  /// A mixer on the default sound device, or a silent one if there is none.
  static Ref<Mixer> openDefault();

  /// Takes over a device and a context made on it.
  OpenAlMixer(ALCdevice* device, ALCcontext* context);
  ~OpenAlMixer() override;

  bool playEffect(EffectId id, const std::filesystem::path& file, bool loop) override;
  bool playMusic(const std::filesystem::path& file) override;
  void stopEffect(EffectId id) override;
  void pauseEffect(EffectId id, bool paused) override;
  void stopAllEffects(EffectId except) override;
  void setVolumes(float music, float effects) override;
  void update() override;

 private:
  /// An OpenAL source with the buffers queued on it.
  class Channel {
   public:
    explicit Channel(float volume);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// False if the reader had nothing more.
    bool queue(Mp3Reader& reader, float seconds);
    void dropPlayed();
    int get(int property) const;

    unsigned source = 0;
  };

  bool feedMusic();

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<EffectId, Channel> effects_;
  std::optional<Mp3Reader> musicReader_;
  std::optional<Channel> music_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
