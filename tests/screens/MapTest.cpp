/*
 * Checks the map screen: a tap on a board sends the ambulance there, a burst marks its arrival and
 * the level opens 1.5 s later. openAt starts it from a chosen stop, and the drives are timed from
 * the tap by the child's log of sounds and scenes. The back key comes on after five seconds, but
 * not during a drive.
 */
#include <gmock/gmock.h>

#include "app/Screens.h"
#include "screens/Ambulance.h"
#include "support/Child.h"

namespace clinic {
namespace {

class MapTest : public testing::Test {
 protected:
  void openAt(int stop) {
    // Has to be set before the map is made, which places the ambulance by it.
    game.whichlevel = stop;
    director().replaceScene(screens.map());
    child.step();
    child.waitForTouch();
  }
  void tapBoard(int number) { child.tapAt(child.all("bord.png").at(number - 1)->box().centre()); }
  Ambulance& ambulance() const { return *child.nodes<Ambulance>().at(0); }

  Child child{Child::Options{.start = "map"}};
};

TEST_F(MapTest, EachBoardOpensItsLevelAfterTheDrive) {
  struct Trip {
    int from, to;
    float seconds;
  };
  for (const auto& [from, to, seconds] :
       {Trip{1, 9, 7}, {9, 1, 8}, {5, 5, 0}, {1, 2, 1}, {4, 3, 1}, {5, 4, 0.5f}, {5, 6, 1}, {8, 7, 1}, {7, 8, 1}}) {
    SCOPED_TRACE(fmt::format("from {} to {}", from, to));
    openAt(from);
    const float tapped = child.time();
    tapBoard(to);
    EXPECT_EQ(game.whichlevel, to);
    // A second tap, on the starting board, must not turn the trip.
    tapBoard(from);

    const std::string level = fmt::format("level {}", to);
    child.waitForScene(level);
    EXPECT_NEAR(child.timesOf("sound", "particle 2.mp3").back() - tapped, seconds, 0.06);
    EXPECT_NEAR(child.timesOf("scene", level).back() - tapped, seconds + 1.5, 0.06);
  }
}

TEST_F(MapTest, TheAmbulanceWaitsAtTheCurrentLevel) {
  openAt(5);
  child.look("map");
  EXPECT_EQ(child.placeOf("ambulance_2.png"), (Vec2{518, 377}));
  EXPECT_THAT(child.missing(), testing::IsEmpty());
}

TEST_F(MapTest, TheAmbulanceKeepsToTheRoadAndFacesTheWayItGoes) {
  const Image village = *Image::fromPng(*files().readAsset("level_i-pad.png"));
  for (const auto& [from, to] : {std::pair{1, 9}, {9, 1}}) {
    openAt(from);
    tapBoard(to);
    child.wait(0.2f);
    // Runs until the burst of arrival, with a look at the ambulance every half second.
    for (const int bursts = child.heard("particle 2.mp3"); child.heard("particle 2.mp3") == bursts; child.wait(0.45f)) {
      const Vec2 before = ambulance().position();
      child.wait(0.05f);
      const Vec2 place = ambulance().position();
      SCOPED_TRACE(fmt::format("at ({}, {})", place.x, place.y));

      const Color ground = village.at(static_cast<int>(place.x), static_cast<int>(place.y) - 16);
      EXPECT_GT(ground.r, ground.b) << "the road is sandy, and the snow is blue";
      if (place == before) continue;
      // Left is 1 and right is 2, with 2 added when y falls: going left and down gives 1 + 2 = 3.
      const int heading = (place.x < before.x ? 1 : 2) + (place.y < before.y ? 2 : 0);
      EXPECT_EQ(ambulance().picture(), fmt::format("ambulance_{}.png", heading));
    }
  }
}

TEST_F(MapTest, TheBackKeyLeadsHomeAfterFiveSeconds) {
  child.wait(4.8f);
  child.back();
  child.wait(0.3f);
  EXPECT_EQ(child.scene(), "map");
  child.back();
  child.waitForScene("title");
}

TEST_F(MapTest, TheBackKeyStaysOffDuringADriveThatBeganEarly) {
  child.waitForTouch();
  tapBoard(9);
  // The drive takes 7 s, so the moment at which the back key would come on falls within it.
  child.wait(5);
  child.back();
  child.waitForScene("level 9");
  EXPECT_THAT(child.timesOf("scene", "title"), testing::IsEmpty());
}

}  // namespace
}  // namespace clinic
