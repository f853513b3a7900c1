// Level 6: a girl on Christmas night, with thorns, a broken arm, sweat on her face, a blocked nose and a fever.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level6/ColdPack.h"
#include "levels/level6/HollyThorns.h"
#include "levels/level6/SweatTowel.h"
#include "treatments/NoseLaser.h"
#include "treatments/XRay.h"

namespace clinic {

class Level_6 : public TreatmentLevel {
 public:
  static Ref<Scene> scene() { return Scene::of<Level_6>("level 6"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level_6();

 private:
  enum class Tool { Plucker = 1, XRay, Towel, Laser, ColdPack };

  GirlsTool::Setting settingFor(Tool tool);
  void ToolPanalCreate();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 /*point*/) override { letGo(); }
  bool closePopup() override { return laser_.close() || arm_.closePlasterView() || TreatmentLevel::closePopup(); }

  void takeTool(Tool tool, Vec2 point);
  void hold(HandTool& tool, Vec2 point);
  void first_vocal();
  void letGo();

  void finishLaser();
  void finish(Tool tool) { finishToolAndCheck(tool, {.burstWait = 1.5f}); }
  void treatment_open() override;

  Praise* praise_;
  Sprite* background_;
  SkeletonAnimation* girl_;
  ToolPanel panel_;
  ColdPack coldPack_;
  HollyThorns thorns_;
  SweatTowel towel_;
  NoseLaser laser_;
  BrokenArm arm_;
  XRay xRay_;
  /// Null for the laser too, which knows by itself when it is carried.
  HandTool* inHand_ = nullptr;
  bool askedForXRay_ = false;
};

}  // namespace clinic
