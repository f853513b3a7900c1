/*
 * Draws the nodes into a texture of the window's size, then draws the mask sprite over them so
 * that it lowers just the alpha, and shows the result on a child sprite. Cuts stay in the texture
 * until it is cleared or drawn over.
 */
#include "widgets/Mask_For_Nail.h"

namespace clinic {

Ref<Mask_For_Nail> Mask_For_Nail::createMaskForObject(Ref<Node> object, Ref<Node> object2, Ref<Sprite> maskSprite) {
  if (!object) logInfo("Assertion failed: Invalid sprite for object");
  if (!maskSprite) logInfo("Assertion failed: Invalid sprite for mask");
  if (!object || !maskSprite) return nullptr;

  const Ref<Mask_For_Nail> node(new Mask_For_Nail);
  node->initWithObject(std::move(object), std::move(object2), std::move(maskSprite));
  return node;
}

void Mask_For_Nail::initWithObject(Ref<Node> object, Ref<Node> object2, Ref<Sprite> maskSprite) {
  object_ = std::move(object);
  object2_ = std::move(object2);
  maskSprite_ = std::move(maskSprite);
  // What remains is the old alpha times one minus the mask's: an opaque mask pixel leaves 0, one
  // of 0.25 leaves three quarters.
  maskSprite_->setBlend({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});

  const Size window = director().windowSize();
  display_ = add<Sprite>({.at = window.centre()});
  // The cut lowers the alpha and leaves the colours, so the result is not premultiplied.
  display_->setBlend({BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha});
  setMasked(make<RenderTexture>(window));
}

void Mask_For_Nail::setMasked(Ref<RenderTexture> masked) {
  masked_ = std::move(masked);
  display_->setTexture(masked_);
}

void Mask_For_Nail::render(std::optional<Color> clear) {
  masked_->begin(clear);
  if (object_) masked_->draw(*object_);
  if (object2_) masked_->draw(*object2_);
  // The cut comes last, since it rubs out what the texture already holds.
  cutOutMask();
  masked_->end();
}

// Neither clears nor draws the nodes again, so a mask that moved between calls adds to the hole.
void Mask_For_Nail::reDrawMask() {
  masked_->begin();
  cutOutMask();
  masked_->end();
}

void Mask_For_Nail::cutOutMask() {
  // Without this the blend would darken the colours as well. The mask belongs to the renderer, so
  // it must be set back for later drawing.
  renderer().setColorMask(false, false, false, true);
  masked_->draw(*maskSprite_);
  renderer().setColorMask(true, true, true, true);
}

}  // namespace clinic
