// The germ remover. Carried to the mouth, it opens the germs cleaning layer, until the germs are gone.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/GermsCleaningLayer.h"

namespace clinic {

class GermRemover {
 public:
  /// The `progressButton` is away while the layer is up. `onCleaned` is called once.
  GermRemover(Ward& ward, Sprite& icon, Sprite& progressButton, std::function<void()> onCleaned);

  void take();
  /// These two do nothing unless the remover is carried.
  void drag(Vec2 touch);
  void putBack();
  /// Until the layer is won or closed every touch is its business, and this gives true.
  bool touchPopup(Vec2 touch);
  /// The back key: the germs go on where they were. False if the layer isn't up.
  bool close();

 private:
  void onLayerHidden();

  Ward& ward_;
  Sprite& icon_;
  Sprite& progressButton_;
  HintAnimation* ring_;
  Sprite* remover_;
  GermsCleaningLayer* germs_;
  bool carried_ = false;
  bool layerUp_ = false;
  bool cleaned_ = false;
};

}  // namespace clinic
