// Granny has a cold and two scratches: the nose laser, ointment, a tissue, the stethoscope and the hook.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level3/HookMaze.h"
#include "levels/level3/Stethoscope.h"
#include "treatments/Expressions.h"
#include "treatments/NoseLaser.h"
#include "treatments/Ointment.h"
#include "treatments/Tissue.h"

namespace clinic {

class level_3 : public TreatmentLevel {
 public:
  enum class Tool { Laser = 1, Ointment, Tissue, Stethoscope, Hook };

  static Ref<Scene> scene() { return Scene::of<level_3>("level 3"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  level_3();

 private:
  SkeletonAnimation* bringInGranny();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  bool closePopup() override;

  void take(Tool tool);
  void check_partical();

  Layer* world_;
  SkeletonAnimation* granny_;
  Expressions* expressions_;
  ToolPanel panel_;
  NoseLaser laser_;
  Ointment ointment_;
  Tissue tissue_;
  Stethoscope stethoscope_;
  HookMaze hook_;
};

}  // namespace clinic
