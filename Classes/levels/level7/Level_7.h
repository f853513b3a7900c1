// A girl in the village square: eye drops that the child mixes first, ointment, a tissue, the blood-pressure machine
// and the germ remover.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level7/EyeDrops.h"
#include "levels/level7/GermRemover.h"
#include "levels/level7/PressureCheck.h"
#include "treatments/Expressions.h"
#include "treatments/Ointment.h"
#include "treatments/Tissue.h"

namespace clinic {

class Perfume_making;

class Level_7 : public TreatmentLevel {
 public:
  enum class Tool { EyeDrops = 1, Ointment, Tissue, BloodPressure, GermRemover };

  static Ref<Scene> scene() { return Scene::of<Level_7>("level 7"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level_7();

 private:
  SkeletonAnimation* bringInGirl();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 /*point*/) override { putToolsDown(); }
  bool closePopup() override;

  void take(Tool tool);
  void putToolsDown();
  void openPerfumeMaker();
  void awaitPerfume();
  void onNoseWiped();
  void finish(Tool tool);
  void Check_In_App1();
  void treatment_open() override;

  Layer* world_;
  SkeletonAnimation* girl_;
  Expressions* expressions_;
  ToolPanel panel_;
  EyeDrops drops_;
  Ointment ointment_;
  Tissue tissue_;
  PressureCheck pressure_;
  GermRemover remover_;
  /// Held from its opening until its report has been read.
  Ref<Perfume_making> perfume;
  /// The popup's largest pictures, until the popup opens.
  std::vector<Ref<Texture>> perfumePictures_;
};

}  // namespace clinic
