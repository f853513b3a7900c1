/*
 * Treats the broken arm in two steps, first finding it with the X-ray and then putting on the belt
 * that this brings up.
 */
#include "playthroughs/BrokenArmPlay.h"

namespace clinic {

void findBrokenArm(Child& child, const std::string& xRayIcon) {
  child.pressIcon(xRayIcon);
  // Read before the tool moves over the chest.
  const Vec2 arm = child.rings().at(0);
  child.dragTo(Vec2{490, 560} - kXRayWindow);
  child.look("x-ray");
  child.dragTo(arm - kXRayWindow, 0.2f);
  child.wait(0.3f);
  child.look("arm-found");
  child.up();
  child.waitForTouch();
}

void putBeltOn(Child& child) {
  child.press(child.placeOf("ph5_hand-belt.png"));
  child.look("belt");
  child.dragTo(child.rings().at(0));
  child.up();
}

}  // namespace clinic
