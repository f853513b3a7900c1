/*
 * Shows a texture, or a part of one, in a box that starts at the part's size and can be resized
 * afterwards. The setters end in the setTexture that takes a part, and drawing goes through
 * drawPart, which does nothing without a texture.
 */
#include "scene/Sprite.h"

#include "core/Services.h"
#include "render/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }
Sprite::Sprite(const std::string& picture) : Sprite() { setPicture(picture); }
Sprite::Sprite(Ref<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

void Sprite::setPicture(const std::string& picture) {
  std::string name = picture;  // `picture` may be this sprite's own name, which setTexture clears.
  setTexture(textures().load(name));
  // Set last, because setTexture clears the name.
  picture_ = std::move(name);
}

void Sprite::setTexture(Ref<Texture> texture) {
  // The size is read before the texture is moved away; a null texture gives an empty part and so
  // size 0.
  const Rect whole = texture ? Rect::at({}, texture->size()) : Rect{};
  setTexture(std::move(texture), whole);
}

void Sprite::setTexture(Ref<Texture> texture, const Rect& part) {
  picture_.clear();
  texture_ = std::move(texture);
  part_ = part;
  setSize(part.size());
}

void Sprite::fitTexture(Ref<Texture> texture) {
  const Size kept = size();
  setTexture(std::move(texture));
  setSize(kept);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  // Mirrors about the box's middle before toWorld applies: at width 100, x = 10 goes to 100 - 10 =
  // 90.
  const Affine flip{
      flipX_ ? -1.f : 1.f, 0, 0, flipY_ ? -1.f : 1.f, {flipX_ ? size().width : 0, flipY_ ? size().height : 0}};
  drawPart(renderer, toWorld * flip, part_, Rect::at({}, size()));
}

void Sprite::drawPart(Renderer& renderer, const Affine& toWorld, const Rect& part, const Rect& place) const {
  if (texture_) renderer.draw(texture_, part, place, toWorld, color().premultiplied(), blend_);
}

}  // namespace engine
