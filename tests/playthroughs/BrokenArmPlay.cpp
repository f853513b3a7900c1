#include "playthroughs/BrokenArmPlay.h"

namespace clinic {

std::vector<Vec2> ringsSeen(const Child& child) {
  std::vector<Vec2> places;
  for (const Sprite* ring : child.allSeen("my_Indication2.png")) places.push_back(child.placeOf(*ring));
  return places;
}

void findBrokenArm(Child& child, const std::string& xRayIcon) {
  pressIcon(child, xRayIcon);
  const Vec2 arm = ringsSeen(child).at(0);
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
  child.dragTo(ringsSeen(child).at(0));
  child.up();
}

}  // namespace clinic
