// A texture that nodes can be drawn into. It starts transparent, and is the right way up like any other picture.
//
//   snapshot->begin(kBlack);
//   snapshot->draw(*background);
//   snapshot->end();
#pragma once

#include "render/Texture.h"

namespace engine {

class Node;

/// `image()` is what was drawn up to the last `end`; it also brings the texture back after a lost context.
class RenderTexture : public ImageTexture {
 public:
  explicit RenderTexture(Size size)
      : ImageTexture(Image(static_cast<int>(size.width), static_cast<int>(size.height))) {}

  /// Draws over what is there, unless a colour to clear to is given.
  void begin(std::optional<Color> clear = std::nullopt);
  /// Draws a node and its children by its own position and scale alone, whatever its parent's are.
  void draw(Node& node);
  void end();

 private:
  unsigned framebuffer_ = 0;
  int outerFramebuffer_ = 0;
};

}  // namespace engine
