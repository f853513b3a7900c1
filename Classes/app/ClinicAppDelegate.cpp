/*
 * Prepares settings, layout and language at launch, then hands the first scene to the director;
 * later it mutes and restores the sound as the app leaves and returns. The first scene is made
 * last, since it may read what the earlier steps put into `game` and the settings. The
 * scene-change hook reads the stored Scale_Ratio, so that value too has to be written before the
 * scene is replaced.
 */
#include "app/ClinicAppDelegate.h"

#include "app/demoClass.h"

namespace clinic {
namespace {

/// In the order of the language chooser's rows.
constexpr std::array kLanguageCodes{"ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
                                    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
                                    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
                                    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
// The index of "en" in the list above; a code inserted before it shifts this number.
constexpr int kEnglish = 13;
/// The Java side is told this one at launch, whatever the language is.
constexpr int kLaunchLanguage = 10;

constexpr std::array<Size, 4> kTallPhones{{{320, 568}, {640, 1136}, {750, 1334}, {1242, 2208}}};

void store(const std::string& key, Settings::Value value) {
  settings().set(key, std::move(value));
  settings().flush();
}

/// The keys are the Java side's; the library only writes them.
void resetSpineSettings() {
  constexpr int kFirstKey = 1000;
  // A damaged count must not keep the game from starting.
  constexpr int kMostKeys = 10000;
  // The bound is inclusive: a count of 1002 clears the flags of the names stored under 1000, 1001
  // and 1002, and a count above 11000 stops at 11000. The count is read anew on each pass, so it
  // is put back to 1000 only after the loop.
  for (int key = kFirstKey; key <= std::min(settings().getInt("SpineResetData"), kFirstKey + kMostKeys); ++key) {
    const std::string name = settings().getString(std::to_string(key));
    logLine(name);
    store("SpineDataFlag_" + name, false);
  }
  store("SpineIndex", 1);
  store("IsAppOpenFirsTime_Spine", false);
  store("SpineResetData", kFirstKey);
}

// `running` may be null, as when no scene has been shown yet. Its actions are stopped first, or
// one that is still scaling it could overwrite the height set here.
void resetSceneScales(Scene* running, Scene& next) {
  if (running) {
    running->stopActions();
    running->setScale({running->scale().x, 1});
  }
  next.setScale({next.scale().x, settings().getFloat("Scale_Ratio")});
}

}  // namespace

bool ClinicAppDelegate::applicationDidFinishLaunching() {
  store("AdScaleRatio", 1.f);
  store("Scale_Ratio", 1.f);
  store("Ad_Gravity_Bottom", true);
  resetSpineSettings();

  // Only an exact match counts: 640 x 1136 does, 1136 x 640 does not.
  game.Changscal = std::ranges::count(kTallPhones, director().frameSize()) > 0;
  director().setDesignSize(My_ScreenSize);

  game.LanguageID =
      settings().getBool("IsLocalAppLanguage") ? settings().getInt("MyMultiLanguageID") : getCurrentLanguageID();
  demoClass::My_LanguageCodeIs(kLaunchLanguage);

  director().setFrameInterval(1.f / 60);
  // Set before replaceScene, so that the first scene gets its scale as well.
  director().onSceneChange = resetSceneScales;
  director().replaceScene(firstScene_());
  return true;
}

// Only the volumes change, not the switches in `game`, so that the return to the foreground can
// restore the player's choice from them.
void ClinicAppDelegate::applicationDidEnterBackground() {
  director().pause();
  audio().setBackgroundMusicVolume(0);
  audio().setEffectsVolume(0);
}

void ClinicAppDelegate::applicationWillEnterForeground() {
  director().resume();
  applySoundSwitches();
}

int ClinicAppDelegate::getCurrentLanguageID() {
  const auto found = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), director().host().language);
  return found == kLanguageCodes.end() ? kEnglish : static_cast<int>(found - kLanguageCodes.begin());
}

void applySoundSwitches() {
  audio().setBackgroundMusicVolume(game.music ? 1 : 0);
  audio().setEffectsVolume(game.effects ? 1 : 0);
}

}  // namespace clinic
