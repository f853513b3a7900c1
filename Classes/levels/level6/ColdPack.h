// The girl's fever and dirty nose, which fade while the cold pack lies on her head.
#pragma once

#include "levels/level6/GirlsTool.h"

namespace clinic {

class ColdPack : public GirlsTool {
 public:
  explicit ColdPack(const Setting& setting);

  void take(Vec2 /*touch*/) override { ring_->show(); }
  bool drag(Vec2 touch) override;
  void putBack() override;

 private:
  void layOn();

  SkeletonSprite* dirtyNose_;
  SkeletonSprite* fever_;
  Sprite* pack_;
  Sprite* ring_;
};

}  // namespace clinic
