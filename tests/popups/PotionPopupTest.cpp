/*
 * Covers the potion popup from its opening to its report: ingredients go from the shelf into the
 * jar, then the stick stirs and the liquid is poured. Cook opens it over a level and notes
 * onPotionHidden and onPotionDone in order of arrival. The tests judge by those reports, by the
 * sounds heard and by game.isPopupTouch, which must be off again once the popup has gone.
 */
#include <gmock/gmock.h>

#include <set>

#include "playthroughs/Level2Play.h"
#include "playthroughs/PotionPlay.h"
#include "popups/Level_2_Potion_Popup.h"

namespace clinic {
namespace {

using testing::ElementsAre;

std::string ingredient(int number) { return fmt::format("Level_2_pannle---med_{}.png", number); }

/// Opens the popup over a level, and notes what it reports.
struct Cook : Level_2_Potion_Popup::Opener {
  explicit Cook(std::uint32_t seed = 1) : child(2, seed) {
    // Set before the popup shows, so that a test can see it cleared on closing.
    game.isPopupTouch = true;
    child.layer().add<Level_2_Potion_Popup>({.z = 30}, *this)->ShowPopup();
  }
  void onPotionHidden() override { reports.push_back("hidden"); }
  void onPotionDone() override { reports.push_back("done"); }

  Child child;
  std::vector<std::string> reports;
};

TEST(PotionPopup, EveryIngredientComesUpAndEveryRecipeEndsInAReport) {
  std::set<std::string> used;
  for (std::uint32_t seed = 1; seed <= 30 && used.size() < 8; ++seed) {
    Cook cook(seed);
    cook.child.wait(1);
    const std::vector<std::string> recipe = wantedIngredients(cook.child);
    // One ingredient from each of three groups, 3 + 3 + 2 pictures, which makes the eight that the
    // seeds must bring up between them.
    ASSERT_THAT(recipe, ElementsAre(testing::ContainsRegex("med_[123]"), testing::ContainsRegex("med_[456]"),
                                    testing::ContainsRegex("med_[78]")));
    used.insert(recipe.begin(), recipe.end());
    mixPotion(cook.child);
    EXPECT_THAT(cook.reports, ElementsAre("hidden", "done"));
    EXPECT_FALSE(game.isPopupTouch);
    EXPECT_THAT(cook.child.missing(), testing::IsEmpty());
  }
  EXPECT_EQ(used.size(), 8u);
}

TEST(PotionPopup, WrongAndRepeatedIngredientsGoHomeAndTheStickWaitsItsTurn) {
  Cook cook;
  Child& child = cook.child;
  child.wait(1);
  const std::string right = wantedIngredients(child).front();
  // The first wanted ingredient is one of 1 to 3, and the recipe has no second from that group. So
  // 2 is wrong unless it is the one wanted, and then 3 is.
  const std::string wrong = ingredient(right == ingredient(2) ? 3 : 2);
  const Vec2 home = child.placeOf(wrong);

  for (const std::string& picture : {wrong, right, right}) {
    bringToJar(child, picture);
    child.wait(2.8f);
  }
  child.drag({670, 300}, {470, 400});
  child.wait(1);
  EXPECT_EQ(child.heard("A AA NOT THAT .mp3"), 2);
  EXPECT_EQ(child.placeOf(wrong), home);
  EXPECT_EQ(wantedIngredients(child).size(), 2u);
  EXPECT_FLOAT_EQ(child.nodes<ProgressBar>().front()->percent(), 20.3f);
  EXPECT_EQ(child.heard("stir in.mp3"), 0);
}

TEST(PotionPopup, AnIngredientGoesInWhenItIsItselfOverTheJarAndNotWhenOnlyTheFingerIs) {
  constexpr Vec2 kJar{510, 406};
  Cook cook;
  Child& child = cook.child;
  child.wait(1);
  child.press(child.placeOf(wantedIngredients(child).front()));
  child.dragTo(kJar);
  child.wait(0.5f);
  EXPECT_EQ(child.heard("put sound.mp3"), 0);

  // The picture is carried above the finger, so the finger has to stop 100 lower for it to reach
  // the jar.
  child.dragTo(kJar - Vec2{0, 100});
  EXPECT_EQ(child.heard("put sound.mp3"), 1);
  child.up();
}

TEST(PotionPopup, ClosingAtTheLastMomentBringsNoMedicine) {
  Cook cook;
  fillAndStir(cook.child);
  cook.child.waitToHear("liquid pour.mp3");
  // Long enough that the medicine is almost due: closing now must give the hidden report without
  // the done one.
  cook.child.wait(4.8f);
  cook.child.tapAt(cook.child.placeOf("Level_2_close-button.png"));
  cook.child.wait(1);
  EXPECT_THAT(cook.reports, ElementsAre("hidden"));
  EXPECT_FALSE(game.isPopupTouch);
  EXPECT_THAT(cook.child.nodes<Level_2_Potion_Popup>(), testing::IsEmpty());
}

// The back key works while touch is off after an ingredient; the close button only once it is back, while stirring.
TEST(PotionPopup, ClosedEarlyInALevelItSaysAndBurstsNothingMore) {
  for (const bool byBackKey : {true, false}) {
    SCOPED_TRACE(byBackKey ? "level 8's back key" : "level 2's close button");
    Child child(byBackKey ? 8 : 2);
    if (byBackKey) {
      child.pressIcon("Level_8_Tool5.png");
      child.up();
      child.wait(1.5f);
      const std::vector<std::string> recipe = wantedIngredients(child);
      for (const std::string& ingredient : recipe) {
        bringToJar(child, ingredient);
        // No pause follows the last one, because the wait below is counted from its sound: put in
        // at 20 s with the clock at 20.3, it lasts 1.75 s.
        if (ingredient != recipe.back()) child.wait(2.8f);
      }
      // The stick's call and the last ingredient's burst are due within the half second that the popup shrinks.
      child.wait(child.timesOf("sound", "put sound.mp3").back() + 2.05f - child.time());
      child.back();
    } else {
      level2::tuckIn(child);
      child.wait(1.5f);
      child.tapAt({97, 264});
      fillAndStir(child);
      child.waitToHear("stir in.mp3");
      // The stirring's burst is due 0.4 s after the tap.
      child.wait(6.1f);
      child.tapAt(child.placeOf("Level_2_close-button.png"));
    }
    // Counted right after the close, so that a call or burst still pending would raise the number
    // within the next three seconds.
    const int calls = child.heard("STIR IT WELL .mp3");
    const int bursts = child.heard("sparkle.mp3");
    child.wait(3);
    EXPECT_EQ(child.heard("STIR IT WELL .mp3"), calls);
    EXPECT_EQ(child.heard("sparkle.mp3"), bursts);
    EXPECT_THAT(child.nodes<Level_2_Potion_Popup>(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace clinic
