// The block of ice that Brumo is frozen in, and the hammer that frees him with one blow.
#pragma once

#include "levels/level5/BrumosTool.h"

namespace clinic {

class IceHammer : public BrumosTool {
 public:
  /// The tool is done at the blow; `onIceGone` follows when the last of the ice has faded.
  IceHammer(const Setting& setting, std::function<void()> onIceGone);

  void take(Vec2 touch) override;
  bool drag(Vec2 touch) override;
  void putBack() override;

 private:
  void strike();
  void ice_PartCall();

  std::function<void()> onIceGone_;
  SkeletonSprite* ice_;
  Sprite* hammer_;
  Sprite* ring_;
  ParticleSystem* splinters_;
};

}  // namespace clinic
