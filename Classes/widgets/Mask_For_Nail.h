// Shows a picture of one or two nodes with the shape of a sprite cut out of it. The picture is taken when asked for,
// and doesn't follow the nodes afterwards.
#pragma once

#include "app/Game.h"

namespace clinic {

class Mask_For_Nail : public Node {
 public:
  /// Null without an object or a mask; `object2` is optional. From now on the mask sprite only rubs out.
  static Ref<Mask_For_Nail> createMaskForObject(Ref<Node> object, Ref<Node> object2, Ref<Sprite> maskSprite);

  void mask() { maskWithClear(kTransparent); }
  void maskWithClear(Color clear) { render(clear); }
  void maskWithoutClear() { render(std::nullopt); }
  /// Cuts the mask out once more, where it is now.
  void reDrawMask();

  void setObject(Ref<Node> object) { object_ = std::move(object); }
  const Ref<Sprite>& maskSprite() const { return maskSprite_; }
  const Ref<RenderTexture>& getMasked() const { return masked_; }
  void setMasked(Ref<RenderTexture> masked);

 private:
  Mask_For_Nail() = default;

  void initWithObject(Ref<Node> object, Ref<Node> object2, Ref<Sprite> maskSprite);
  void render(std::optional<Color> clear);
  void cutOutMask();

  Ref<Node> object_;
  Ref<Node> object2_;
  Ref<Sprite> maskSprite_;
  Ref<RenderTexture> masked_;
  Sprite* display_ = nullptr;
};

}  // namespace clinic
