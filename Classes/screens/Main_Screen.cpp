/*
 * Runs the title screen: the pictures slide, drop or grow into place, the characters and buttons
 * fidget at random, and taps lead to the map, the language chooser or the sound switches. The
 * constructor lays out the whole schedule, with touches let in after 3.5 seconds. Play and the
 * language button both record a `choice_` that `callFunction` carries out, at once for the
 * language and after a pause for the map. The two switches keep their state in `game`, from which
 * their pictures are chosen.
 */
#include "screens/Main_Screen.h"

#include "app/ClinicAppDelegate.h"
#include "app/GoogleAnalytics.h"
#include "app/ScreenScale.h"
#include "app/Screens.h"
#include "app/demoClass.h"
#include "helpers/Motions.h"
#include "helpers/MyEffect.h"
#include "helpers/Sounds.h"
#include "helpers/TransitionRoundFade.h"

namespace clinic {
namespace {

constexpr const char* kTitleLine = "DOCTOR BRUMO'S CLINIC .mp3";
constexpr const char* kBackground = "Main_Screen_Bg.png";
constexpr const char* kBrumo = "Character_brumo.json";
constexpr const char* kSnowman = "snowman.json";
constexpr float kJellyStep = 0.5f;

// The idle and the gestures have separate tracks, so a gesture plays over the idle, which carries
// on beneath it.
constexpr int kIdleTrack = 1;
constexpr int kGestureTrack = 2;

struct Gesture {
  /// Null for none.
  const char* animation;
  // True replaces whatever plays on the gesture track at once; false queues behind it.
  bool interrupts = false;
};

// Each entry is equally likely, so one draw in twelve gives no gesture. An entry that interrupts
// must name an animation, because `BrumoAnimation` checks for null only on the other path.
constexpr std::array<Gesture, 12> kBrumosGestures{{
    {nullptr},
    {"Down"},
    {"Down_Left"},
    {.animation = "Down_Right", .interrupts = true},
    {"Happy_Laugh"},
    {"Left"},
    {"Right"},
    {"UP"},
    {"UP_Left"},
    {"UP_Right"},
    {"idle_Eb"},
    {"idle_Happy"},
}};

const char* musicPicture() { return game.music ? "Main_Screen_sound-on.png" : "Main_Screen_sound-off.png"; }
const char* voicePicture() { return game.effects ? "Main_Screen_vocal-on.png" : "Main_Screen_vocal-off.png"; }

Action switchPulse(float secondsEach, float factor) {
  return scaleThrough(secondsEach, {factor, {1.1f, 1}}, Ease::BackInOut);
}

// There are three turns, left, right and back to upright, so the whole takes three times
// `secondsEach`: 0.6 for the title makes 1.8 seconds.
Action wiggle(float secondsEach, float degrees) {
  return sequence(rotateTo(secondsEach, -degrees), rotateTo(secondsEach, degrees), rotateTo(secondsEach, 0));
}

// The dip lasts 0.4 seconds and the wiggle 0.6, so either is over before `randomEffects` draws
// again 2 seconds later.
Action switchFidget(bool dips) { return dips ? scaleThrough(0.2f, {0.9f, 1}) : wiggle(0.2f, 15); }

}  // namespace

// The names must be the ones that `addScenery` and `addBrumo` ask for, or the wrong files are read
// early. Only the background is handed back for the caller to hold.
std::vector<Ref<Texture>> Main_Screen::readAhead() {
  rigs().readAhead(kBrumo);
  rigs().readAhead(kSnowman);
  return {textures().prepare(kBackground)};
}

Main_Screen::Main_Screen() {
  game.isMainScreen = true;
  logInfo("language id={}", game.LanguageID);
  scheduleOnce(&Main_Screen::titleVocal, 1);
  // The music switch is the last button to arrive, after a wait of 2.5 seconds and a slide of 1,
  // so touches begin just as it lands.
  scheduleOnce(&Main_Screen::touchOnOff, 3.5f);
  enableBackKeyAfter(5);
  scheduleOnce(&Main_Screen::showCustomPopup, 1);
  scheduleOnce(&Main_Screen::show_more, 2.5f);

  addScenery();
  addButtons();
  addBrumo();
  addSnow(1000000);
  bursts_ = add<ParticleSetup>({.z = 1000});

  schedule(&Main_Screen::SnowManAnimation, 5, 3);
  schedule(&Main_Screen::BrumoAnimation, 5, 3);
  schedule(&Main_Screen::randomEffects, 2);
  add<ScreenScale>();
  add<GoogleAnalytics>()->call_google_analytics("VKT_MainScreen");
}

void Main_Screen::addScenery() {
  addSprite(kBackground, {.at = kCentre, .scale = Scale{1, 1.2f}});
  addSprite("Main_Screen_lamp.png", {.at = Vec2{72, 486}});

  snowman_ = add<SkeletonAnimation>({.at = Vec2{371, 323}, .scale = 0}, kSnowman, "snowman.atlas");
  // The first idle plays once only. `SnowManAnimation` later queues the one that loops, and Brumo
  // is started in the same way.
  snowman_->setAnimation(kIdleTrack, "Idle", false);
  // It is made at scale 0, so it stays unseen for the first second and then grows to 0.65.
  snowman_->run(later(1, scaleTo(0.7f, 0.65f)));
  addSprite("Main_Screen_snow1.png", {.at = Vec2{369, 317}});
  addSprite("Main_Screen_snow2.png", {.at = Vec2{7, 350}});

  title_ = addSprite("Main_Screen_title.png", {.at = Vec2{418, 1200}});
  title_->run(moveTo(2, {418, 781}, Ease::ElasticOut));

  Sprite* ambulance = addSprite("Main_Screen_ambulance.png", {.at = Vec2{1200, 396}});
  ambulance->run(later(1, moveTo(2, {668, 396}, Ease::BounceOut)));
}

void Main_Screen::addButtons() {
  playButton_ = addSprite("Main_Screen_play.png", {.at = Vec2{565, -300}});
  playButton_->run(later(1.9f, moveTo(1, {565, 160}, Ease::BackOut)));

  musicSwitch_ = addSprite(musicPicture(), {.at = Vec2{409, -300}});
  musicSwitch_->run(later(2.5f, moveTo(1, {409, 140}, Ease::BackOut)));
  voiceSwitch_ = addSprite(voicePicture(), {.at = Vec2{160, 965}});
  // Done while the screen is built, a second before `titleVocal` starts the music, so that the
  // volume already follows the switches.
  applySoundSwitches();

  languageButton_ = addLanguageButton(0);
}

void Main_Screen::addBrumo() {
  brumo_ = add<SkeletonAnimation>({.at = Vec2{-300, 125}, .scale = 0.85f}, kBrumo, "Character_brumo.atlas");
  brumo_->setAnimation(kIdleTrack, "idle", false);
  brumo_->run(moveTo(1, {189, 125}));
}

void Main_Screen::titleVocal() {
  // The music starts even when it is switched off, so that `tapMusicSwitch` has something to make
  // audible again.
  startMusic();
  if (game.effects) playEffect(kTitleLine);
  scheduleOnce(&Main_Screen::titleSound, 3);
}

void Main_Screen::showCustomPopup() { demoClass::Promotion_ShowHomeScreenPopup(true); }

void Main_Screen::show_more() { demoClass::Promotion_ShowMoreButton(); }

void Main_Screen::SnowManAnimation() {
  // A gesture is queued about every other time, while the looping idle is queued on its own track
  // either way.
  if (randomBelow(2) == 1) snowman_->addAnimation(kGestureTrack, "Happy", false);
  snowman_->addAnimation(kIdleTrack, "Idle", true, 1);
}

void Main_Screen::BrumoAnimation() {
  const Gesture& gesture = kBrumosGestures[randomBelow(kBrumosGestures.size())];
  if (gesture.interrupts) {
    brumo_->setAnimation(kGestureTrack, gesture.animation, false);
  } else if (gesture.animation) {
    brumo_->addAnimation(kGestureTrack, gesture.animation, false);
  }
  brumo_->addAnimation(kIdleTrack, "idle", true, 1);
}

// Of the ten draws, 0 and 1 do nothing, one goes to each switch, and three each go to the Play
// button and the title. The coin matters only for draws 2, 3 and 4, where it picks between two
// movements.
void Main_Screen::randomEffects() {
  using namespace MyEffect;
  const bool heads = randomBelow(2) == 1;
  switch (randomBelow(10)) {
    case 2: return musicSwitch_->run(switchFidget(heads));
    case 3: return voiceSwitch_->run(switchFidget(heads));
    case 4: return heads ? BouncingJelly(*playButton_, kJellyStep, kJellyStep) : ShakingJelly(*playButton_, kJellyStep);
    case 5: return SimpleJelly(*playButton_, kJellyStep);
    case 6: return SmartJelly(*playButton_, kJellyStep, kJellyStep);
    case 7: return BouncingJelly(*title_, kJellyStep, kJellyStep);
    case 8: return SimpleJelly(*title_, kJellyStep);
    case 9: return SmartJelly(*title_, kJellyStep, kJellyStep);
    default: return;
  }
}

void Main_Screen::touchBegan(Vec2 point) {
  if (game.isMultiLanguagePopupOpen) return;

  if (languageButton_->box().contains(point)) {
    // While the title is locked, a tap on it is not swallowed but goes on to the checks below.
    tapLanguageButton();
  } else if (!titleTapLocked_ && title_->box().contains(point)) {
    tapTitle();
  } else if (musicSwitch_->box().contains(point)) {
    tapMusicSwitch();
  } else if (voiceSwitch_->box().contains(point)) {
    tapVoiceSwitch();
  } else if (playButton_->box().contains(point)) {
    tapPlay();
  }
}

void Main_Screen::tapLanguageButton() {
  // Must be set before `callFunction`, which looks at nothing else to decide where to go.
  choice_ = Choice::Language;
  demoClass::Promotion_HideMoreButton();
  setKeypadEnabled(false);
  enableBackKeyAfter(2);
  ButtonSound();
  languageButton_->run(switchPulse(0.2f, 1.2f));
  callFunction();
}

void Main_Screen::tapTitle() {
  // The lock lasts 2.5 seconds and the wiggle 1.8, so a new wiggle cannot start on top of the last
  // one, nor the spoken line be restarted by quick taps.
  titleTapLocked_ = true;
  scheduleOnce(&Main_Screen::titleSound, 2.5f);
  title_->run(wiggle(0.6f, 7));
  playEffect(kTitleLine);
}

// The music plays on; the switch only sets its volume.
void Main_Screen::tapMusicSwitch() {
  musicSwitch_->run(switchPulse(0.25f, 0.9f));
  // The flag is turned before the picture is chosen and the volume applied, since both depend on
  // the new value.
  game.music = !game.music;
  musicSwitch_->setPicture(musicPicture());
  applySoundSwitches();
  ButtonSound();
}

void Main_Screen::tapVoiceSwitch() {
  voiceSwitch_->run(switchPulse(0.25f, 1.2f));
  game.effects = !game.effects;
  voiceSwitch_->setPicture(voicePicture());
  applySoundSwitches();
  // Switching the voices on is confirmed with a click; switching them off stays silent.
  if (game.effects) ButtonSound();
}

void Main_Screen::tapPlay() {
  game.isMainScreen = false;
  choice_ = Choice::Map;
  beginLeaving();
  bursts_->ResetParticle(false, playButton_->position(), 0);
  playButton_->run(scaleThrough(0.25f, {1.1f, 1}, Ease::BackInOut));
  // The 1.4 seconds let the burst show and the button's half-second pulse finish before the iris
  // starts.
  scheduleOnce(&Main_Screen::callFunction, 1.4f);
  demoClass::Promotion_HideMoreButton();
}

// With `Choice::None` nothing happens. The choice is not cleared afterwards, so each tap that
// leads here sets its own first.
void Main_Screen::callFunction() {
  if (choice_ == Choice::Map) irisTo(screens.map(), 1);
  if (choice_ == Choice::Language) openChooser(500);
}

void Main_Screen::keyBackClicked() {
  audio().stopAllEffects();
  if (closeChooser()) return;

  demoClass::getInstance();
  logInfo("Back Key Click");
}

}  // namespace clinic
