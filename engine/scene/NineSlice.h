// A picture that setSize stretches only in the middle, so that its corners keep their shape.
#pragma once

#include "scene/Sprite.h"

namespace engine {

class NineSlice : public Sprite {
 public:
  /// `middle` is the part of the picture that stretches.
  NineSlice(const std::string& picture, const Rect& middle) : Sprite(picture), middle_(middle), natural_(size()) {}

 private:
  void draw(Renderer& renderer, const Affine& toWorld) override;

  Rect middle_;
  Size natural_;
};

}  // namespace engine
