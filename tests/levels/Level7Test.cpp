/*
 * Plays level 7 with simulated touches, in several orders and with interruptions. Two treatments,
 * the drops maker and the germs, open views of their own that hide the progress button until they
 * close; the other tools work on the patient directly. The tests leave these views half way, put
 * tools down early and take tools after the end, and then check that nothing stays behind and that
 * the level can still be completed.
 */
#include <gmock/gmock.h>

#include "playthroughs/GermsPlay.h"
#include "playthroughs/Level7Play.h"
#include "playthroughs/NosePlay.h"
#include "playthroughs/PerfumePlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kDrops = "Level_7_Tool1.png";
constexpr const char* kOintment = "Level_7_Tool2.png";
constexpr const char* kTissue = "Level_7_Tool3.png";
constexpr const char* kPressure = "Level_7_Tool4.png";
constexpr const char* kRemover = "Level_7_Tool5.png";
constexpr const char* kBottle = "level_7_Drop_bottle.png";
constexpr const char* kProgressButton = "comman_done_popup_thumb.png";
constexpr const char* kWellDone = "WELL DONE YOU DID A GREAT JOB VERY HAPPY WITH YOU .mp3";

TEST(Level7, IsFinishedByTouches) {
  // Several seeds, so that success does not hang on one lucky random draw.
  for (const std::uint32_t seed : {2u, 3u, 1u}) {
    Child child(7, seed);
    playLevel7(child);
    EXPECT_EQ(child.heard(kWellDone), 1);
    EXPECT_THAT(child.missing(), IsEmpty());
    child.back();
    child.waitForScene("map");
  }
}

TEST(Level7, IsFinishedBackwardsAndAToolHeldAtTheEndGoesHome) {
  Child child(7);
  child.wait(3);
  bringToRing(child, kRemover);
  blastAllGerms(child);
  bringToRing(child, kPressure);
  pumpBulb(child, 3);
  wipeNose(child, kTissue);
  healWounds(child, kOintment);
  mixDrops(child);
  dropIntoEye(child);
  dropIntoEye(child);
  EXPECT_EQ(child.heard(kWellDone), 1);

  // A tool can still be taken after the ending has been heard. It is held for two seconds and must
  // disappear when let go, without disturbing the end of the level.
  child.takeTool(kOintment);
  child.dragTo({300, 500});
  child.wait(2);
  child.up();
  EXPECT_FALSE(child.sees("level3_tube_use.png"));
  EXPECT_TRUE(child.seesLevelEnd());
}

TEST(Level7, TheBackKeyRemovesTheMakerAndTheLevelCanStillBeFinished) {
  Child child(7);
  child.wait(1);
  child.tapAt(child.placeOf(kDrops));  // Before the progress button has come in.
  child.wait(4);
  // Only the first bottle of the recipe is brought, so the back key interrupts a mixture that has
  // been started.
  bringBottleToBowl(child, readPerfumeRecipe(child).front());
  child.back();
  child.wait(5);
  EXPECT_THAT(child.all("level_7_mini_background.png"), IsEmpty());
  EXPECT_FALSE(child.sees(kBottle));
  EXPECT_TRUE(child.sees(kProgressButton));
  EXPECT_TRUE(child.sees("next.png"));
  playLevel7(child);
}

TEST(Level7, AMakerOpenedAgainAtOnceKeepsTheProgressButtonAway) {
  constexpr const char* kCloseButton = "Level_1_Keypopup_close-button.png";
  Child child(7);
  child.wait(3);
  child.tapAt(child.placeOf(kDrops));
  child.wait(1);
  child.tapAt(child.placeOf(kCloseButton));
  // Reopening after a tenth of a second falls into the closing of the first maker. The return of
  // the progress button, which belongs to that close, must not happen over the new maker.
  child.wait(0.1f);
  child.tapAt(child.placeOf(kDrops));
  child.wait(1);
  EXPECT_FALSE(child.sees(kProgressButton));

  child.tapAt(child.placeOf(kCloseButton));
  child.wait(1);
  EXPECT_TRUE(child.sees(kProgressButton));
}

