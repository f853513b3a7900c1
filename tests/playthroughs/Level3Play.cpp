/*
 * Plays level 3. The nose tools come from NosePlay with this level's icons, followed by the
 * stethoscope and the maze, which are played here. hitBubbles and leadHook both return with the
 * finger down, so playLevel3 lifts it after each.
 */
#include "playthroughs/Level3Play.h"

#include "playthroughs/NosePlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {

void listenToHeart(Child& child) {
  child.dragTo(child.takeTool("Level_3_Tool4.png").at(0));
  child.up();
  child.wait(3.5f);
  child.look("stethoscope");
}

void openMaze(Child& child) {
  constexpr Vec2 kHookTip{0, 140};
  // The hook's tip is 140 above the finger, so a ring at (300, 600) puts the finger at (300, 460).
  const Vec2 grip = child.takeTool("Level_3_Tool5.png").at(0) - kHookTip;
  child.dragTo(grip - Vec2{60, 0});
  child.look("hook");
  child.dragTo(grip);
  child.up();
  child.waitForTouch();
}

void leadHook(Child& child, float shake) {
  constexpr Vec2 kGrip{0, 110};
  constexpr int kSwaysPerLeg = 10;
  Vec2 from = child.placeOf("level3_Tool_1.png");
  child.press(from);
  for (const Vec2 to : {Vec2{550, 312}, Vec2{200, 312}, Vec2{200, 659}, Vec2{480, 659}, Vec2{482, 755}}) {
    for (int sway = 1; sway <= kSwaysPerLeg; ++sway) {
      // The sign turns at each of the ten short drags of a leg. With a shake of 8 the first aims 8
      // left and below the middle line, the second 8 right and above; with 0 the path is straight.
      shake = -shake;
      child.dragTo(mix(from, to, static_cast<float>(sway) / kSwaysPerLeg) + Vec2{shake, shake} - kGrip, 0.1f);
    }
    // The next leg starts from the corner itself, not from the shaken place, so the sway does not
    // build up.
    from = to;
  }
}

void playLevel3(Child& child) {
  child.waitForTouch();
  child.look("start");
  openNose(child, "Level_3_Tool1.png");
  hitBubbles(child, 4);
  child.wait(1);
  child.up();
  healWounds(child, "Level_3_Tool2.png");
  wipeNose(child, "Level_3_Tool3.png");
  listenToHeart(child);

  openMaze(child);
  child.look("popup-maze");
  leadHook(child);
  child.up();
  child.waitToSee("level3_anim_5.png");
  child.look("popup-dirt-out");

  child.waitForLevelEnd();
  child.waitForTouch();
  child.wait(1);
  child.look("end");
}

}  // namespace clinic
