// The three thorns that stick in the girl, which the plucker carries to a tray that comes in whenever one is held.
#pragma once

#include "levels/level6/GirlsTool.h"
#include "treatments/Plucker.h"
#include "treatments/SidePanel.h"

namespace clinic {

class HollyThorns : public GirlsTool {
 public:
  explicit HollyThorns(const Setting& setting);

  void take(Vec2 touch) override;
  bool drag(Vec2 touch) override;
  void putBack() override;

 private:
  void pluckePlat_inMeth() { platePanel_->slide(true); }
  void pluckePlat_outMeth() { platePanel_->slide(false); }
  void dropOnPlate();

  Plucker plucker_;
  SidePanel* platePanel_;
  Sprite* plate_;
};

}  // namespace clinic
