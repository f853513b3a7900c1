// The real mix, rendered by OpenAL's loopback device. Each sound is a tone of its own, so that it can be picked out.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <complex>

#include "audio/OpenAlMixer.h"
#include "levels/LevelBase.h"
#include "support/Child.h"
#include "support/Scratch.h"

namespace clinic {
namespace {

constexpr int kRate = 48000;

// The pitches are multiples of 300, so each tone fits a whole number of waves into a sixtieth of a
// second and does not leak into the measurement of another.
struct Tone {
  char letter;
  const char* file;
  int hertz;
  float seconds;
};
constexpr Tone kTones[] = {{'m', "music.mp3", 300, 1},
                           {'v', "voice.mp3", 900, 2},
                           {'e', "effect.mp3", 1500, 0.5f},
                           {'b', "particle 2.mp3", 2100, 2}};

// Makes celebrate callable from the tests.
struct BareLevel : LevelBase {
  BareLevel() : LevelBase({.number = 1, .screenName = "bare", .settingPanalZ = 1, .burstZ = 1}) {}
  using LevelBase::celebrate;
};

class Sound : public testing::Test {
 protected:
  // Needs sox and lame on the machine to make the tones. The level is put on stage here and
  // stepped once, so that level() finds it.
  Sound() {
    for (const Tone& tone : kTones) {
      assets.remove(tone.file);
      const std::string command =
          fmt::format("sox -n -r 44100 -b 16 -t wav - synth {} sine {} vol 0.2 2>/dev/null | lame --quiet - '{}'",
                      tone.seconds, tone.hertz, (assets.path() / tone.file).string());
      EXPECT_EQ(std::system(command.c_str()), 0);
    }
    director().replaceScene(Scene::of<BareLevel>("bare"));
    child.step();
  }

  Ref<Mixer> loopbackMixer() {
    // Mono floats, so that one rendered frame is one sample. The list of attributes has to end
    // with 0.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    return make<OpenAlMixer>(device, alcCreateContext(device, format));
  }

  // A loopback device plays nothing by itself: its time moves on only by what is rendered here.
  std::vector<float> render(int count) {
    std::vector<float> samples(count);
    alcRenderSamplesSOFT(device, samples.data(), count);
    return samples;
  }

  /// Plays on for so long, and gives the letters of the tones that sound in the last frame.
  std::string heardAfter(float seconds) {
    std::vector<float> samples;
    // Game and sound advance together, one step and one frame's worth of samples at a time. Only
    // the last frame is kept for listening.
    for (long frames = std::lround(seconds * Player::kFramesPerSecond); frames > 0; --frames) {
      child.step();
      samples = render(kRate / Player::kFramesPerSecond);
    }
    std::string letters;
    for (const Tone& tone : kTones) {
      // Correlates the samples with a wave of the tone's pitch. Being complex, the sum finds the
      // tone whatever its phase.
      std::complex<double> sum;
      for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, 2 * std::numbers::pi * tone.hertz * i / kRate) * static_cast<double>(samples[i]);
      }
      // A tone of amplitude 0.2 comes to about 0.1 here, well over the limit.
      if (std::abs(sum) / samples.size() > 0.03) letters += tone.letter;
    }
    return letters;
  }

  BareLevel& level() { return dynamic_cast<BareLevel&>(child.layer()); }

  ScratchAssets assets;
  // The device has to be declared before child, whose mixer is built on it.
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  Child child{{.assets = assets.path(), .mixer = loopbackMixer()}};
};

TEST_F(Sound, EffectsMixAndEndByThemselvesUnlessTheyLoop) {
  audio().playEffect("voice.mp3");
  const EffectId loop = audio().playEffect("effect.mp3", true);
  // The voice lasts 2 seconds: it still sounds at 1.8 and is over at 2.3, while the half-second
  // effect keeps looping.
  EXPECT_EQ(heardAfter(1.8f), "ve");
  EXPECT_EQ(heardAfter(0.5f), "e");
  audio().stopEffect(loop);
  EXPECT_EQ(heardAfter(0.1f), "");
}

TEST_F(Sound, TheMusicLoopsWithoutAGapAndOutlastsTheEffectsAndAStall) {
  audio().playBackgroundMusic("music.mp3");
  audio().playEffect("voice.mp3");
  audio().stopAllEffects();
  // 200 frames are over 3 seconds of a 1-second piece, so the check passes its seam three times.
  for (int frame = 0; frame < 200; ++frame) ASSERT_EQ(heardAfter(1.f / 60), "m") << frame;
  // Five seconds of sound are drawn without a step of the game, so the music gets no attention
  // meanwhile and has to recover afterwards.
  render(5 * kRate);
  EXPECT_EQ(heardAfter(0.1f), "m");
}

