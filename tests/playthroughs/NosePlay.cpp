#include "playthroughs/NosePlay.h"

namespace clinic {

std::vector<Vec2> takeTool(Child& child, const std::string& icon) {
  child.waitForTouch();
  child.press(child.placeOf(icon));
  child.wait(1.1f);
  std::vector<Vec2> rings;
  for (const Sprite* ring : child.allSeen("Indication2.png")) rings.push_back(child.placeOf(*ring));
  return rings;
}

void healWounds(Child& child, const std::string& icon) {
  for (const Vec2 ring : takeTool(child, icon)) {
    child.dragTo(ring - kCreamBlob);
    child.look("ointment");
    child.rub(ring - kCreamBlob, 0.4f);
  }
  child.up();
}

void wipeNose(Child& child, const std::string& icon) {
  const Vec2 grip = takeTool(child, icon).at(0) - kTissueTop;
  child.dragTo(grip);
  child.look("tissue");
  child.rub(grip, 1);
  child.up();
  child.wait(0.7f);
  child.look("dustbin");
}

void openNose(Child& child, const std::string& icon) {
  const Vec2 grip = takeTool(child, icon).at(0) - kLaserNozzle;
  child.dragTo(grip - Vec2{80, 0});
  child.look("laser");
  child.dragTo(grip);
  child.up();
  child.waitForTouch();
}

void hitBubbles(Child& child, std::size_t count) {
  const std::vector<Vec2> rings = takeTool(child, "level3_useleser-machin.png");
  for (std::size_t i = 0; i < count; ++i) {
    child.dragTo(rings.at(i) - kLaserSpark);
    if (i == 1) child.look("popup-bubbles");
  }
}

}  // namespace clinic
