/*
 * Carries out the touches inside the ear: opening a view, cleaning the canal with a bud and
 * fitting the puzzle. Pauses between steps let views and pieces arrive before their places are
 * read.
 */
#include "playthroughs/EarPlay.h"

namespace clinic {

void lookIntoEar(Child& child, const std::string& icon) {
  child.pressIcon(icon);
  child.wait(0.3f);
  const Vec2 ear = child.placeOf(kRingPicture);
  child.dragTo(ear - Vec2{140, 130});
  child.look("to-the-ear");
  child.dragTo(ear, 0.2f);
  child.up();
  child.wait(0.7f);
}

void leadBud(Child& child, Vec2 offLine) {
  constexpr std::array<Vec2, 5> kPassage{{{350, 520}, {350, 329}, {133, 329}, {133, 770}, {320, 785}}};
  child.press(child.placeOf(kCleanBud));
  // The finger turns at five corners and is not lifted, so the caller decides when to let go.
  for (Vec2 corner : kPassage) child.dragTo(corner + offLine);
}

void cleanEar(Child& child) {
  child.look("popup-canal");
  leadBud(child);
  child.up();
  child.wait(1);
  child.look("popup-dirty-bud");
  // The dirty bud is a new picture and needs a press of its own.
  child.press(child.placeOf(kDirtyBud));
  child.wait(0.5f);
  child.dragTo(child.placeOf(kRingPicture));
  child.up();
  child.look("popup-bud-delivered");
  child.waitUntilGone(kCanalBoard);
}

void placePart(Child& child, int part) {
  constexpr std::array<Vec2, 4> kShadows{{{392, 560}, {547, 577}, {276, 462}, {356, 376}}};
  // Parts count from 1 but the array from 0, so part 3 goes to (276, 462).
  child.drag(child.placeOf(fmt::format("Laser_Img_Thumb_{}.png", part)), kShadows[static_cast<std::size_t>(part - 1)]);
}

void solvePuzzle(Child& child) {
  for (int part : {3, 1, 4, 2}) {
    child.wait(0.7f);
    if (part == 4) child.look("popup-puzzle");
    placePart(child, part);
  }
  child.waitUntilGone(kPuzzleBoard);
}

}  // namespace clinic
