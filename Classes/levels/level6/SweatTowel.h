// The drops of sweat on the girl's face, and the towel that wipes them off. It keeps its progress when put down.
#pragma once

#include "levels/level6/GirlsTool.h"
#include "treatments/Rubbing.h"

namespace clinic {

class SweatTowel : public GirlsTool {
 public:
  explicit SweatTowel(const Setting& setting);

  void take(Vec2 /*touch*/) override {}
  bool drag(Vec2 touch) override;
  void putBack() override { flyHome(*towel_); }

 private:
  void finish();

  Sprite* towel_;
  RubbingSound* sound_;
  std::vector<Sprite*> drops_;
  /// The drops' opacity.
  int wetness_ = 255;
  bool dry_ = false;
};

}  // namespace clinic
