/*
 * Answers taps on the bulb with sound and movement and counts them, reporting a measurement on
 * every third one.
 */
#include "treatments/BloodPressureMachine.h"

#include "helpers/Motions.h"
#include "helpers/Sounds.h"

namespace clinic {
namespace {

constexpr int kPumpsToMeasure = 3;
constexpr const char* kAtRest = "Level_2_MovingTool_2.png";
constexpr const char* kIdleDisplay = "Level_2_bp_machine_1.png";

}  // namespace

BloodPressureMachine::BloodPressureMachine(Vec2 bulb)
    : Sprite(kAtRest),
      bulb_(Rect::around(bulb, {100, 100})),
      display_(addSprite(kIdleDisplay, {.at = size().centre() + Vec2{-35, -80}, .z = 5})),
      pointer_(addSprite("Level_2_pointer.png",
                         {.at = size().centre() + Vec2{-60, -35}, .z = 5, .anchor = Vec2{0.5f, 0}})) {}

BloodPressureMachine::Pump BloodPressureMachine::pumpAt(Vec2 point) {
  // Any action on the machine blocks the bulb, whether the level is moving it or its own picture
  // change from the last pump is still running.
  if (!bulb_.contains(point) || isRunningActions()) return Pump::Refused;

  TapSound();
  playEffect("blood pressure check.mp3");
  pointer_->run(sequence(rotateBy(0.15f, 10), rotateBy(0.15f, -10)));
  run(animate(0.1f, {"Level_2_machin_2.png", kAtRest}));
  display_->run(animate(0.05f, {kIdleDisplay, "Level_2_bp_machine_2.png", "Level_2_bp_machine_3.png", kIdleDisplay}));

  // The count goes 1, 2, 0, so the third pump measures and the next one starts a new round.
  pumps_ = (pumps_ + 1) % kPumpsToMeasure;
  return pumps_ == 0 ? Pump::Measured : Pump::Counted;
}

}  // namespace clinic
