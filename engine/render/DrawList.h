// The rectangles of a frame, back to front, cut down to what can be seen. Filling pixels is what drawing costs, so it
// leaves out a picture's transparent parts and whatever lies behind a later picture's opaque ones.
#pragma once

#include <functional>
#include <vector>

#include "core/Ref.h"
#include "render/Blend.h"
#include "render/Texture.h"

namespace engine {

struct Quad {
  Ref<Texture> texture;
  /// In the texture's pixels.
  Rect part;
  Affine pixelsToWorld;
  Color tint;
  Blend blend;
};

class DrawList {
 public:
  void add(const Quad& quad);

  using Visitor = std::function<void(const Quad& quad, const Rect& part)>;
  /// Hands over the visible parts of each quad, in order, and empties the list.
  void drain(const Visitor& visit);

 private:
  /// A part of the world that the quad with this index hides.
  struct Cover {
    std::size_t quad;
    Rect area;
  };

  void visitUncovered(std::size_t quad, const Rect& part, std::size_t firstCover, const Visitor& visit) const;

  std::vector<Quad> quads_;
  std::vector<Cover> covers_;
};

}  // namespace engine
