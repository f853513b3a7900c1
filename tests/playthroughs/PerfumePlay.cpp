/*
 * Makes the eye drops by reading the recipe off the panel and bringing the bottles to the bowl in
 * that order. The ladle then goes to the bowl and on to the drop bottle. A bottle's picture can
 * show on the recipe and on the shelf alike: the panel's box picks out the first, and
 * perfumeBottle takes the last match for the second.
 */
#include "playthroughs/PerfumePlay.h"

#include "popups/Perfume_making.h"

namespace clinic {
namespace {

std::string corkedPicture(int bottle) { return fmt::format("level_7_hint_0{}.png", bottle); }

}  // namespace

std::vector<int> readPerfumeRecipe(Child& child) {
  child.waitToSee("level_7_miv-pannle.png");
  child.wait(0.6f);
  const Rect panel = child.find("level_7_miv-pannle.png").box();
  std::map<float, int> byX;
  for (int bottle = 1; bottle <= 8; ++bottle) {
    for (const Sprite* picture : child.allSeen(corkedPicture(bottle))) {
      // The map sorts by x while the search goes by bottle number: bottle 2 at x 350 and bottle 7
      // at x 200 come out as 7, 2. A bottle wanted twice keeps both its places.
      if (panel.contains(picture->position())) byX[picture->position().x] = bottle;
    }
  }
  std::vector<int> recipe;
  for (const auto& [x, bottle] : byX) recipe.push_back(bottle);
  return recipe;
}

// At least one sprite must have this picture, because back() has no meaning on an empty list.
Sprite& perfumeBottle(const Child& child, int bottle) { return *child.all(corkedPicture(bottle)).back(); }

void bringBottleToBowl(Child& child, int bottle) {
  const Sprite& button = perfumeBottle(child, bottle);
  // The button's parent must be a Menu, or the cast throws.
  child.waitUntil([&] { return dynamic_cast<Menu&>(*button.parent()).isTouchEnabled(); }, "the shelf");
  child.tapAt(child.placeOf(button));
  child.drag(child.placeOf(button), child.placeOf("bowl_up.png"));
}

void makeEyeDrops(Child& child) {
  const std::vector<int> recipe = readPerfumeRecipe(child);
  child.look("popup-perfume");
  for (const int bottle : recipe) {
    bringBottleToBowl(child, bottle);
    child.wait(0.8f);
    child.look("popup-pouring");
    child.wait(2.4f);
    child.look("popup-magic");
  }

  child.waitToSee("level_7_ladle.png");
  child.wait(0.7f);
  child.look("popup-ladle");
  child.drag(child.find("level_7_ladle.png").box().centre(), child.placeOf("bowl_up.png"));
  child.waitToHear("PUT IT IN THE BOTTLE .mp3");
  child.look("popup-ladle-dipped");
  // Starts where the last drag ended, and waits for the sound first so that the ladle has been
  // dipped.
  child.drag(child.placeOf("bowl_up.png"), child.placeOf("level_7_Drop_bottle.png"));
  child.wait(1.8f);
  child.look("popup-filling");
  child.waitUntil([&] { return child.nodes<Perfume_making>().empty(); }, "the perfume maker to close");
}

}  // namespace clinic
