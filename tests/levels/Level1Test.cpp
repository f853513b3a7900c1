/*
 * Plays the first level by touch and checks its tools, the key and mixer popups and its ending.
 * Each test starts a fresh child, and the shared play steps take a tool, open a popup or finish a
 * job. Most of the checks read what is seen and how often a sound was heard, so counts add up from
 * the start of a child. Popups are closed both by their button and by the back key, because the
 * two work at different moments.
 */
#include <gmock/gmock.h>

#include "playthroughs/Level1Play.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

using namespace level1;
using testing::IsEmpty;

constexpr const char* kClosingLine = "WELL DONE YOU DID A GREAT JOB VERY HAPPY WITH YOU .mp3";
constexpr const char* kCloseButton = "Level_1_Keypopup_close-button.png";

// The button needs touch to be on, so that way waits for it first, while the back key is pressed
// at once. Either way the popup must be gone and the menu button back within 1.5 s.
void closePopup(Child& child, bool byBackKey) {
  if (byBackKey) {
    child.back();
  } else {
    child.waitForTouch();
    child.tapAt(child.placeOf(kCloseButton));
  }
  child.wait(1.5f);
  EXPECT_FALSE(child.sees(kCloseButton));
  EXPECT_FALSE(child.sees("Level_1_transperant.png"));
  EXPECT_TRUE(child.sees("menu.png"));
}

TEST(Level1, IsPlayedToItsEnd) {
  Child child(1);
  playLevel1(child);
  EXPECT_TRUE(child.seesLevelEnd());
  EXPECT_EQ(child.heard(kClosingLine), 1);
  EXPECT_FALSE(child.sees("level1_clothdirt1.png"));
  EXPECT_FALSE(child.sees("Level_1_Tool2_Brokenkey.png"));
  EXPECT_TRUE(child.sees("Level_1_Tool2_FULLkey.png"));
  EXPECT_THAT(child.missing(), IsEmpty());
}

TEST(Level1, EndsInAnotherOrderAndForAnyRecipe) {
  std::set<std::vector<int>> recipes;
  // Three different fruits out of six give 6 * 5 * 4 / 6 = 20 recipes. Seeds are tried until all
  // have turned up, and a recipe already met is skipped before the slow part.
  for (std::uint32_t seed = 1; recipes.size() < 20; ++seed) {
    ASSERT_LT(seed, 300u) << "not every recipe of three different fruits turns up";
    Child child(1, seed);
    openMixer(child);
    if (!recipes.insert(readRecipe(child)).second) continue;
    closePopup(child, true);
    // The key is left for last, so the closing line must still be unheard after these five jobs.
    for (const auto step : {changeCoat, makeJuice, combBeard, giveJuice, brushTeeth}) step(child);
    EXPECT_EQ(child.heard(kClosingLine), 0);
    mendKey(child);
    child.wait(4);
    EXPECT_TRUE(child.seesLevelEnd()) << seed;
  }
}

TEST(Level1, TheBrushWaitsForTheMouthAndLosesItsProgress) {
  constexpr Vec2 kFinger{620, 570};
  Child child(1);
  take(child, 1);
  // The finger is on the teeth from the start, but brushing is heard only somewhere between 1.25 s
  // and 1.95 s.
  child.rub(kFinger, 1.25f);
  EXPECT_EQ(child.heard("brush teeth.mp3"), 0);
  child.rub(kFinger, 0.7f);
  EXPECT_EQ(child.heard("brush teeth.mp3"), 1);
  EXPECT_FALSE(child.sees("menu.png"));
  child.up();

  take(child, 1);
  EXPECT_EQ(child.heard("put sound.mp3"), 1);
  child.wait(1.4f);
  // Once the wait is over the job takes between 0.7 s and 0.9 s of rubbing. Had the brushing
  // before the release counted, the praise would come during this first stretch.
  child.rub(kFinger, 0.7f);
  EXPECT_EQ(child.heard("HMM GOOD JOB.mp3"), 0);
  child.rub(kFinger, 0.2f);
  EXPECT_EQ(child.heard("HMM GOOD JOB.mp3"), 1);
}

