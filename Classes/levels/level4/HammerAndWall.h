// The wall in front of level 4's patient. The child brings the hammer to it and taps the hammer five times.
#pragma once

#include "helpers/HintAnimation.h"
#include "levels/level4/Vocals.h"
#include "treatments/ReceivingHand.h"
#include "treatments/Ward.h"

namespace clinic {

class HammerAndWall {
 public:
  /// The hammer's picture is large enough to swing, and so is shown smaller on the panel.
  static constexpr float kIconScale = 0.55f;

  HammerAndWall(Ward& ward, Vocals& vocals, ReceivingHand& hand, Sprite& icon, Vec2 iconHome,
                std::function<void()> wallDown);

  /// The icon has been taken. Until it has been to the wall, this asks for it and shows where it goes. Afterwards
  /// it sends the receiving hand away if that still waits, and otherwise grows the icon to its full size.
  void invite();
  void stopInviting() { ring_->HideRoundHint(); }
  void iconMoved();
  void strikeIfTouched(Vec2 point);

 private:
  void knockDown();

  Ward& ward_;
  Vocals& vocals_;
  ReceivingHand& hand_;
  Sprite& icon_;
  Vec2 iconHome_;
  std::function<void()> wallDown_;
  Sprite* wall_;
  Sprite* hammer_;
  Sprite* hintHand_;
  HintAnimation* ring_;
  bool wantsHammer_ = true;
  int blows_ = 0;
};

}  // namespace clinic
