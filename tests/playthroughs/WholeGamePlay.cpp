/*
 * Plays the game from splash, title and map through the levels, moving on with next.png, and
 * returns to the map by the back key from the last one.
 */
#include "playthroughs/Playthroughs.h"

namespace clinic {

void playLevel(Child& child, int number) {
  constexpr std::array kLevels{playLevel1, playLevel2, playLevel3, playLevel4, playLevel5,
                               playLevel6, playLevel7, playLevel8, playLevel9};
  // Levels count from 1 and the array from 0, so level 9 is entry 8; at() throws outside that
  // range.
  kLevels.at(static_cast<std::size_t>(number - 1))(child);
}

void playWholeGame(Child& child, const std::function<void(int level)>& onLevelEnd) {
  child.look("splash");
  child.waitForScene("title");
  child.wait(6);
  child.look("title");
  child.tapAt(child.placeOf("Main_Screen_play.png"));
  child.waitForScene("map");
  child.wait(3);
  child.look("map");
  child.tapAt(child.all("bord.png").front()->box().centre());

  for (int number = 1; number <= kLevelCount; ++number) {
    child.waitForScene(fmt::format("level {}", number));
    playLevel(child, number);
    if (onLevelEnd) onLevelEnd(number);
    if (number < kLevelCount) child.tapAt(child.placeOf("next.png"));
  }
  child.back();
  child.waitForScene("map");
}

}  // namespace clinic
