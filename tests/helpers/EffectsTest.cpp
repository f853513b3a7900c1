// The timed actions, the jellies and the bursts. What they do to the sound is in engine/SoundTest.cpp.
#include "helpers/MyEffect.h"
#include "helpers/ParticleSetup.h"
#include "helpers/TimedActions.h"
#include "support/Matchers.h"

namespace clinic {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Effects : public testing::Test {
 protected:
  Stage stage;
  Sprite* sprite = stage.layer().addSprite("menu.png", {.at = kCentre});
  ParticleSetup* bursts = stage.layer().add<ParticleSetup>();
};

TEST_F(Effects, ChangesComeWhenTheSequenceReachesThem) {
  // The move takes 30 frames at 60 a second. After 29 nothing may have changed, and the next one
  // must bring all three changes together, as instant actions need no frame of their own.
  sprite->run(sequence(moveTo(0.5f, {}), ImageChange("next.png"), ZorderChange(100000), TagChange(7)));
  stage.wait(29.f / 60);
  EXPECT_EQ(std::tuple(sprite->picture(), sprite->z(), sprite->tag()), std::tuple("menu.png", 0, -1));
  stage.step();
  EXPECT_EQ(std::tuple(sprite->picture(), sprite->z(), sprite->tag()), std::tuple("next.png", 100000, 7));
}

TEST_F(Effects, ADelayedPictureComesOnTimeUnlessTheSpriteIsStopped) {
  // Both delays run side by side from the same start. At 0.95 s neither is over, at 1.05 s the
  // first picture is in, and stopping the actions then drops the second, due at 2 s.
  sprite->run(ImageChange("next.png", 1));
  sprite->run(ImageChange("previous.png", 2));
  stage.wait(0.95f);
  EXPECT_EQ(sprite->picture(), "menu.png");
  stage.wait(0.1f);
  sprite->stopActions();
  stage.wait(2);
  EXPECT_EQ(sprite->picture(), "next.png");
}

TEST_F(Effects, EachJellyGoesThroughItsScalesAndLeavesTheSpriteAsItWas) {
  const Scale wide{1.2f, 1}, tall{1, 1.2f};
  // Each list holds the scales expected at the end of successive half seconds, so five entries
  // cover 2.5 s. The last is the size the sprite began with.
  const std::pair<void (*)(Node&), std::vector<Scale>> jellies[] = {
      {[](Node& node) { MyEffect::BouncingJelly(node, 0.5f, 0.5f); },
       {1, {1.2f, 0.9f}, {0.85f, 1}, {0.85f, 1}, {0.85f, 1}, 1}},
      {[](Node& node) { MyEffect::SmartJelly(node, 0.5f, 1); }, {{1, 0.7f}, {1, 0.4f}, 1}},
      {[](Node& node) { MyEffect::SimpleJelly(node, 0.5f); }, {wide, tall, wide, tall, 1}},
      {[](Node& node) { MyEffect::ShakingJelly(node, 0.5f); }, {1.2f, tall, wide, tall, 1}}};
  for (const auto& [start, scales] : jellies) {
    // All jellies run on the same sprite, so each one starts from what the one before left behind.
    start(*sprite);
    for (const Scale scale : scales) {
      stage.wait(0.5f);
      EXPECT_THAT(sprite->scale(), IsAbout(scale.x, scale.y)) << "at " << stage.time();
    }
    EXPECT_FALSE(sprite->isRunningActions());
    EXPECT_THAT(sprite->position(), IsAbout(kCentre.x, kCentre.y));
  }
}

TEST_F(Effects, AToolBurstSparklesAtItsPoint) {
  bursts->ResetParticle(false, {600, 58}, 0);
  stage.step();
  EXPECT_EQ(stage.heard("sparkle.mp3"), 1);
  // The sound comes with the first step, but particles need a little longer to be emitted.
  stage.wait(0.1f);
  const ParticleSystem& sparkle = *stage.nodes<ParticleSystem>().at(0);
  EXPECT_THAT(stage.placeOf(sparkle), IsAbout(600, 58));
  EXPECT_GT(sparkle.particleCount(), 0u);
}

TEST_F(Effects, ASecondCallChangesThePendingBurstButNotItsTime) {
  // Taken before the calls, since the burst must keep the half second of the first one although
  // the second asks for no delay.
  const float due = stage.time() + 0.5f;
  bursts->ResetParticle(false, {100, 100}, 0.5f);
  bursts->ResetParticle(true, {1, 2}, 0);
  stage.wait(1);
  EXPECT_EQ(stage.heard("sparkle.mp3"), 0);
  // The sound belongs to the second call's kind of burst, and the single element also shows that
  // it came just once.
  EXPECT_THAT(stage.timesOf("sound", "particle 2.mp3"), ElementsAre(FloatNear(due, 0.001f)));
  // This kind ignores the point {1, 2} and stays where its own file puts it, hence the comparison
  // with a freshly loaded system.
  EXPECT_EQ(stage.nodes<ParticleSystem>().at(0)->position(), ParticleSystem("PhaseCompleteParticle.plist").position());
}

}  // namespace
}  // namespace clinic
