/*
 * Plays each effect on a source of its own, from one buffer, and the music on another source
 * through a queue of short buffers. `update` has to run regularly: it removes effects that have
 * ended and refills the music queue. Destroying a channel stops its sound and frees its buffers,
 * so erasing one is all that stopping takes.
 */
#include "audio/OpenAlMixer.h"

#include <AL/al.h>

#include "core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMostEffects = 32;
// Longer effects are cut off at about this length.
constexpr float kLongestEffectSeconds = 30;
constexpr int kMusicBuffers = 8;
// Eight of these hold about two seconds, which is how long the music can last without an update.
constexpr float kMusicBufferSeconds = 0.25f;

}  // namespace

OpenAlMixer::Channel::Channel(float volume) {
  alGenSources(1, &source);
  alSourcef(source, AL_GAIN, volume);
}

OpenAlMixer::Channel::~Channel() {
  // A stopped source that doesn't loop counts all its buffers as played, if it has ever been started.
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourceStop(source);
  dropPlayed();
  alDeleteSources(1, &source);
}

bool OpenAlMixer::Channel::queue(Mp3Reader& reader, float seconds) {
  const std::vector<std::int16_t> samples = reader.read(seconds);
  if (samples.empty()) return false;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), reader.rate());
  alSourceQueueBuffers(source, 1, &buffer);
  return true;
}

void OpenAlMixer::Channel::dropPlayed() {
  for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    // A buffer can't be deleted while it is queued, so it is taken off the source first.
    alSourceUnqueueBuffers(source, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

int OpenAlMixer::Channel::get(int property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

Ref<Mixer> OpenAlMixer::openDefault() {
  if (ALCdevice* device = alcOpenDevice(nullptr)) {
    if (ALCcontext* context = alcCreateContext(device, nullptr)) return make<OpenAlMixer>(device, context);
    alcCloseDevice(device);
  }
  logInfo("No sound device; the game will be silent");
  return make<Mixer>();
}

OpenAlMixer::OpenAlMixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  alcMakeContextCurrent(context_);
}

// The channels need a current context to delete their sources and buffers, so they go first, then
// the context, and the device last.
OpenAlMixer::~OpenAlMixer() {
  effects_.clear();
  music_.reset();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool OpenAlMixer::playEffect(EffectId id, const std::filesystem::path& file, bool loop) {
  // The map is sorted by id and `Audio` counts its ids upwards, so the first entry is the oldest
  // effect. It makes room even if it loops.
  if (effects_.size() == kMostEffects) effects_.erase(effects_.begin());
  Mp3Reader reader(file);
  Channel& channel = effects_.try_emplace(id, effectsVolume_).first->second;
  if (!channel.queue(reader, kLongestEffectSeconds)) {
    effects_.erase(id);
    return false;
  }
  alSourcei(channel.source, AL_LOOPING, loop);
  alSourcePlay(channel.source);
  return true;
}

bool OpenAlMixer::playMusic(const std::filesystem::path& file) {
  musicReader_.emplace(file);
  // Replacing the channel destroys the old one, which stops the music that was playing.
  music_.emplace(musicVolume_);
  return feedMusic();
}

bool OpenAlMixer::feedMusic() {
  music_->dropPlayed();
  for (int queued = music_->get(AL_BUFFERS_QUEUED); queued < kMusicBuffers; ++queued) {
    if (music_->queue(*musicReader_, kMusicBufferSeconds)) continue;
    // Nothing more to read means that the end is reached, so the music loops from its start. If
    // even the start gives nothing, the channel is dropped; otherwise every update would try
    // again.
    musicReader_->rewind();
    if (!music_->queue(*musicReader_, kMusicBufferSeconds)) {
      music_.reset();
      return false;
    }
  }
  // It stops by itself when frames have stayed away for longer than its buffers last.
  if (music_->get(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(music_->source);
  return true;
}

void OpenAlMixer::stopEffect(EffectId id) { effects_.erase(id); }

void OpenAlMixer::stopAllEffects(EffectId except) {
  std::erase_if(effects_, [except](const auto& effect) { return effect.first != except; });
}

void OpenAlMixer::pauseEffect(EffectId id, bool paused) {
  const auto found = effects_.find(id);
  if (found == effects_.end()) return;
  const Channel& channel = found->second;
  if (paused) {
    alSourcePause(channel.source);
  } else if (channel.get(AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(channel.source);
  }
}

void OpenAlMixer::setVolumes(float music, float effects) {
  musicVolume_ = music;
  effectsVolume_ = effects;
  if (music_) alSourcef(music_->source, AL_GAIN, music);
  for (const auto& [id, channel] : effects_) alSourcef(channel.source, AL_GAIN, effects);
}

void OpenAlMixer::update() {
  // Paused effects are in another state and stay, ready to be resumed.
  std::erase_if(effects_, [](const auto& effect) { return effect.second.get(AL_SOURCE_STATE) == AL_STOPPED; });
  if (music_) feedMusic();
}

}  // namespace engine
