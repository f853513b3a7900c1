// Level 5: Brumo is frozen in a block of ice, with old bandages, a torn coat, a damaged cap and a broken arm.
// Between tools the child may pan and zoom the scene.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level5/Bandages.h"
#include "levels/level5/IceHammer.h"
#include "levels/level5/Needle.h"
#include "levels/level5/NewCap.h"
#include "treatments/ToolPanel.h"
#include "treatments/XRay.h"
#include "widgets/ZoomController.h"

namespace clinic {

class phase5 : public TreatmentLevel {
 public:
  static Ref<Scene> scene() { return Scene::of<phase5>("level 5"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  phase5();

  /// Only a finger that is alone on the screen can take something. A second one is there to pinch.
  void onTouchesBegan(const Touches& touches) override;

 private:
  enum class Tool { Hammer = 1, XRay, Plucker, Cap, Needle };

  BrumosTool::Setting settingFor(Tool tool);
  void Start_Entry_Effect();
  void ToolPanalCreate() { progress_.slideIn(); }
  void TouchON();
  void set_allToolOpacity(int opacity);

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  bool closePopup() override { return arm_.closePlasterView() || TreatmentLevel::closePopup(); }

  void tapCapPanel(Vec2 point);
  void takeTool(Tool tool, Vec2 point);
  void hold(HandTool& tool, Vec2 point);
  void first_vocal(Tool tool);
  void lookAtPanel();
  void letGo();

  void allowZoom(bool allowed);
  /// The targets are fixed points, so a tool needs the world as it was.
  void resetZoom();

  void onBeltPlaced();
  void finish(Tool tool) { finishToolAndCheck(tool, {.burstWait = 1.5f}); }
  void treatment_open() override;

  Remarks* remarks_;
  Layer* world_;
  Sprite* background_;
  Sprite* ambulance_;
  SkeletonAnimation* patient_;
  ToolPanel panel_;
  // What they hang on the patient is drawn in this order.
  NewCap cap_;
  Bandages bandages_;
  Needle needle_;
  IceHammer hammer_;
  BrokenArm arm_;
  XRay xRay_;
  ZoomController* zoom_;
  HandTool* inHand_ = nullptr;
};

}  // namespace clinic
