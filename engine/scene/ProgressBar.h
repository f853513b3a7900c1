// A picture that fills up from the bottom.
#pragma once

#include "scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

 private:
  void draw(Renderer& renderer, const Affine& toWorld) override {
    const Rect filled{0, 0, size().width, size().height * percent_ / 100};
    drawPart(renderer, toWorld, filled, filled);
  }

  float percent_ = 0;
};

}  // namespace engine
