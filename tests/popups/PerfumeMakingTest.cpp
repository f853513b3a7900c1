/*
 * Plays the perfume maker by touch: the three bottles of a recipe go into the bowl, then the ladle
 * comes, is dipped there and is carried to the dropper. Maker sets the popup up alone and reads
 * its recipe, which the tests then follow or break. Results are read from the sounds heard, the
 * pictures on show and the flags tooldone and thumbScale of the shared game state. Waits space the
 * steps, since a pour or a dip takes time before the next touch counts.
 */
#include <gmock/gmock.h>

#include <set>

#include "playthroughs/PerfumePlay.h"
#include "popups/Perfume_making.h"

namespace clinic {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

constexpr const char* kWrong = "NO THAT'S WRONG .mp3";
constexpr const char* kLadle = "level_7_ladle.png";
constexpr const char* kLadleful = "level_7_pinkLadleWater.png";
constexpr const char* kDropper = "level_7_Drop_bottle.png";

/// The maker alone, in a layer that is squeezed like a level.
struct Maker : Child {
  explicit Maker(std::uint32_t seed = 1) : Child({.seed = seed}) {
    director().replaceScene(Scene::of<Layer>("perfume"));
    step();
    layer().setScale({1, 0.85f});
    layer().add<Perfume_making>();
    recipe = readPerfumeRecipe(*this);
  }

  bool isOpen() const { return !nodes<Perfume_making>().empty(); }
  // Gives the lowest number that the recipe lacks: for 1, 2 and 5 it is 3. With three bottles
  // asked for, it is never above 4.
  int bottleNotInRecipe() const {
    int bottle = 1;
    while (std::ranges::count(recipe, bottle) > 0) ++bottle;
    return bottle;
  }
  void pourAll() {
    for (const int bottle : recipe) bringBottleToBowl(*this, bottle);
    waitToSee(kLadle);
    wait(0.7f);
  }
  void dip() {
    drag(placeOf(kLadle), placeOf("bowl_up.png"));
    wait(1.1f);
  }

