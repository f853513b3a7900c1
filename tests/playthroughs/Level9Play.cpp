/*
 * Plays level 9 by matching: shadowIn finds which object a row asks for, and bring carries that
 * object there.
 */
#include "playthroughs/Level9Play.h"

#include "playthroughs/Playthroughs.h"

namespace clinic::level9 {

// Row 0 is at y 824 and row 3 at y 53.
Vec2 slotOf(int row) { return {71, 824 - 257.f * static_cast<float>(row)}; }

int shadowIn(const Child& child, int row) {
  for (int object = 1; object <= 12; ++object) {
    const std::string shadow = fmt::format("level_9_main_object_shadow_{}.png", object);
    if (child.sees(shadow) && child.find(shadow).box().contains(slotOf(row))) return object;
  }
  return 0;
}

void bring(Child& child, int object, int row) {
  child.press(child.placeOf(fmt::format("level_9_main_object_{}.png", object)));
  child.dragTo({260, slotOf(row).y}, 0.3f);
  if (row == 1) child.look("in-hand");
  child.dragTo(slotOf(row), 0.2f);
  child.up();
}

}  // namespace clinic::level9

void clinic::playLevel9(Child& child) {
  child.wait(2);
  child.look("start");
  // Each row comes twice and its shadow is read anew just before each carry. The wait in the loop
  // matters most for row 3, which comes twice running.
  for (const int row : {0, 1, 2, 3, 3, 0, 2, 1}) {
    level9::bring(child, level9::shadowIn(child, row), row);
    child.wait(1.1f);
  }
  child.look("end");
  child.wait(3);
}
