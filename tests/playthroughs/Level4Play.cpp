/*
 * Plays level 4: five blows at a wall, two visits to the ear, a potion given by spoon, and the
 * thorns pulled one after another. treatLevel4 holds the whole treatment, and playLevel4 adds the
 * waits and pictures of the ending.
 */
#include "playthroughs/EarPlay.h"
#include "playthroughs/Playthroughs.h"
#include "playthroughs/PotionPlay.h"

namespace clinic {

void bringHammerToWall(Child& child) {
  child.pressIcon("Lvl4_Pannel_Tool_3.png");
  child.wait(0.2f);
  child.dragTo(child.placeOf(kRingPicture));
  child.up();
}

void strike(Child& child) {
  child.waitForTouch();
  child.tapAt({350, 420});
}

void breakWall(Child& child) {
  bringHammerToWall(child);
  for (int blow = 1; blow <= 5; ++blow) {
    // strike waits for touch too, but the picture comes before it and should show the wall ready
    // for the next blow. Blows 1, 3 and 5 are pictured.
    child.waitForTouch();
    if (blow % 2 == 1) child.look("wall");
    strike(child);
  }
  child.wait(1);
}

void pullThorn(Child& child, Vec2 thorn) {
  // Expects the plucker to be in hand already. The finger stays down afterwards, so that one press
  // serves all the thorns.
  child.dragTo(thorn - kPluckerTip, 0);
  child.wait(0.6f);
  child.dragTo(child.placeOf("Img_hand.png") - Vec2{76, 0} - kPluckerTip);
}

void pullAllThorns(Child& child) {
  child.pressIcon("Lvl4_Pannel_Tool_5.png");
  child.dragTo({220, 300});
  child.look("thorns");
  for (int pulled = 0; child.sees(kRingPicture); ++pulled) {
    // Seven pulls are allowed. A ring still seen after them throws here, which keeps a thorn that
    // will not come out from looping for ever.
    if (pulled == 7) throw std::runtime_error("A ring is left after the last thorn");
    pullThorn(child, child.placeOf(kRingPicture));
    child.wait(0.4f);
    if (pulled == 4) child.look("thorns-in-hand");
  }
  child.up();
}

void treatLevel4(Child& child) {
  breakWall(child);
  lookIntoEar(child, "Lvl4_Pannel_Tool_1.png");
  cleanEar(child);
  lookIntoEar(child, "Lvl4_Pannel_Tool_2.png");
  solvePuzzle(child);

  child.pressIcon("Lvl4_Pannel_Tool_4.png");
  // Lifting at once makes this a tap that starts the potion. The spoon is pressed after mixPotion
  // has seen the popup go.
  child.up();
  mixPotion(child);
  child.pressIcon("spoon.png");
  child.dragTo({250, 520});
  child.look("spoon");
  child.dragTo(child.placeOf(kRingPicture));
  child.look("swallowing");
  child.up();

  pullAllThorns(child);
}

void playLevel4(Child& child) {
  treatLevel4(child);
  child.wait(5);
  child.look("popup-progress");
  child.wait(2);
  child.look("cured");
}

}  // namespace clinic