  std::vector<int> recipe;
};

TEST(PerfumeMaker, EveryBottleCanBePouredAndTheDropsAreReported) {
  std::set<int> poured;
  // A recipe names three of the eight bottles, so several seeds are played until each bottle has
  // come up; the limit stops an endless search.
  for (std::uint32_t seed = 1; poured.size() < 8; ++seed) {
    ASSERT_LT(seed, 30u) << "some bottle is never asked for";
    Maker child(seed);
    ASSERT_EQ(std::set(child.recipe.begin(), child.recipe.end()).size(), 3u);
    poured.insert(child.recipe.begin(), child.recipe.end());

    makeEyeDrops(child);
    EXPECT_TRUE(game.tooldone && game.thumbScale);
    EXPECT_EQ(child.heard(kWrong), 0);
    // Three drops for each bottle make nine; the other three come after the pours.
    EXPECT_EQ(child.heard("drops.mp3"), 12);
    EXPECT_THAT(child.missing(), IsEmpty());
  }
}

TEST(PerfumeMaker, RefusesAWrongBottleAndOneAlreadyPouredButTakesAnyOrder) {
  Maker child;
  bringBottleToBowl(child, child.bottleNotInRecipe());
  bringBottleToBowl(child, child.recipe[2]);
  EXPECT_EQ(child.heard(kWrong), 1);
  bringBottleToBowl(child, child.recipe[2]);
  bringBottleToBowl(child, child.recipe[1]);
  child.wait(6);
  EXPECT_EQ(child.heard(kWrong), 2);
  // Two accepted bottles at three drops each; with one still to pour, no ladle comes.
  EXPECT_EQ(child.heard("drops.mp3"), 6);
  EXPECT_FALSE(child.sees(kLadle));

  std::vector<int> opacities;
  for (const int bottle : child.recipe) {
    opacities.push_back(child.all(perfumeBottle(child, bottle).picture()).front()->opacity());
  }
  EXPECT_THAT(opacities, ElementsAre(255, 150, 150));

  bringBottleToBowl(child, child.recipe[0]);
  child.waitToSee(kLadle);
  // Drops 0 to 5 belong to the first two bottles, so drop 6 is the first of the third; the pour is
  // reckoned from 0.6 s before it.
  const float lastPour = child.timesOf("sound", "drops.mp3").at(6) - 0.6f;
  child.wait(3);
  EXPECT_THAT(child.timesOf("sound", "STIR IT WELL .mp3"),
              ElementsAre(FloatNear(lastPour + 2, 0.1f), FloatNear(lastPour + 6.5f, 0.1f)));
}

TEST(PerfumeMaker, ABottleLetGoEarlyGoesBackInSilenceAndTheHandPointsAtTheNextOne) {
  Maker child;
  bringBottleToBowl(child, child.recipe[0]);
  child.wait(4.6f);
  const Sprite& button = perfumeBottle(child, child.recipe[2]);
  child.tapAt(child.placeOf(button));
  child.drag(child.placeOf(button), {100, 700});
  EXPECT_FALSE(button.isVisible());
  child.wait(1);

  EXPECT_TRUE(button.isVisible());
  EXPECT_FALSE(child.sees(fmt::format("level_7_0{}.png", child.recipe[2])));
  EXPECT_EQ(child.heard(kWrong), 0);
  // The fingertip is off the centre of the hand's picture. It points at the recipe's second
  // bottle, the first one not yet poured, and not at the third, which was just tried.
  const Vec2 fingertip = child.placeOf("Indication_Hand.png") + Vec2{-50, 30};
  EXPECT_TRUE(perfumeBottle(child, child.recipe[1]).box().contains(fingertip));
}

TEST(PerfumeMaker, TheShelfIsShutWhileABottleIsOutAndOnceTheLadleHasCome) {
  Maker child;
  const Vec2 spare = child.placeOf(perfumeBottle(child, child.bottleNotInRecipe()));
  for (const int bottle : child.recipe) {
    bringBottleToBowl(child, bottle);
    child.wait(3.8f);
    child.tapAt(spare);
  }
  child.wait(2);
  child.tapAt(spare);
  // One for each recipe bottle, so the four taps on the spare opened nothing.
  EXPECT_EQ(child.heard("lead open.mp3"), 3);
}

// The maker takes window coordinates for its own, so what it carries is not quite under the finger.
TEST(PerfumeMaker, AFingerDraggedToWhereAThingIsSeenHitsIt) {
  struct Aim {
    Vec2 bowl;
    Vec2 dropper;
  };
  // From the middle of each towards its top, bottom and sides.
  for (const Aim& aim : {Aim{{410, 242}, {625, 250}},
                         {{410, 310}, {625, 320}},
                         {{410, 190}, {625, 215}},
                         {{335, 250}, {585, 250}},
                         {{530, 250}, {670, 250}}}) {
    SCOPED_TRACE(fmt::format("bowl at {}, {}", aim.bowl.x, aim.bowl.y));
    Maker child;
    // Starts one unit beside the aim and moves onto it in no time, so the maker gets a move at
    // that point without the finger crossing other places on its way.
    const auto jumpTo = [&](Vec2 seen) { child.drag(seen + Vec2{1, 0}, seen, 0); };
    for (const int bottle : child.recipe) {
      child.tapAt(child.placeOf(perfumeBottle(child, bottle)));
      jumpTo(aim.bowl);
      child.wait(5.2f);
    }
    ASSERT_EQ(child.heard("drops.mp3"), 9);
    jumpTo(aim.bowl);
    ASSERT_EQ(child.heard("using spoon.mp3"), 1);
    child.wait(1.1f);
    jumpTo(aim.dropper);
    child.wait(5);
    EXPECT_TRUE(game.tooldone);
  }
}

TEST(PerfumeMaker, AChildWhoSteersTheCupHitsTooAndNothingHappensWhenSheOnlyPicksTheLadleUp) {
  Maker child;
  child.pourAll();
  const Vec2 rest = child.placeOf(kLadle);
  // The cup hangs 98 left of the ladle's position and 278 below it. To bring it to (330, 320) the
  // finger goes to (428, 598).
  const auto steerCupTo = [&](Vec2 seen) { child.move(seen + Vec2{98, 278}, 0); };

  child.drag(rest, rest + Vec2{-20, 20});
  EXPECT_EQ(child.heard("using spoon.mp3"), 0);
  EXPECT_EQ(child.find(kLadle).position(), (Vec2{311, 430}));

  child.press(rest);
  steerCupTo({330, 320});
  child.wait(1.1f);
  // However she came at the bowl, the liquid is in the cup.
  EXPECT_EQ(child.find(kLadleful).position(), child.find(kLadle).position() + (Vec2{-98, -278}));

  child.move({520, 560}, 0.2f);
  child.up();
  child.wait(5);
  // Once filled, the ladle stays where it is let go instead of returning to its rest.
  EXPECT_EQ(child.find(kLadle).position(), (Vec2{520, 560}));
  EXPECT_TRUE(child.sees("Indication_Hand.png"));

  child.down({520, 560});
  steerCupTo(child.placeOf(kDropper) + Vec2{0, 130});
  child.wait(5);
  EXPECT_TRUE(game.tooldone);
}

TEST(PerfumeMaker, ClosedAtAnyStageItReportsNoDropsAndFallsSilent) {
  const std::vector<std::function<void(Maker&)>> steps{
      [](Maker&) {},
      [](Maker& child) { bringBottleToBowl(child, child.recipe[0]); },
      [](Maker& child) { child.pourAll(); },
      [](Maker& child) {
        child.pourAll();
        child.dip();
        child.drag(child.placeOf(kLadle), child.placeOf(kDropper));
        child.wait(3);
      },
  };
  for (const auto& reachStage : steps) {
    Maker child;
    reachStage(child);
    child.tapAt(child.placeOf("Level_1_Keypopup_close-button.png"));
    child.wait(8);
    EXPECT_FALSE(child.isOpen());
    EXPECT_TRUE(game.thumbScale);
    EXPECT_FALSE(game.tooldone);
    // Eight seconds on, the closing sound is still the last event, so nothing that was pending
    // fired after it.
    EXPECT_EQ(child.events().back().name, "pop up close.mp3");
  }
}

}  // namespace
}  // namespace clinic