TEST_F(Sound, APausedEffectGoesOnFromWhereItWasAndAnEndedOneStaysEnded) {
  const EffectId id = audio().playEffect("effect.mp3");
  heardAfter(0.3f);
  audio().pauseEffect(id);
  EXPECT_EQ(heardAfter(1), "");
  audio().resumeEffect(id);
  // 0.3 seconds were played before the pause, so 0.1 more is still within the half second and
  // another 0.2 is not.
  EXPECT_EQ(heardAfter(0.1f), "e");
  EXPECT_EQ(heardAfter(0.2f), "");
  audio().resumeEffect(id);
  EXPECT_EQ(heardAfter(0.1f), "");
}

TEST_F(Sound, TheBackgroundIsSilentAndTheSwitchesDecideWhatComesBack) {
  audio().playBackgroundMusic("music.mp3");
  audio().playEffect("voice.mp3", true);
  // The music was switched off in the second round and is back in the third, so a switch silences
  // it without forgetting it.
  for (const auto& [music, effects, heard] : {std::tuple{true, true, "mv"}, {false, true, "v"}, {true, false, "m"}}) {
    game.music = music;
    game.effects = effects;
    child.background();
    EXPECT_EQ(heardAfter(0.1f), "");
    child.foreground();
    EXPECT_EQ(heardAfter(0.1f), heard);
  }
  audio().playEffect("effect.mp3");
  EXPECT_EQ(heardAfter(0.1f), "m");
}

TEST_F(Sound, ASoundActionCutsItsOwnEffectWhenItsTimeIsUpOrItIsStopped) {
  audio().playEffect("effect.mp3", true);
  level().playLater(0.8f, "voice.mp3", 0.5f);
  // The voice runs from 0.8 to 1.3 seconds, and the looks fall at 0.75, 1.25 and 1.35. Its file
  // lasts 2 seconds, so it is the action that cuts it.
  EXPECT_EQ(heardAfter(0.75f), "e");
  EXPECT_EQ(heardAfter(0.5f), "ve");
  EXPECT_EQ(heardAfter(0.1f), "e");

  level().playLater(0, "voice.mp3", 2);
  EXPECT_EQ(heardAfter(0.1f), "ve");
  level().stopActions();
  EXPECT_EQ(heardAfter(0.1f), "e");
}

TEST_F(Sound, TheLevelEndBurstSilencesEveryEffectButTheClosingLine) {
  audio().playEffect("effect.mp3", true);
  level().celebrate(0.5f, "voice.mp3");
  // The burst comes at half a second: the looping effect sounds until then, and the closing line
  // plays on through it.
  EXPECT_EQ(heardAfter(0.3f), "ve");
  EXPECT_EQ(heardAfter(0.5f), "vb");
}

TEST_F(Sound, ALoopEndsWithItsLevel) {
  audio().playEffect("effect.mp3", true);
  audio().playEffect("voice.mp3");
  director().replaceScene(make<Scene>("elsewhere"));
  EXPECT_EQ(heardAfter(0.2f), "v");
}

TEST_F(Sound, AFloodOfEffectsLeavesRoomForTheNextOne) {
  // A paused effect does not end by itself, so all of these are still waiting when the voice
  // starts.
  for (int i = 0; i < 300; ++i) audio().pauseEffect(audio().playEffect("effect.mp3"));
  audio().playEffect("voice.mp3");
  EXPECT_EQ(heardAfter(0.1f), "v");
}

TEST_F(Sound, ADamagedFileIsReportedOnceAndAShortOnePlaysWhatItHas) {
  const std::string whole = readFile(assets.path() / "music.mp3").value();
  assets.put("music.mp3", whole.substr(0, whole.size() / 2));
  assets.put("voice.mp3", std::string(5000, 'x'));
  assets.put("effect.mp3", "");
  std::string burst = readFile(assets.path() / "particle 2.mp3").value();
  // Blanks the middle third only, so the file still starts like a good one.
  std::fill(burst.begin() + static_cast<long>(burst.size() / 3), burst.end() - static_cast<long>(burst.size() / 3), 0);
  assets.put("particle 2.mp3", burst);
  // The voice is tried twice, and each file as effect and as music, yet each name may be reported
  // only once.
  for (const char* file : {"voice.mp3", "effect.mp3", "voice.mp3"}) {
    EXPECT_EQ(audio().playEffect(file), 0u);
    audio().playBackgroundMusic(file);
    EXPECT_EQ(heardAfter(0.1f), "");
  }
  // An effect is decoded whole as it starts, so one damaged past its start is found then.
  EXPECT_EQ(audio().playEffect("particle 2.mp3"), 0u);
  EXPECT_EQ(heardAfter(0.1f), "");
  EXPECT_THAT(child.missing(), testing::ElementsAre("voice.mp3", "effect.mp3", "particle 2.mp3"));
  audio().playBackgroundMusic("music.mp3");
  EXPECT_EQ(heardAfter(0.2f), "m");
}

}  // namespace
}  // namespace clinic
