/*
 * Checks the timing and the end values of actions, alone and combined, on a bare stage. Tests run
 * actions on a node, let the stage's clock go forward and then read the node's state, or the
 * string in which note() actions leave a letter each time they are reached.
 */
#include "support/Matchers.h"

namespace clinic {
namespace {

class Actions : public testing::Test {
 protected:
  Action note(char letter) {
    return call([this, letter] { notes += letter; });
  }

  Stage stage;
  Node* node = stage.layer().add<Node>({.at = Vec2{100, 100}});
  std::string notes;
};

TEST_F(Actions, PassThroughTheirMiddleAndEndExactly) {
  // The readers capture nothing, so they convert to the plain function pointer in the table, and
  // each packs its values into a Vec2.
  const auto position = [](const Node& n) { return n.position(); };
  const auto scale = [](const Node& n) { return Vec2{n.scale().x, n.scale().y}; };
  const auto turnAndOpacity = [](const Node& n) { return Vec2{n.rotation(), static_cast<float>(n.opacity())}; };
  // Each case lasts one second, read at its half and its end. The bezier's middle is (100 + 3*100
  // + 3*200 + 200) / 8 = 150 across and (100 + 3*200 + 3*200 + 100) / 8 = 175 up. A turn to 270
  // goes back by 90 and so passes 315, while a turn by -400 goes the whole way through -200.
  const struct {
    const char* name;
    Action action;
    Vec2 (*read)(const Node&);
    Vec2 middle, end;
  } cases[] = {
      {"moveTo", moveTo(1, {200, 0}), position, {150, 50}, {200, 0}},
      {"overshoot", moveTo(1, {200, 100}, Ease::BackOut), position, {208.77f, 100}, {200, 100}},
      {"jumpTo", jumpTo(1, {200, 100}, 30, 1), position, {150, 130}, {200, 100}},
      {"jumpBy", jumpBy(1, {}, 30, 3), position, {100, 130}, {100, 100}},
      {"bezierTo", bezierTo(1, {100, 200}, {200, 200}, {200, 100}), position, {150, 175}, {200, 100}},
      {"two pushes add up", spawn(moveBy(1, {10, 0}), moveBy(0.5f, {0, 20})), position, {105, 120}, {110, 120}},
      {"scaleThrough", scaleThrough(0.5f, {{2, 3}, 0}), scale, {2, 3}, {0, 0}},
      {"the shorter way", spawn(rotateTo(1, 270), fadeOut(1)), turnAndOpacity, {315, 127}, {270, 0}},
      {"rotateBy", spawn(rotateBy(1, -400), fadeTo(1, 54)), turnAndOpacity, {-200, 154}, {-400, 54}},
  };
  for (const auto& [name, action, read, middle, end] : cases) {
    Node& subject = *stage.layer().add<Node>({.at = Vec2{100, 100}});
    subject.run(action);
    stage.wait(0.5f);
    EXPECT_THAT(read(subject), IsAbout(middle.x, middle.y)) << name;
    stage.wait(0.5f);
    EXPECT_THAT(read(subject), IsAbout(end.x, end.y)) << name;
    EXPECT_FALSE(subject.isRunningActions()) << name;
  }
}

TEST(Ease, RunsFromZeroToOneWithoutAJump) {
  using enum Ease;
  for (const Ease ease : {Linear, Out, BackIn, BackOut, BackInOut, ElasticOut, BounceOut}) {
    for (float i = 0; i < 1000; ++i) {
      // Allows a curve 20 times the linear pace of 0.001 a step; a break in it would show as a
      // larger difference.
      ASSERT_NEAR(eased(ease, i / 1000), eased(ease, (i + 1) / 1000), 0.02f) << static_cast<int>(ease) << " at " << i;
    }
  }
}

TEST_F(Actions, ALongFrameSkipsNoStepAndLosesNoTime) {
  node->run(sequence(note('a'), delay(0.1f), repeat(3, sequence(note('b'), delay(0.1f))), spawn(note('c'), delay(0.1f)),
                     moveTo(1, {200, 100})));
  // One frame of a second: the delays use up 0.1 + 3 * 0.1 + 0.1 = 0.5, and the other half second
  // takes the move halfway.
  director().update(1);
  EXPECT_EQ(notes, "abbbc");
  EXPECT_THAT(node->position(), IsAbout(150, 100));
}

TEST_F(Actions, AHugeRepeatKeepsItsBeat) {
  // The count is close to the largest 32-bit one. In 100.1 seconds a beat of 0.25 fits 400 times,
  // with a little to spare against rounding.
  node->run(repeat(4294967294u, sequence(delay(0.25f), note('x'))));
  stage.wait(100.1f);
  EXPECT_EQ(notes.size(), 400u);
}

TEST_F(Actions, AnEndlessRepeatOfNothingLetsTheFrameEnd) {
  // The repeated action takes no time, so repeating until the frame's time is used up would never
  // end.
  node->run(forever(appear()));
  stage.step();
  EXPECT_TRUE(node->isRunningActions());
}

TEST_F(Actions, CopiesRunOnTheirOwn) {
  const Action walk = sequence(moveBy(1, {60, 0}), note('x'));
  Node* other = stage.layer().add<Node>();
  node->run(walk);
  stage.wait(0.5f);
  // Starts when the first node is halfway. With progress kept in the shared action, the second
  // would not stand at 30 after its half second.
  other->run(walk);
  stage.wait(0.5f);
  EXPECT_THAT(other->position(), IsAbout(30, 0));
  EXPECT_EQ(notes, "x");
}

TEST_F(Actions, NothingFollowsAStepThatStopsItsOwnAction) {
  // Stops the action from inside itself, then starts another on the same node. Each of the three
  // forms may leave one "n" and no "x".
  const Action stop = call([this] {
    node->stopActions();
    node->run(note('n'));
  });
  for (const Action& action : {sequence(stop, note('x')), spawn(stop, note('x')), forever(stop, note('x'))}) {
    node->run(action);
    stage.wait(0.1f);
  }
  node->run(sequence(removeSelf(), note('x')));
  // Started beside the removal, yet it must not run either, since the node has left the stage.
  node->run(note('x'));
  stage.wait(0.1f);
  EXPECT_EQ(notes, "nnn");
}

TEST_F(Actions, WaitForTheStageAndGoWithTheirNode) {
  const Ref<Node> parent = make<Node>();
  // Started off the stage, where the two seconds that follow do not count. The 1.5 seconds on it
  // give one "x".
  parent->add<Node>()->run(forever(delay(1), note('x')));
  stage.wait(2);
  stage.layer().addChild(parent);
  stage.wait(1.5f);
  parent->removeFromParent();
  stage.wait(2);
  EXPECT_EQ(notes, "x");
}

}  // namespace
}  // namespace clinic
