/*
 * Checks when the ring and the hand appear, how they move and how they are called off. The two
 * hints wait independently, so the tests look at both after cancelling one. Blinking is read as a
 * string of samples, one for each tenth of a second.
 */
#include "helpers/HintAnimation.h"
#include "support/Matchers.h"

namespace clinic {
namespace {

constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kRing = "Indication2.png";

class Hints : public testing::Test {
 protected:
  /// "x" where the hand shows and "." where it doesn't, every tenth of a second.
  std::string watchHand(int tenths) {
    std::string seen;
    for (; tenths > 0; --tenths) {
      // Looking in the middle of each tenth keeps the sample clear of changes that fall on its
      // edges.
      stage.wait(0.05f);
      seen += stage.sees(kHand) ? 'x' : '.';
      stage.wait(0.05f);
    }
    return seen;
  }

  Stage stage;
  HintAnimation* hint = stage.layer().add<HintAnimation>();
};

TEST_F(Hints, TheRingComesAfterItsWaitAndPulsesAtTheLatestPoint) {
  hint->RoundHint({100, 100}, 0.2f);
  // The later call replaces both the point and the wait, so the ring must not come at 0.2 s.
  hint->RoundHint({430, 574}, 1);
  stage.wait(0.95f);
  EXPECT_FALSE(stage.sees(kRing));
  stage.wait(0.1f);
  EXPECT_THAT(stage.placeOf(kRing), IsAbout(430, 574));

  std::set<float> scales;
  // 62 frames are just over a second, enough to meet both ends of the pulse, about 0.8 and 1.5
  // before halving.
  for (int frame = 0; frame < 62; ++frame, stage.step()) scales.insert(stage.find(kRing).scale().x);
  EXPECT_THAT((Vec2{*scales.begin(), *scales.rbegin()} / 2), IsAbout(0.4f, 0.75f));
}

TEST_F(Hints, TheHandBlinksAfterItsWait) {
  hint->BlinkHint({200, 200}, 1.6f);
  // 1.6 s of waiting, 1.2 s shown, 0.2 s hidden, then shown again.
  EXPECT_EQ(watchHand(32), "................xxxxxxxxxxxx..xx");
}

TEST_F(Hints, TheHandSlidesOneWayAgainAndAgain) {
  hint->OneWayHintAnimation(0.3f, {100, 500}, {450, 400}, HintAnimation::kEndless, 1);
  EXPECT_EQ(watchHand(20), "...xxxxxxxxxx..xxxxx");
  // A round is 1 s of sliding and 0.2 s hidden, so fifty rounds later the hand is again half a
  // second into its slide.
  stage.wait(50 * 1.2f);
  EXPECT_THAT(stage.placeOf(kHand), IsAbout(325, 450));
}

TEST_F(Hints, TheHandSlidesThereAndBack) {
  hint->TwoWayHintAnimation(1, {100, 500}, {500, 500}, HintAnimation::kEndless, 2);
  // After the wait of 1 s each way takes 2 s, which is 200 points a second.
  for (const float x : {100, 300, 500, 300, 100, 300}) {
    stage.wait(1);
    EXPECT_THAT(stage.placeOf(kHand), IsAbout(x, 500));
  }
}

TEST_F(Hints, HidingCancelsAWaitingHintAndLeavesTheOtherOne) {
  hint->RoundHint({100, 100}, 1);
  hint->BlinkHint({200, 200}, 1);
  hint->HideHint();
  stage.wait(2);
  EXPECT_TRUE(stage.sees(kRing));
  EXPECT_FALSE(stage.sees(kHand));

  hint->BlinkHint({200, 200});
  hint->HideRoundHint();
  stage.wait(0.5f);
  EXPECT_FALSE(stage.sees(kRing));
  EXPECT_TRUE(stage.sees(kHand)) << "the cancelled wait left it at scale 0";
}

}  // namespace
}  // namespace clinic
