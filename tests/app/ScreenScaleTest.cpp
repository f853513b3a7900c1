/*
 * Checks how a percentage sent from Java squeezes the screen vertically. Requests go in through
 * AndroidJNI::ScaleMyView, and edges() reads back where the screen has ended up once the change
 * has had time to run.
 */
#include "app/AndroidJNI.h"
#include "app/Screens.h"
#include "support/Matchers.h"

namespace clinic {
namespace {

/// Where the screen's bottom and top edges are, in per cent of the window.
Vec2 edges(const Child& child) {
  return Vec2{child.toWindow({0, 0}).y, child.toWindow({0, My_ScreenSize.height}).y} * 100 / My_ScreenSize.height;
}

TEST(ScreenScale, TheLatestRequestSqueezesTheTitleWithinHalfASecond) {
  Child child({.start = "title"});
  // The height is the number plus one, hung from the top if positive and standing on the bottom if
  // negative: 120 gives 121, from -21 to 100; -50 gives 49, from 0 to 49. Text without a number
  // counts as 0 and leaves 1 per cent.
  for (const auto& [text, bottom, top] :
       {std::tuple{"120", -21, 100}, {"-50", 0, 49}, {"+79px", 20, 100}, {"none", 99, 100}, {"", 99, 100}}) {
    AndroidJNI::ScaleMyView("5");
    AndroidJNI::ScaleMyView(text);
    child.wait(0.55f);
    EXPECT_THAT(edges(child), IsAbout(bottom, top)) << text;
    EXPECT_FALSE(child.layer().isRunningActions()) << text;
  }
}

TEST(ScreenScale, ALevelIgnoresARequestAndTheMapOpensWithIt) {
  Child child(1);
  AndroidJNI::ScaleMyView("-80");
  child.wait(5.1f);
  // The level keeps its own 85 per cent, centred; the request shows when the map opens.
  EXPECT_THAT(edges(child), IsAbout(7.5f, 92.5f));
  child.back();
  child.waitForScene("map");
  EXPECT_THAT(edges(child), IsAbout(0, 79));
}

TEST(ScreenScale, ARequestDuringAChangeOfScreensReachesTheScreenThatStays) {
  Child child({.start = "map"});
  director().replaceScene(screens.map());
  AndroidJNI::ScaleMyView("59");
  child.wait(0.6f);
  EXPECT_THAT(edges(child), IsAbout(40, 100));
}

TEST(ScreenScale, ANumberTooLargeSaturates) {
  const Stage stage;
  AndroidJNI::ScaleMyView("99999999999999999999999");
  // This is -2^32, which would become 0 if it were merely cut to 32 bits.
  AndroidJNI::ScaleMyView("-4294967296");
  EXPECT_EQ(stage.log(), "2147483647 View Scale\n-2147483648 View Scale\n");
}

}  // namespace
}  // namespace clinic
