/*
 * Gives a level its common frame: the constructor resets the shared flags in `game`, adds the
 * settings, burst and snow layers, and holds the back key for the start. A back key press goes to
 * closePopup() first and leaves for the map only when that gives false. The popup flags are
 * cleared on entry and again on exit.
 */
#include "levels/LevelBase.h"

#include "app/GoogleAnalytics.h"
#include "app/Screens.h"
#include "app/demoClass.h"
#include "helpers/TransitionRoundFade.h"

namespace clinic {
namespace {

constexpr Scale kSqueeze{1, 0.85f};
// Inside the squeezed layer the height comes to 1.25 * 0.85 = 1.0625 of the picture's own.
constexpr Scale kBackgroundStretch{1, 1.25f};

void clearPopupGates() {
  game.paint_popup = game.isPopupTouch = game.ismedicinelayeropen = false;
  game.WhichPopUpOpen = game.isnoticeboardopen = false;
  game.tooldone = game.thumbScale = false;
}

}  // namespace

LevelBase::LevelBase(const Values& values) : values_(values) {
  game.keyback_enable = false;
  game.whichlevel = values.number;
  game.isMainScreen = false;
  clearPopupGates();  // The level before may have been left with a popup open.
  demoClass::Promotion_ShowHomeScreenPopup(false);

  setScale(kSqueeze);
  settingPanal_ = add<SettingPanal>({.z = values.settingPanalZ});
  bursts_ = add<ParticleSetup>({.z = values.burstZ});
  add<ParticleSystem>({.at = values.snowPlace, .z = values.snowZ}, "New_Snow_Falling.plist");
  blockBackKey(5);
  add<GoogleAnalytics>()->call_google_analytics(values.screenName);
}

void LevelBase::onExit() {
  audio().stopLoopingEffects();
  // A level runs on behind the iris, and may open a popup there after the next level has started.
  clearPopupGates();
}

void LevelBase::keyBackClicked() {
  if (!game.keyback_enable) return;
  // The effects stop even when the press only closes a popup.
  if (values_.backKeyStopsEffects) audio().stopAllEffects();
  if (closePopup()) return;

  // With the flag down, a second press returns at the top and can't start a second iris.
  game.keyback_enable = false;
  setKeypadEnabled(false);
  irisTo(screens.map(), values_.leaveSeconds);
}

Sprite* LevelBase::addBackground(Node& parent, const std::string& picture) {
  return parent.addSprite(picture, {.at = kCentre, .scale = kBackgroundStretch});
}

SkeletonAnimation* LevelBase::addCharacter(Node& parent, const Rig& rig, const Placement& placement) {
  return parent.add<SkeletonAnimation>(placement, rig.json(), rig.atlas(), rig.loadScale);
}

void LevelBase::celebrate(float burstWait, const std::string& closingLine) {
  bursts_->ResetParticle(true, kCentre, burstWait);
  if (!closingLine.empty()) bursts_->spare(playEffect(closingLine));
}

}  // namespace clinic
