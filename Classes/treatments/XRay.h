// The X-ray machine of levels 5 and 6. Its window shows the scene with the patient's bones in place of the patient,
// until it reaches the broken arm.
#pragma once

#include "treatments/BrokenArm.h"

namespace clinic {

class XRay : public HandTool {
 public:
  struct Values {
    const char* brokenBones;
    const char* mendedBones;
    Vec2 bonesPlace;
    Scale bonesScale = 1;
    /// From finding the arm until the belt is offered.
    float beltDelay = 0;
  };

  /// `scenery` is what the window shows behind the bones, in drawing order.
  XRay(Ward& ward, Sprite& icon, BrokenArm& arm, const Values& values, std::vector<Node*> scenery);

  void take(Vec2 touch) override;
  bool drag(Vec2 touch) override;
  void putBack() override;

 private:
  /// Draws the snapshot, once per use: looking through only chooses a part of it.
  void ClearTexture();
  void showWhatIsUnderWindow();
  void findArm();
  void switchOff();

  Ward& ward_;
  Sprite& icon_;
  BrokenArm& arm_;
  Values values_;
  std::vector<Node*> scenery_;
  Sprite* bones_;
  Sprite* window_;
  Sprite* machine_;
  Sprite* probe_;
  Ref<RenderTexture> snapshot_;
  EffectId hum_ = 0;
};

}  // namespace clinic
