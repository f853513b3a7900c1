// The stethoscope. Held to the patient's chest, it brings in a monitor that shows her heartbeat.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/ToolPanel.h"
#include "treatments/Ward.h"

namespace clinic {

class Stethoscope {
 public:
  /// `onHeard` is called each time that the monitor has run.
  Stethoscope(Ward& ward, ToolPanel& panel, ToolNumber tool, std::function<void()> onHeard);

  bool isCarried() const { return carried_; }
  void take();
  /// These two do nothing unless it is carried.
  void drag(Vec2 touch);
  void putBack();

 private:
  void Action_tool4();
  void move_Outside();
  void goHome(float wait);

  Ward& ward_;
  ToolPanel& panel_;
  ToolNumber tool_;
  std::function<void()> onHeard_;
  HintAnimation* ring_;
  Sprite* stethoscope_;
  Sprite* monitorCase_;
  Sprite* monitorGlass_;
  Sprite* trace_;
  EffectId heartbeat_ = 0;
  bool carried_ = false;
};

}  // namespace clinic
