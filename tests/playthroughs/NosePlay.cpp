/*
 * Plays the tools that several levels share. takeTool gives the places of the rings, and each
 * function takes its tool's offset off them to find where the finger goes.
 */
#include "playthroughs/NosePlay.h"

namespace clinic {

void healWounds(Child& child, const std::string& icon) {
  for (const Vec2 ring : child.takeTool(icon)) {
    // With the blob at (-66, 137) from the finger, a ring at (300, 600) sends the finger to (366,
    // 463).
    child.dragTo(ring - kCreamBlob);
    child.look("ointment");
    child.rub(ring - kCreamBlob, 0.4f);
  }
  child.up();
}

void wipeNose(Child& child, const std::string& icon) {
  const Vec2 grip = child.takeTool(icon).at(0) - kTissueTop;
  child.dragTo(grip);
  child.look("tissue");
  child.rub(grip, 1);
  child.up();
  child.wait(0.7f);
  child.look("dustbin");
}

void openNose(Child& child, const std::string& icon) {
  const Vec2 grip = child.takeTool(icon).at(0) - kLaserNozzle;
  child.dragTo(grip - Vec2{80, 0});
  child.look("laser");
  child.dragTo(grip);
  child.up();
  child.waitForTouch();
}

void hitBubbles(Child& child, std::size_t count) {
  const std::vector<Vec2> rings = child.takeTool("level3_useleser-machin.png");
  for (std::size_t i = 0; i < count; ++i) {
    // Fewer rings than count makes at() throw, so a missing bubble fails the test.
    child.dragTo(rings.at(i) - kLaserSpark);
    if (i == 1) child.look("popup-bubbles");
  }
}

}  // namespace clinic
