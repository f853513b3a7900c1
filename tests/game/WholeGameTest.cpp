/*
 * Plays the game from end to end, then lets random touches loose in each level. The first two
 * tests follow fixed routes; the third breaks off a playthrough at one moment after another and
 * passes the same child to a monkey, which must still find a way out.
 */
#include <gmock/gmock.h>

#include "headless/Monkey.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

TEST(WholeGame, IsPlayedFromTheSplashThroughAllNineLevels) {
  for (const std::uint32_t seed : {1, 2, 3}) {
    Child child({.seed = seed});
    playWholeGame(child, [&](int level) {
      EXPECT_TRUE(level < kLevelCount ? child.seesLevelEnd() : child.heard("BRAVO YOU DID IT .mp3") == 1) << level;
    });
    EXPECT_THAT(child.missing(), testing::IsEmpty());
  }
}

TEST(WholeGame, PreviousLeadsThroughAllNineLevels) {
  Child child(kLevelCount);
  EXPECT_FALSE(child.sees("next.png"));
  for (int level = kLevelCount - 1; level >= 1; --level) {
    child.wait(2);
    child.tapAt(child.placeOf("previous.png"));
    child.waitForScene(fmt::format("level {}", level));
  }
  EXPECT_FALSE(child.sees("previous.png"));
}

class WildChild : public testing::TestWithParam<int> {};

// Random touches seldom get as far as a finished potion, so here a playthrough hands over at each of its moments.
TEST_P(WildChild, CanLeaveTheLevelWhereverSheTakesOver) {
  struct HandOver {};
  // The seed changes between runs only under shuffling; otherwise a failure repeats as it was.
  const std::uint32_t seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
  for (std::uint32_t moment = 0;; ++moment) {
    Child child({.start = std::to_string(GetParam()), .seed = seed, .frameSize = Monkey::kSurface});
    child.onLook = [left = moment](const std::string&) mutable {
      // With moment 2, two looks pass and the third throws. The unsigned count then wraps to its
      // largest value, so the monkey's own looks don't throw again.
      if (left-- == 0) throw HandOver{};
    };
    try {
      playLevel(child, GetParam());
      // Reached once the playthrough has fewer looks than `moment`, which is what ends the outer
      // loop.
      return;
    } catch (const HandOver&) {
      Monkey monkey(child, seed * 100 + moment);
      monkey.play(150);
      EXPECT_TRUE(monkey.findsTheWayOut()) << "at moment " << moment;
      EXPECT_THAT(child.missing(), testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Level, WildChild, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace clinic
