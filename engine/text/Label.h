// One line of UTF-8 text, anchored at its centre. It is white until it is given a colour.
#pragma once

#include "scene/Sprite.h"

namespace engine {

class Label : public Sprite {
 public:
  /// The font "Arial" is the asset "Arial.ttf".
  Label(std::string text, const std::string& font, int fontSize);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
