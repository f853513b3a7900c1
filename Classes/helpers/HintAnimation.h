// Points at the next step with a hand, a pulsing ring, or both. For each of the two, the latest call wins.
#pragma once

#include "app/Game.h"

namespace clinic {

class HintAnimation : public Layer {
 public:
  /// As a repeat count: until the hint is hidden.
  static constexpr int kEndless = -2;

  HintAnimation();

  void RoundHint(Vec2 point, float wait = 0);
  void HideRoundHint();

  void BlinkHint(Vec2 point);
  void BlinkHint(Vec2 point, float wait);
  /// The hand slides from one point to the other, 50 to the right of both, and starts over.
  void OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int passes, float seconds);
  /// The hand slides there and back, `seconds` each way.
  void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int passes, float seconds);
  void HideHint();

 private:
  void blinkAt(Vec2 point);

  Sprite* hand_;
  Sprite* ring_;
};

}  // namespace clinic
