/*
 * Plays level 6, joining steps of its own with the shared moves for the nose and the plaster. The
 * nose spans two steps: openNose has to come before burstBubbles, which also lifts the finger that
 * hitBubbles leaves down.
 */
#include "playthroughs/Level6Play.h"

#include "playthroughs/PlasterPlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {

void level6::pluckThorns(Child& child) {
  constexpr Vec2 kTray{540, 160};
  child.pressIcon("Level_6_Tool1.png");
  child.dragTo({330, 420}, 0.2f);
  child.look("plucker");
  // One press serves all three thorns. The rings are read again on each trip, so at(0) is the
  // first of those still left, and the picture shows the last thorn.
  for (int left = 3; left > 0; --left) {
    child.dragTo(child.rings().at(0) - kPluckerJaws);
    if (left == 1) child.look("thorn-held");
    child.dragTo(kTray - kPluckerJaws);
  }
  child.up();
}

void level6::mendArm(Child& child) {
  findBrokenArm(child, "Level_6_Tool2.png");
  putBeltOn(child);
  decoratePlaster(child);
  child.look("plaster-on-arm");
}

void level6::wipeSweat(Child& child) {
  child.pressIcon("Level_6_Tool3.png");
  child.dragTo(kTowelOnFace);
  child.look("towel");
  // The towel goes to a fixed place instead of a ring, so it depends on where the face is drawn.
  child.rub(kTowelOnFace, 1);
  child.up();
}

void level6::burstBubbles(Child& child) {
  hitBubbles(child, 4);
  // The finger stays on the last bubble until this is heard, and lifts only then.
  child.waitToHear("FEELING BETTER NOW .mp3");
  child.up();
}

void level6::layColdPack(Child& child) {
  child.pressIcon("Level_6_Tool5.png");
  child.dragTo({300, 600}, 0.2f);
  child.look("cold-pack");
  child.dragTo(child.rings().at(0));
  child.up();
  child.waitForTouch();
  child.look("cooling");
}

void playLevel6(Child& child) {
  child.waitForTouch();
  child.look("ill");
  level6::pluckThorns(child);
  level6::mendArm(child);
  level6::wipeSweat(child);
  openNose(child, "Level_6_Tool4.png");
  level6::burstBubbles(child);
  level6::layColdPack(child);
  child.wait(4);
  child.look("popup-end");
  child.waitForTouch();
  child.look("well");
}

}  // namespace clinic
