/*
 * Plays level 2: tuckIn first, then the five tools of the panel in order. bringToRing is the move
 * that most tools share, and each step then does what its tool calls for, such as joining lines,
 * pumping or blasting germs. wipeSweat differs in that it keeps one press through all the drops.
 * Each step ends with the finger up, so the next can press its own icon.
 */
#include "playthroughs/Level2Play.h"

#include "playthroughs/GermsPlay.h"
#include "playthroughs/Playthroughs.h"
#include "playthroughs/PotionPlay.h"

namespace clinic::level2 {
namespace {

// Icons stand 127 apart down the panel: tool 1 is at y 770 and tool 5 at y 262.
Vec2 iconPlace(int tool) { return {97, 897 - 127.f * static_cast<float>(tool)}; }

}  // namespace

void bringToRing(Child& child, int tool) {
  constexpr Vec2 kOnTheWay{280, 400};
  child.press(iconPlace(tool));
  child.dragTo(kOnTheWay, 0.3f);
  child.look(fmt::format("tool-{}-in-hand", tool));
  // The finger is now at kOnTheWay, so this is how far the tool's centre hangs from it. A centre
  // at (300, 460) gives (20, 60), and a ring at (400, 500) then sends the finger to (380, 440).
  const Vec2 toolFromFinger = child.find(fmt::format("Level_2_MovingTool_{}.png", tool)).box().centre() - kOnTheWay;
  child.dragTo(child.placeOf(kRingPicture) - toolFromFinger);
  child.up();
}

void joinLine(Child& child, int line) {
  line == 1 ? child.drag({244, 642}, {491, 633}) : child.drag({506, 307}, {242, 304});
}

void windLine(Child& child, int line) {
  for (const int side : {1, 2}) child.tapAt(child.placeOf(fmt::format("Level_2_round_line _{}_{}.png", line, side)));
}

void tuckIn(Child& child) {
  child.wait(1);
  child.look("start");
  child.tapAt(child.placeOf("Indication_Hand.png"));
  child.wait(3);
}

void cleanTongue(Child& child) {
  bringToRing(child, 1);
  child.wait(0.8f);
  child.look("tongue-cleaner");
  child.wait(2.5f);
  child.look("popup-tongue");
  // Both lines are joined before either is wound.
  for (const int line : {1, 2}) joinLine(child, line);
  windLine(child, 1);
  child.wait(0.5f);
  child.look("popup-tongue-joined");
  windLine(child, 2);
  child.wait(1.2f);
}

void measurePressure(Child& child) {
  bringToRing(child, 2);
  child.wait(0.6f);
  child.look("cuff");
  for (int pump = 0; pump < 3; ++pump) {
    child.tapAt(child.placeOf(kRingPicture));
    child.wait(0.3f);
  }
  child.wait(1);
}

void removeGerms(Child& child) {
  bringToRing(child, 3);
  child.wait(0.8f);
  child.look("germ-remover");
  blastAllGerms(child);
  child.wait(0.2f);
}

void wipeSweat(Child& child) {
  child.press(iconPlace(4));
  while (child.sees("Level_2_drop.png")) {
    const Sprite& drop = child.find("Level_2_drop.png");
    child.dragTo(child.placeOf(drop), 0.2f);
    // The comma makes each check rub a little before it tests the opacity, so the wait itself does
    // the wiping. The next turn of the loop then looks for another drop.
    child.waitUntil([&] { return child.rub(child.placeOf(drop), 0.05f), drop.opacity() == 0; }, "a drop to go", 2);
    if (child.allSeen("Level_2_drop.png").size() == 4) child.look("towel");
  }
  child.up();
  child.wait(0.6f);
}

void giveMedicine(Child& child) {
  // Icon 5 is used twice: this tap starts the potion, and once mixPotion has seen it through,
  // bringToRing drags from the same place.
  child.tapAt(iconPlace(5));
  mixPotion(child);
  child.look("medicine-ready");
  bringToRing(child, 5);
  child.wait(0.6f);
  child.look("medicine");
  child.wait(2.2f);
}

}  // namespace clinic::level2

void clinic::playLevel2(Child& child) {
  using namespace level2;
  for (const auto step : {tuckIn, cleanTongue, measurePressure, removeGerms, wipeSweat, giveMedicine}) step(child);
  child.wait(1.5f);
  child.look("popup-progress");
  child.waitForTouch();
  child.wait(1);
  child.look("end");
}
