// Draws textured rectangles with OpenGL ES 2, in as few calls as their order allows.
#pragma once

#include <optional>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/DrawList.h"

namespace engine {

class Renderer {
 public:
  Renderer() = default;
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Clears the bound surface to black and stretches `window` over its `pixels`.
  void beginFrame(Size pixels, Size window);
  /// The same for a bound texture, whose rows run the other way.
  void beginTexture(Size size, std::optional<Color> clear);
  void endFrame() { flush(); }

  /// Draws `part` of the texture into `place`. `tint` is premultiplied.
  void draw(const Ref<Texture>& texture, const Rect& part, const Rect& place, const Affine& toWorld, Color tint,
            Blend blend);

  /// Limits drawing to a rectangle in world coordinates, until it is called with none.
  void setClip(std::optional<Rect> clip);
  void setColorMask(bool red, bool green, bool blue, bool alpha);

  /// Draw calls since the frame began.
  int drawCalls() const { return drawCalls_; }
  /// Of the frame being drawn, or last drawn; textures drawn into are not frames.
  unsigned frameNumber() const { return frameNumber_; }

  /// GL names belong to the context that made them. This number changes when that context is gone.
  unsigned contextNumber() const { return contextNumber_; }
  void forgetContext();

 private:
  struct Vertex {
    Vec2 position;
    Vec2 texturePoint;
    Color tint;
  };

  void begin(Size pixels, Size window, bool topRowFirst, std::optional<Color> clear);
  void flush();
  void batch(const Quad& quad, const Rect& part);
  void drawBatch();

  unsigned contextNumber_ = 1;
  unsigned frameNumber_ = 0;
  unsigned program_ = 0;
  Size pixels_;
  Rect window_;
  Affine toDevice_;
  int drawCalls_ = 0;

  DrawList list_;
  std::vector<Vertex> vertices_;
  Ref<Texture> batchTexture_;
  Blend batchBlend_ = kBlendNormal;
};

}  // namespace engine