TEST(Level1, TheCombKeepsItsProgress) {
  Child child(1);
  // Each stroke takes 5 off the opacity: 20 strokes lead from 255 to 155, and after putting the
  // comb down 20 more lead to 55.
  for (const int tangleLeft : {155, 55}) {
    take(child, 3);
    // The target stays the same, so it is the repeated touch moves that comb, not the distance.
    for (int stroke = 0; stroke < 20; ++stroke) child.dragTo({520, 380}, 0);
    child.up();
    EXPECT_EQ(child.find("Level_1_Tool3_hair.png").opacity(), tangleLeft);
  }
}

TEST(Level1, ASecondFingerDoesNotStrandTheToolInHand) {
  Child child(1);
  take(child, 3);
  // The first finger still holds the comb while this tap lands on another tool.
  child.tapAt(child.placeOf("Level_1_Tool5.png"));
  child.up();
  child.wait(2);
  for (int tool = 1; tool <= 5; ++tool) EXPECT_TRUE(child.sees(fmt::format("Level_1_Tool{}.png", tool))) << tool;
}

TEST(Level1, PopupsClosedHalfWayStartAfresh) {
  for (const bool byBackKey : {false, true}) {
    Child child(1);
    findKey(child);
    // One key is hung before closing. Mending then goes through the whole popup again, so it
    // relies on nothing being left from this try.
    hangKey(child, 2);
    closePopup(child, byBackKey);
    mendKey(child);
    EXPECT_TRUE(child.sees("Level_1_Tool2_FULLkey.png"));

    openMixer(child);
    const std::vector<int> recipe = readRecipe(child);
    pourMilk(child);
    closePopup(child, byBackKey);
    openMixer(child);
    // Reopening keeps the recipe but not the progress: the milk box, which had already been
    // reached, is out of sight again.
    EXPECT_EQ(readRecipe(child), recipe);
    EXPECT_FALSE(child.sees("Level_1_Juice_milk-box.png"));
    closePopup(child, byBackKey);
    makeJuice(child);
    giveJuice(child);
    EXPECT_EQ(child.all("Level_1_Tool4.png").front()->opacity(), 150);
  }
}

TEST(Level1, AMixerClosedEarlySaysNothingMore) {
  for (const bool byBackKey : {false, true}) {
    Child child(1);
    openMixer(child);
    closePopup(child, byBackKey);
    // Long enough for the line to be heard if closing had not called it off.
    child.wait(2);
    EXPECT_EQ(child.heard("PUT ALL THE INGREDIENTS IN THE MIXER .mp3"), 0) << byBackKey;
  }

  // Touch is off while the milk pours, but the back key is not.
  Child child(1);
  openMixer(child);
  for (const int fruit : readRecipe(child)) dropFruit(child, fruit);
  child.waitForTouch();
  child.wait(1.6f);
  child.press(child.placeOf("Level_1_Juice_milk-box.png"));
  child.dragTo(child.placeOf("Level_1_Juice_mixer_1.png"));
  // This line tells that the pouring has begun; without it the silence checked below would prove
  // nothing.
  ASSERT_EQ(child.heard("BLEND IT WELL .mp3"), 1);
  closePopup(child, true);
  child.up();
  child.wait(2);
  EXPECT_EQ(child.heard("Milk pour.mp3"), 0);
  EXPECT_EQ(child.heard("SWITCH ON THE MIXER .mp3"), 0);
}

