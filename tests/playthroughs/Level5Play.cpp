/*
 * Plays level 5 from the ice to the stitched coat. Most steps press a panel icon, carry the tool
 * to a place given by rings() and lift the finger. chooseCaps has no icon of its own: it taps in
 * the panel that putCapOn leaves open, so it has to follow that step. stitchCoat is the one step
 * that tries again when a ring is left.
 */
#include "playthroughs/Level5Play.h"

#include "playthroughs/PlasterPlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {

void level5::breakIce(Child& child) {
  child.pressIcon("ph5_panel_hummer.png");
  child.dragTo({200, 420}, 0.2f);
  child.look("hammer");
  child.dragTo(child.rings().at(0));
  child.up();
  child.wait(1);
  child.look("cracks");
  child.waitForTouch();
}

void level5::mendArm(Child& child) {
  findBrokenArm(child, "ph5_panel_x_ray.png");
  putBeltOn(child);
  // Needs no wait before it, because decoratePlaster itself waits for the plaster view.
  decoratePlaster(child);
  child.look("plaster-on-arm");
}

void level5::throwBandagesAway(Child& child) {
  child.pressIcon("ph5_panel_plucker.png");
  child.look("plucker");
  // On the way to one ring the plucker may catch another bandage, so she looks again each time.
  for (int left = 5; left > 0 && !child.rings().empty(); --left) {
    child.dragTo(child.rings().front() - kPluckerJaws);
    if (left == 3) child.look("bandage-held");
    child.dragTo(child.placeOf("ph5_dustbin_1.png") - kPluckerJaws);
  }
  child.up();
}

void level5::putCapOn(Child& child) {
  child.pressIcon("ph5_panel_cap.png");
  child.dragTo({260, 500}, 0.2f);
  child.look("cap");
  child.dragTo(child.rings().at(0));
  child.up();
  child.waitForTouch();
}

void level5::chooseCaps(Child& child) {
  for (const char* picture : {"ph5_cap_use_4.png", "ph5_next_cap.png", "ph5_cap_use_6.png", "ph5_done.png"}) {
    // Each place is looked up after the tap before it has had time to show, so a picture that an
    // earlier tap brings in can be found.
    child.tapAt(child.placeOf(picture));
    child.wait(0.8f);
    child.look("cap-panel");
  }
}

void level5::stitchCoat(Child& child) {
  bool torn = true;
  for (int tries = 0; torn && tries < 3; ++tries) {
    child.pressIcon("ph5_panel_niddle.png");
    child.look("needle");
    child.dragTo(child.rings().at(0) - kNeedleGrip);
    child.up();
    // Read straight after the lift: a ring still there counts as torn, and the whole move is made
    // again. After three tries the function returns either way, without an error.
    torn = !child.rings().empty();
    child.wait(1.2f);
    child.look("stitching");
    child.waitForTouch();
  }
}

void playLevel5(Child& child) {
  child.wait(2);
  child.look("frozen");
  level5::breakIce(child);
  level5::mendArm(child);
  level5::throwBandagesAway(child);
  level5::putCapOn(child);
  level5::chooseCaps(child);
  level5::stitchCoat(child);
  child.wait(5);
  child.look("popup-end");
  child.waitForTouch();
  child.look("well");
}

}  // namespace clinic
