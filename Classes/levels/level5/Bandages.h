// Brumo's five old bandages, which the plucker carries to a dustbin that comes close whenever one is held.
#pragma once

#include "levels/level5/BrumosTool.h"
#include "treatments/Plucker.h"

namespace clinic {

class Bandages : public BrumosTool {
 public:
  /// The dustbin stands in `world`.
  Bandages(const Setting& setting, Node& world);

  void take(Vec2 touch) override { plucker_.take(touch); }
  bool drag(Vec2 touch) override;
  void putBack() override;

  Sprite* dustbin() const { return dustbin_; }
  Sprite* lid() const { return lid_; }

 private:
  struct BinPose;

  void throwAway();
  void dustBinAnim(const BinPose& pose);

  Plucker plucker_;
  Sprite* dustbin_;
  Sprite* lid_;
};

}  // namespace clinic