TEST(Level1, AKeyPopupClosedAsItOpensStaysSilent) {
  Child child(1);
  child.wait(5);
  take(child, 2);
  child.dragTo(child.waitForRing());
  // Counted after the popup began to open, so a later rise would mean that it opened again after
  // being closed.
  const int opened = child.heard("pop up open.mp3");
  child.back();
  child.up();
  child.wait(2);
  EXPECT_EQ(child.heard("NEED TO MATCH ALL THE KEYS .mp3"), 0);
  EXPECT_EQ(child.heard("pop up open.mp3"), opened);
  EXPECT_FALSE(child.sees(kCloseButton));
  // A second try must open the popup as usual, which shows that the early close left the tool
  // usable.
  findKey(child);
  EXPECT_EQ(child.heard("NEED TO MATCH ALL THE KEYS .mp3"), 1);
  EXPECT_TRUE(child.sees(kCloseButton));
}

TEST(Level1, TheMixerCanBeOpenedAgainWhileItCloses) {
  Child child(1);
  openMixer(child);
  child.back();
  // No time is allowed after the back key, so the tap comes while the popup is still on its way
  // out.
  child.tapAt(child.placeOf("Level_1_Tool4.png"));
  child.wait(2);
  EXPECT_EQ(readRecipe(child).size(), 3u);
}

TEST(Level1, WrongKeysAndWrongFruitsGoBack) {
  Child child(1);
  findKey(child);
  child.drag(child.placeOf("Level_1_Keypopup_key_thumb_1.png"),
             child.placeOf("Level_1_Keypopup_Key_shadow_4.png") + Vec2{0, -100}, 0);
  child.wait(0.6f);
  // The sound is heard for a wrong place too; what tells the difference is that the key is back
  // among the others.
  EXPECT_EQ(child.heard("Key put.mp3"), 1);
  EXPECT_TRUE(child.sees("Level_1_Keypopup_key_thumb_1.png"));
  closePopup(child, true);

  openMixer(child);
  const std::vector<int> recipe = readRecipe(child);
  for (int fruit = 1; fruit <= 6; ++fruit) {
    // The last fruit of the recipe is swapped for its first. For {2, 4, 5} the drops are 1, 2, 3,
    // 4, 2, 6, so neither wrong fruits nor a repeated right one may complete it.
    dropFruit(child, fruit == recipe.back() ? recipe.front() : fruit);
  }
  EXPECT_EQ(child.heard("WOW .mp3"), 0);
  dropFruit(child, recipe.back());
  EXPECT_EQ(child.heard("WOW .mp3"), 1);
}

TEST(Level1, TheIceCreamMakerCanBeTakenOnlyOnceItHasSlidIn) {
  constexpr const char* kMaker = "Level_1_Juice_Icecream_maker.png";
  Child child(1);
  openMixer(child);
  pourMilk(child);
  child.waitForTouch();
  child.tapAt(child.waitForRing());
  const float switchedOn = child.time();
  // Times count from switching on. At 8.1 s a press must do nothing, and at 8.35 s it must take
  // hold.
  for (const auto& [seconds, taken] : {std::pair{8.1f, false}, {8.35f, true}}) {
    // Waits only for what is left, as the steps before have used up time of their own.
    child.wait(switchedOn + seconds - child.time());
    const int taps = child.heard("Tap Button.mp3");
    child.press(child.placeOf(kMaker));
    EXPECT_EQ(child.heard("Tap Button.mp3"), taps + (taken ? 1 : 0)) << seconds;
    child.up();
  }
}

TEST(Level1, TheProgressPopupTicksWhatIsDone) {
  Child child(1);
  combBeard(child);
  // The popup has to close for a tap at either of these points, and it shows the same single tick
  // when opened again.
  for (const Vec2 closeAt : {Vec2{614, 762}, Vec2{40, 40}}) {
    child.waitForTouch();
    child.tapAt(child.placeOf("comman_done_popup_thumb.png"));
    child.wait(2);
    ASSERT_EQ(child.allSeen("comman_tikmark.png").size(), 1u);
    EXPECT_NEAR(child.placeOf("comman_tikmark.png").y, child.placeOf("Level_1_Tool3.png").y, 10);
    child.tapAt(closeAt);
    child.wait(1);
    EXPECT_FALSE(child.sees("comman_done_pop-up.png"));
  }
}

}  // namespace
}  // namespace clinic
