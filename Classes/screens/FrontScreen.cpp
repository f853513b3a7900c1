/*
 * Gives screens with a language chooser their shared start and exit: music and snow, a back key
 * that is switched on after a delay, and a chooser kept by weak reference because it removes
 * itself.
 */
#include "screens/FrontScreen.h"

#include "screens/LanguageSelection.h"

namespace clinic {

void FrontScreen::startMusic() {
  if (game.music) audio().playBackgroundMusic("MAIN  SCREEN MUSIC.mp3");
}

void FrontScreen::addSnow(int z) { add<ParticleSystem>({.at = Vec2{384, 1040}, .z = z}, "New_Snow_Falling.plist"); }

Sprite* FrontScreen::addLanguageButton(int z) {
  return addSprite("Main_Screen_mulity.png", {.at = Vec2{2500, 965}, .z = z, .scale = 0});
}

void FrontScreen::keyback_on() {
  game.keyback_enable = true;
  setKeypadEnabled(true);
}

void FrontScreen::beginLeaving() {
  // Without this a pending `keyback_on` would switch the key on again while the screen is leaving.
  unschedule(&FrontScreen::keyback_on);
  game.keyback_enable = false;
  setKeypadEnabled(false);
  setTouchEnabled(false);
}

void FrontScreen::openChooser(int z) { chooser_ = weak(add<LanguageSelection>({.z = z})); }

bool FrontScreen::closeChooser() {
  if (!game.isMultiLanguagePopupOpen) return false;
  if (const auto chooser = chooser_.lock()) chooser->close();
  return true;
}

}  // namespace clinic
