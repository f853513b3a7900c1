/*
 * Plays level 7. The drops are mixed before dropIntoEye is called twice, and the wounds and nose
 * use the shared moves. Tools 4 and 5 go through bringToRing, after which pumpBulb or
 * blastAllGerms carries on with what then shows.
 */
#include "playthroughs/Level7Play.h"

#include "playthroughs/GermsPlay.h"
#include "playthroughs/NosePlay.h"
#include "playthroughs/PerfumePlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {

void mixDrops(Child& child) {
  child.waitForTouch();
  child.tapAt(child.placeOf("Level_7_Tool1.png"));
  makeEyeDrops(child);
  child.wait(0.3f);
}

void dropIntoEye(Child& child) {
  constexpr Vec2 kPipetteTip{0, -206};
  // The tip is 206 below the finger, so taking it off raises the grip: a ring at y 500 gives a
  // grip at y 706.
  const Vec2 grip = child.takeTool("level_7_dropsPipetteIn.png").at(0) - kPipetteTip;
  child.dragTo({grip.x - 40, 760});
  child.look("pipette");
  child.dragTo(grip);
  child.up();
  child.waitToSee("water drops.png");
  child.wait(0.3f);
  child.look("drop");
}

void bringToRing(Child& child, const std::string& icon) {
  const Vec2 ring = child.takeTool(icon).at(0);
  child.dragTo(ring - Vec2{220, 0});
  child.look("carried");
  child.dragTo(ring);
  child.up();
}

void pumpBulb(Child& child, int times) {
  child.waitToSee(kRingPicture);
  child.look("on-the-arm");
  for (int pump = 0; pump < times; ++pump) {
    // The ring is looked up before each tap, so the finger follows it if it moves.
    child.tapAt(child.placeOf(kRingPicture));
    child.wait(0.4f);
  }
}

void playLevel7(Child& child) {
  child.wait(3);
  child.look("start");
  mixDrops(child);
  child.look("drops-made");
  // Neither call names an eye: each goes to the first ring that takeTool gives at that moment.
  dropIntoEye(child);
  dropIntoEye(child);
  healWounds(child, "Level_7_Tool2.png");
  wipeNose(child, "Level_7_Tool3.png");
  bringToRing(child, "Level_7_Tool4.png");
  pumpBulb(child, 3);
  bringToRing(child, "Level_7_Tool5.png");
  blastAllGerms(child);

  child.waitForLevelEnd();
  child.waitForTouch();
  child.look("end");
}

}  // namespace clinic
