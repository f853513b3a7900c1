/*
 * Keeps the level's navigation buttons and starts the change of screen when one is tapped. Every
 * button sits in a menu of its own, so hiding moves the menus, and the arrows' touches are
 * switched through them too, while the scale belongs to the button. `game.whichlevel` decides
 * which arrows can be used. They are dead for the first 2 seconds, until `touchonSetting` wakes
 * them, and go dead again once one has been used.
 */
#include "screens/SettingPanal.h"

#include "app/ClinicAppDelegate.h"
#include "app/Screens.h"
#include "app/demoClass.h"
#include "helpers/Motions.h"
#include "helpers/Sounds.h"
#include "helpers/TransitionRoundFade.h"

namespace clinic {
namespace {

constexpr Vec2 kPreviousPlace{50, 970};
constexpr Vec2 kNextPlace{600, 970};
constexpr Vec2 kMenuPlace{710, 970};
/// The levels are squeezed, which leaves room above y 1024.
constexpr Vec2 kLift{0, 90};
constexpr float kArrowScale = 1.2f;

// The cast holds because `addButton` puts each button straight into an `engine::Menu`; no other
// item may be passed.
engine::Menu& menuOf(MenuItem* button) { return static_cast<engine::Menu&>(*button->parent()); }

}  // namespace

SettingPanal::SettingPanal() {
  applySoundSwitches();
  nextButton = addButton("next.png", kNextPlace, 100, &SettingPanal::Next);
  previousButton_ = addButton("previous.png", kPreviousPlace, 101, &SettingPanal::Prev);
  menuButton_ = addButton("menu.png", kMenuPlace, 502, &SettingPanal::Menu);
  // An arrow that leads nowhere is made all the same, at scale 0, so the other methods can use
  // both pointers without a check.
  nextButton->setScale(game.whichlevel == kLevelCount ? 0 : kArrowScale);
  previousButton_->setScale(game.whichlevel == 1 ? 0 : kArrowScale);
  setPosition(kLift);

  fun_settingTouchOff();
  scheduleOnce(&SettingPanal::touchonSetting, 2);
}

MenuItem* SettingPanal::addButton(const std::string& picture, Vec2 place, int z, void (SettingPanal::*callback)()) {
  return add<engine::Menu>({.at = place, .z = z})->addItem(picture, [this, callback] { (this->*callback)(); });
}

void SettingPanal::hideSettingPanal() {
  for (MenuItem* button : {previousButton_, nextButton, menuButton_}) {
    // Only x changes, so the buttons go sideways. Scale and touches are left alone, and an arrow
    // at scale 0 stays unseen when `showSettingPanal` brings its menu back.
    menuOf(button).setPosition({kParked.x, menuOf(button).position().y});
  }
}

void SettingPanal::showSettingPanal() {
  menuOf(previousButton_).setPosition(kPreviousPlace);
  menuOf(nextButton).setPosition(kNextPlace);
  menuOf(menuButton_).setPosition(kMenuPlace);
}

void SettingPanal::Menu() {
  // The plaster view lies over the button, and leaving would lose the child's decoration.
  if (game.paint_popup) return;
  audio().stopAllEffects();
  ButtonSound();
  menuButton_->run(scaleThrough(0.1f, {1.1f, 0.9f, 1.2f}));
  irisTo(screens.map(), 1.5f);
}

void SettingPanal::leaveFor(int level, MenuItem& button) {
  // The arrows stay alive here: switched off, nothing would switch them on again once the plaster view has closed.
  if (game.paint_popup) return;

  // Switched off before the iris starts, so a second tap on an arrow cannot ask for another level
  // during the change.
  fun_settingTouchOff();
  game.keyback_enable = false;
  // The panel must be the direct child of a Layer for this cast, and must already have been added
  // to it.
  static_cast<Layer*>(parent())->setKeypadEnabled(false);
  ButtonSound();
  button.run(scaleThrough(0.1f, {1.3f, 1.1f, kArrowScale}));
  irisTo(screens.level(level), 1);
}

void SettingPanal::touchonSetting() {
  // This keeps `leaveFor` within range: on level 1 the previous arrow would ask for level 0, and
  // on the last level the next one for `kLevelCount` + 1.
  menuOf(nextButton).setTouchEnabled(game.whichlevel != kLevelCount);
  menuOf(previousButton_).setTouchEnabled(game.whichlevel != 1);
  // An arrow makes its level as soon as it is tapped.
  if (game.whichlevel != kLevelCount) screens.readLevelAhead(game.whichlevel + 1);
  if (game.whichlevel != 1) screens.readLevelAhead(game.whichlevel - 1);
}

void SettingPanal::fun_settingTouchOff() {
  menuOf(nextButton).setTouchEnabled(false);
  menuOf(previousButton_).setTouchEnabled(false);
}

void SettingPanal::open_settingpanel() {
  menuButton_->stopActions();
  // After 0.1 seconds the button flattens for 0.3 and shrinks to nothing in 0.2, so it is gone
  // after 0.6. The two half turns add up to -360 degrees, which the last step sets back to 0.
  menuButton_->run(later(0.1f, spawn(rotateBy(0.3f, -180), scaleTo(0.3f, {1, 0.05f})),
                         spawn(scaleTo(0.2f, 0, Ease::BackInOut), jumpBy(0.2f, {}, 10, 3), rotateBy(0.2f, -180)),
                         rotateTo(0, 0)));
  scheduleOnce(&SettingPanal::fun_settingTouchOff, 0);
}

void SettingPanal::Share() {
  RenderTexture picture(My_ScreenSize);
  picture.begin(kBlack);
  picture.draw(*parent());
  picture.end();
  // The sheet opens only if the picture was written, so it is not offered a file that failed to
  // save.
  if (writeFile(files().writablePath(demoClass::kSharedPicture), picture.image().toPng()))
    demoClass::Open_Share_Sheet();
}

}  // namespace clinic
