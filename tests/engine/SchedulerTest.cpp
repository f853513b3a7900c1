/*
 * Lets an Alarm node write a letter for each callback that runs, so that the string shows both
 * order and number. The fixture shares that string with the node, which lets a test read it after
 * the node is gone.
 */
#include "support/Matchers.h"

namespace clinic {
namespace {

struct Alarm : Node {
  void a() { *rung += 'a'; }
  void b() { *rung += 'b'; }
  void again() {
    *rung += 'r';
    scheduleOnce(&Alarm::again, 0);
  }

  Ref<std::string> rung = make<std::string>();
};

class Scheduling : public testing::Test {
 protected:
  Stage stage;
  Alarm* alarm = stage.layer().add<Alarm>();
  Ref<std::string> rung = alarm->rung;
};

TEST_F(Scheduling, OneShotsOfOneFrameRunInTheOrderScheduled) {
  alarm->scheduleOnce(&Alarm::b, 0.9f);
  alarm->scheduleOnce(&Alarm::a, 0.1f);
  // One update passes both times, and b comes first although a was due earlier.
  director().update(1);
  EXPECT_EQ(*rung, "ba");
}

TEST_F(Scheduling, APendingOneShotKeepsItsTimeUnlessItIsUnscheduled) {
  for (const auto member : {&Alarm::a, &Alarm::b}) alarm->scheduleOnce(member, 1);
  alarm->unschedule(&Alarm::b);
  // a is still pending and stays at 1 second, while b was unscheduled and takes the new half
  // second.
  for (const auto member : {&Alarm::a, &Alarm::b}) alarm->scheduleOnce(member, 0.5f);
  stage.wait(59.f / 60);
  EXPECT_EQ(*rung, "b");
  stage.step();
  EXPECT_EQ(*rung, "ba");
  stage.wait(2);
  EXPECT_EQ(*rung, "ba");
}

TEST_F(Scheduling, AnIntervalNeitherDriftsNorCatchesUpAfterAStall) {
  alarm->schedule(&Alarm::a, 0.11f, 1);
  stage.wait(12.05f);
  // The first ring comes at 1 second, then (12.05 - 1) / 0.11 gives 100 more. Rounding each
  // interval up to whole frames would lose some.
  EXPECT_EQ(rung->size(), 101u);
  // Ten seconds hold about 90 intervals, of which two rings at most may follow.
  director().update(10);
  stage.wait(0.05f);
  EXPECT_LE(rung->size(), 103u);
}

TEST_F(Scheduling, ACallbackMayScheduleItselfForTheNextFrame) {
  alarm->scheduleOnce(&Alarm::again, 0);
  stage.wait(0.05f);
  EXPECT_EQ(*rung, "rrr");
}

TEST_F(Scheduling, ACallbackMayRemoveItsNodeAndReplaceTheScene) {
  const Weak<Alarm> handle = weak(alarm);
  alarm->after(0, [this] {
    alarm->removeFromParent();
    director().replaceScene(make<Scene>("next"));
    // The node must outlive its own callback, even with its scene replaced. b, due in the same
    // frame, must not run any more.
    alarm->a();
  });
  alarm->schedule(&Alarm::b);
  stage.step();
  EXPECT_EQ(*rung, "a");
  EXPECT_EQ(stage.scene(), "next");
  EXPECT_TRUE(handle.expired());
}

}  // namespace
}  // namespace clinic
