// The helping hand that reaches in from the right edge with a tray, to offer the belt or to take a thorn.
#pragma once

#include "app/Game.h"

namespace clinic {

class SidePanel : public Layer {
 public:
  /// The hand is at `height`, and takes `slideSeconds` to come and to go.
  explicit SidePanel(float height, float slideSeconds = 0) : height_(height), slideSeconds_(slideSeconds) {
    setPosition({400, 0});
    addSprite("ph5_hand.png", {.at = Vec2{620, height}, .z = 100});
  }

  Vec2 trayPlace() const { return {540, height_}; }
  /// Lays the belt's picture on the tray, or under it with a `z` below the hand's.
  Sprite* addBelt(float scale, int z) {
    return addSprite("ph5_hand-belt.png", {.at = trayPlace(), .z = z, .scale = scale, .rotation = 65});
  }

  bool isIn() const { return in_; }
  void slide(bool in) {
    in_ = in;
    const Vec2 place{in ? 0.f : 300.f, 0};
    stopActions();
    if (slideSeconds_ > 0) {
      run(moveTo(slideSeconds_, place));
    } else {
      setPosition(place);
    }
  }

 private:
  float height_;
  float slideSeconds_;
  bool in_ = false;
};

}  // namespace clinic
