// A node that shows a picture, anchored at its centre. If the picture is missing it has no size and shows nothing.
#pragma once

#include <string>

#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(const std::string& picture);
  explicit Sprite(Ref<Texture> texture);

  /// The file's name; empty if the sprite was given a texture.
  const std::string& picture() const { return picture_; }
  /// The sprite takes the new picture's size.
  void setPicture(const std::string& picture);

  /// Null if the picture is missing.
  const Ref<Texture>& texture() const { return texture_; }
  void setTexture(Ref<Texture> texture);
  /// Shows one part of a texture, counted from its lower-left corner. What lies outside the texture is left empty.
  void setTexture(Ref<Texture> texture, const Rect& part);
  /// The sprite keeps its size, and the whole texture is fitted into it.
  void fitTexture(Ref<Texture> texture);

  bool isFlippedX() const { return flipX_; }
  /// Flipping mirrors the picture inside the sprite's box; children stay where they are.
  void setFlipX(bool flipped) { flipX_ = flipped; }
  void setFlipY(bool flipped) { flipY_ = flipped; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;
  /// Draws `part` of the texture into `place`, which is in the sprite's own coordinates.
  void drawPart(Renderer& renderer, const Affine& toWorld, const Rect& part, const Rect& place) const;

 private:
  std::string picture_;
  Ref<Texture> texture_;
  Rect part_;
  Blend blend_ = kBlendNormal;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
