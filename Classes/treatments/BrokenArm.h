// The broken arm of levels 5 and 6, once the X-ray has found it: a hand offers a belt, the child drags it onto the
// arm and decorates it in the plaster view, and the patient wears the result.
#pragma once

#include "helpers/SkeletonSprite.h"
#include "popups/Plaster_view_Xdoctor.h"
#include "treatments/HandTool.h"
#include "treatments/SidePanel.h"
#include "treatments/Ward.h"

namespace clinic {

/// As a hand tool it is the belt.
class BrokenArm : public HandTool, private PlasterOpener {
 public:
  /// How the belt sits on its bone, as offsets from it.
  struct Fit {
    Vec2 position;
    Scale scale;
    float rotation;
  };

  struct Values {
    Vec2 ring;
    Vec2 landing;
    float panelSeconds = 0;
    const char* bone;
    Fit plain;
    Fit decorated;
  };

  BrokenArm(Ward& ward, SkeletonAnimation& patient, const Values& values, std::function<void()> onBeltPlaced);

  Sprite& ring() const { return *ring_; }
  /// What the patient wears on the arm, hidden until the belt is placed.
  Sprite& armBelt() const { return *armBelt_; }
  bool isMended() const { return mended_; }

  void plat_inMeth() { panel_->slide(true); }
  void plat_outMeth() { panel_->slide(false); }
  bool offersBeltAt(Vec2 point) const { return panel_->isIn() && !mended_ && belt_->box().contains(point); }

  void take(Vec2 touch) override;
  bool drag(Vec2 touch) override;
  void putBack() override;

  /// For the back key. False unless the view is open.
  bool closePlasterView();

 private:
  void placeBelt();
  void plasterDecorated(Ref<Texture> plaster) override;
  void wear(const Fit& fit);

  Ward& ward_;
  Values values_;
  std::function<void()> onBeltPlaced_;
  SkeletonSprite* armBelt_;
  SidePanel* panel_;
  Sprite* belt_;
  Sprite* ring_;
  Plaster_view_Xdoctor* plasterView_;
  bool mended_ = false;
};

}  // namespace clinic
