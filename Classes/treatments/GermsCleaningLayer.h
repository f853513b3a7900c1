// Five germs romp in the patient's mouth, each in its own way. A tap blasts one away.
#pragma once

#include "treatments/CloseUp.h"

namespace clinic {

class GermsCleaningLayer : public CloseUp {
 public:
  GermsCleaningLayer(Ward& ward, Hooks hooks);

 private:
  bool play(Vec2 point) override;
  /// The germs start their rounds again. Those that were blasted stay away, but for the one that hides anyway.
  void reset() final;
  void GermBlastAnimation(Vec2 point);

  std::vector<Sprite*> germs_;
  Sprite* blast_;
};

}  // namespace clinic
