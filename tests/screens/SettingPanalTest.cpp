/*
 * Tries the panel of previous, next and menu buttons that lies over a level. secondsToLeave taps a
 * point and measures the scene change that follows, so a result of 0 means that the tap led
 * nowhere. The arrows come on about two seconds after a level starts, which is why the tests wait
 * 2.1 s before using them; the menu button works sooner.
 */
#include <gmock/gmock.h>

#include "screens/SettingPanal.h"
#include "support/Child.h"

namespace clinic {
namespace {

constexpr Vec2 kPrevious{50, 1060}, kNext{600, 1060}, kMenu{710, 1060};

SettingPanal& panelOf(const Child& child) { return *child.nodes<SettingPanal>().at(0); }

/// Taps, and gives the seconds until another screen runs; 0 if the tap leads nowhere.
float secondsToLeave(Child& child, Vec2 button) {
  child.tapAt(button);
  const float start = child.time();
  // With no change under way the condition holds at once and the result is 0, so the screen must
  // be at rest before the tap.
  child.waitUntil([] { return !director().isChangingScene(); }, "the iris");
  return child.time() - start;
}

TEST(InLevelPanel, TheArrowsLeadThroughAllLevelsAndNoFurther) {
  Child child(1);
  for (const auto& [arrow, picture, step] : {std::tuple{kNext, "next.png", 1}, {kPrevious, "previous.png", -1}}) {
    for (int leg = 1; leg < kLevelCount; ++leg) {
      // Worked out before the tap, since the trip changes whichlevel. Eight legs lead from level 1
      // to 9, then eight back to 1.
      const int neighbour = game.whichlevel + step;
      child.wait(2.1f);
      EXPECT_NEAR(secondsToLeave(child, arrow), 1, 0.01f);
      ASSERT_EQ(child.scene(), fmt::format("level {}", neighbour));
    }
    child.wait(2.1f);
    EXPECT_FALSE(child.sees(picture));
    EXPECT_EQ(secondsToLeave(child, arrow), 0);
  }
}

TEST(InLevelPanel, OnlyTheMenuButtonWorksInTheFirstTwoSeconds) {
  Child child(2);
  child.wait(1.8f);
  EXPECT_EQ(secondsToLeave(child, kNext), 0);
  EXPECT_EQ(secondsToLeave(child, kPrevious), 0);
  EXPECT_NEAR(secondsToLeave(child, kMenu), 1.5f, 0.01f);
  EXPECT_EQ(child.scene(), "map");
  EXPECT_EQ(child.heard("Other button.mp3"), 1);
}

TEST(InLevelPanel, IsOutOfReachWhileHidden) {
  Child child(2);
  child.wait(2.1f);
  // Hidden twice and shown once, the buttons must be back in their places, so a repeated hide may
  // not move them further.
  for (int time = 0; time < 2; ++time) panelOf(child).hideSettingPanal();
  for (const Vec2 button : {kPrevious, kNext, kMenu}) EXPECT_EQ(secondsToLeave(child, button), 0);
  panelOf(child).showSettingPanal();
  for (const auto& [picture, place] :
       {std::pair{"previous.png", kPrevious}, {"next.png", kNext}, {"menu.png", kMenu}}) {
    EXPECT_LT((child.placeOf(picture) - place).length(), 0.1f) << picture;
  }
}

TEST(InLevelPanel, TheArrowsWaitForThePlasterViewToClose) {
  Child child(2);
  child.wait(2.1f);
  game.paint_popup = true;
  EXPECT_EQ(secondsToLeave(child, kNext), 0);
  game.paint_popup = false;
  EXPECT_GT(secondsToLeave(child, kNext), 0);
}

TEST(InLevelPanel, OfTwoButtonsHeldAtOnceOnlyTheFirstToBeLetGoActs) {
  Child child(2);
  child.wait(2.1f);
  child.down(child.toWindow(kPrevious), 0);
  child.down(child.toWindow(kMenu), 1);
  child.up(0);
  child.up(1);
  // Longer than both the arrow's 1 s and the menu's 1.5 s, so a trip to the map would have shown
  // by now.
  child.wait(2);
  EXPECT_EQ(child.scene(), "level 1");
}

TEST(InLevelPanel, TheLastLevelsEndLeavesOnlyTheBackKey) {
  Child child(9);
  child.wait(5.1f);
  panelOf(child).open_settingpanel();
  child.wait(0.7f);
  EXPECT_FALSE(child.sees("menu.png"));
  for (const Vec2 button : {kPrevious, kNext, kMenu}) EXPECT_EQ(secondsToLeave(child, button), 0);
  child.back();
  child.waitForScene("map");
}

TEST(InLevelPanel, SharingSavesWhatTheScreenShows) {
  Child child(1);
  child.wait(3);
  panelOf(child).Share();
  const Image saved = Image::fromPng(readFile(child.dataFolder() / "Image_Save.png").value()).value();
  const Color shown = child.screenshot().at(700, 200);
  // Two steps of difference per colour are allowed between the file and the screen.
  EXPECT_NEAR(saved.at(700, 200).r, shown.r, 2);
  EXPECT_NEAR(saved.at(700, 200).b, shown.b, 2);
  EXPECT_EQ(child.timesOf("java", "SaveImageAndroidJNI").size(), 1u);
}

}  // namespace
}  // namespace clinic
