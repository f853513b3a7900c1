// The blood-pressure machine as level 7 uses it: carried to the arm, where it stays until it has measured.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/BloodPressureMachine.h"
#include "treatments/Ward.h"

namespace clinic {

class PressureCheck {
 public:
  /// `onMeasured` is called at every third pump.
  PressureCheck(Ward& ward, Sprite& icon, std::function<void()> onMeasured);

  bool isOnArm() const { return state_ == State::OnArm; }
  void take();
  /// These two do nothing unless the machine is carried.
  void drag(Vec2 touch);
  void putBack();
  /// Nothing unless the machine is on the arm and the touch is on its bulb.
  void pump(Vec2 touch);

 private:
  enum class State { Resting, Carried, OnArm };

  void putAway();

  Ward& ward_;
  Sprite& icon_;
  std::function<void()> onMeasured_;
  HintAnimation* ring_;
  BloodPressureMachine* machine_;
  State state_ = State::Resting;
};

}  // namespace clinic