TEST(Level7, AnotherToolPutsTheDropsAwayAndOnlyTheUntreatedEyeWaitsForNewOnes) {
  Child child(7);
  child.wait(3);
  mixDrops(child);
  dropIntoEye(child);
  // Taking the tissue discards the bottle and pipette although one eye is still untreated, so the
  // drops have to be mixed anew.
  child.takeTool(kTissue);
  child.dragTo({300, 500});
  EXPECT_FALSE(child.sees(kBottle));
  EXPECT_FALSE(child.sees("level_7_dropsPipette.png"));
  child.up();

  mixDrops(child);
  // The places offered for the bottle are counted: the eye treated before the interruption is not
  // offered again.
  EXPECT_THAT(child.takeTool(kBottle), SizeIs(1));
  child.up();
  dropIntoEye(child);
  child.wait(3);
  EXPECT_EQ(child.heard("THIS WILL SURELY HELP ME .mp3"), 1);
  EXPECT_FALSE(child.sees(kBottle));
  // With both eyes treated, the icon no longer opens the maker.
  child.tapAt(child.placeOf(kDrops));
  EXPECT_THAT(child.all("level_7_mini_background.png"), IsEmpty());
}

TEST(Level7, ATapOnTheProgressButtonOverTheBottleOpensThePopupAndTakesThePipette) {
  Child child(7);
  child.wait(3);
  mixDrops(child);
  constexpr Vec2 kBoth{672, 112};
  // These two checks guard the test itself: if the layout changed and the point lay on one of them
  // only, the rest would prove nothing about the overlap.
  ASSERT_TRUE(child.find(kBottle).box().contains(kBoth));
  ASSERT_TRUE(child.find(kProgressButton).box().contains(kBoth));

  // The finger stays down until the end of the test, so the same touch both opens the popup and
  // carries the pipette.
  child.press(kBoth);
  child.wait(0.2f);
  EXPECT_THAT(child.rings(), SizeIs(2)) << "both eyes wait for the drops";
  // Opening holds touch off for a second, and the drag goes on after it.
  child.wait(1);
  EXPECT_TRUE(child.sees("Level_1_Keypopup_close-button.png"));
  child.dragTo({500, 600});
  EXPECT_TRUE(child.sees("level_7_dropsPipette.png"));
  child.up();
}

TEST(Level7, TheMachineOnTheArmHoldsOtherToolsOffUntilItHasMeasured) {
  Child child(7);
  child.wait(3);
  // Let go away from the arm, the machine does not stay out.
  child.drag(child.placeOf(kPressure), {250, 300});
  EXPECT_FALSE(child.sees("Level_2_MovingTool_2.png"));

  for (int round = 1; round <= 2; ++round) {
    bringToRing(child, kPressure);
    // Three pumps make a measurement. After two, the ointment must stay silent; the third brings
    // the spoken result, and the second round shows that measuring can be repeated.
    pumpBulb(child, 2);
    child.drag(child.placeOf(kOintment), {300, 500});
    EXPECT_EQ(child.heard("OINTMENT FOR MY WOUNDS .mp3"), 0);
    pumpBulb(child, 1);
    EXPECT_EQ(child.heard("I AM HAPPY IT'S NORMAL .mp3"), round);
  }
}

TEST(Level7, TheGermsCanBeLeftHalfWayAndStayGoneOnceCleaned) {
  Child child(7);
  child.wait(5);
  // Both ways of closing are tried, and after each the view must be gone and the progress button
  // back.
  for (const bool byBackKey : {true, false}) {
    bringToRing(child, kRemover);
    child.wait(1);
    EXPECT_FALSE(child.sees(kProgressButton));
    byBackKey ? child.back() : child.tapAt(child.placeOf("Level_2_close-button.png"));
    child.wait(1.1f);
    EXPECT_FALSE(child.sees("Level_2_background.png"));
    EXPECT_TRUE(child.sees(kProgressButton));
  }
  bringToRing(child, kRemover);
  blastAllGerms(child);

  // The same tool is brought to the face once more; with the germs cleaned the view must stay
  // shut.
  child.drag(child.placeOf(kRemover), {476, 560});
  child.wait(1);
  EXPECT_FALSE(child.sees("Level_2_background.png"));
}

}  // namespace
}  // namespace clinic
