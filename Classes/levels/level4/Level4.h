// Level 4: a koala behind a wall. Once the wall is down, its ear is cleaned and put together again, it gets medicine,
// and its thorns are pulled. The panel's icons are themselves the tools that the finger drags.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level4/HammerAndWall.h"
#include "levels/level4/ThornPlucker.h"
#include "popups/Level_2_Potion_Popup.h"
#include "treatments/EarCanal.h"
#include "treatments/Expressions.h"
#include "treatments/MedicineSpoon.h"
#include "treatments/PartsPuzzle.h"
#include "treatments/ToolPanel.h"

namespace clinic {

class Level4 : public TreatmentLevel, private Level_2_Potion_Popup::Opener {
 public:
  static Ref<Scene> scene() { return Scene::of<Level4>("level 4"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level4();

 private:
  enum class Tool { Bud = 1, EarLamp, Hammer, Medicine, Plucker };

  SkeletonAnimation& addPatient();
  Sprite& wear(const std::string& picture, const std::string& bone, Vec2 offset);
  void entryEffect() { panel_.slideIn(); }

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 /*point*/) override { letGo(); }
  void letGo();

  bool canTake(Tool tool) const;
  void take(Tool tool);
  void carry(Tool tool, Vec2 point);
  void sendHome(Tool tool);
  void lookAtPanel();
  void resetLeftAnimation() { lookingLeft_ = false; }
  void finish(Tool tool);

  void onWallDown();
  void onThornsPulled();

  bool isViewOpen() const { return canal_.isOpen() || puzzle_.isOpen(); }
  bool reachesEar(Tool tool) const;
  void openView(EarView& view, Tool tool);
  void openCanal();
  void openPuzzle();
  void onEarCleaned(Vec2 dirt);
  void onBudDelivered();
  void onPartPlaced(Vec2 place);
  void onPuzzleSolved();
  void closeView(const EarView& view);

  void openPotion();
  void onPotionHidden() override;
  void onPotionDone() override;
  void giveMedicine(Vec2 point);
  void TongueOutAnimation() { perform(patient_, {"TongueOut_Idle"}); }

  void update();
  void closeToolPopup();
  void showToolPopup();
  bool closePopup() override;

  Vocals& vocals_;
  SkeletonAnimation& patient_;
  Sprite& earDust_;
  Expressions& expressions_;
  HintAnimation& earRing_;
  ToolPanel panel_;
  ReceivingHand& hand_;
  HammerAndWall wall_;
  EarCanal canal_;
  PartsPuzzle puzzle_;
  MedicineSpoon spoon_;
  ThornPlucker plucker_;
  Weak<Level_2_Potion_Popup> potion1;
  /// The popup's largest pictures, until the popup opens.
  std::vector<Ref<Texture>> potionPictures_ = Level_2_Potion_Popup::prepare();

  std::optional<Tool> tool_;
  bool lookingLeft_ = false;
  /// From the popup's opening until it goes, and again once it has made the medicine.
  bool potionTaken_ = false;
  /// Each view that has closed by itself still takes one press of the back key.
  std::vector<const EarView*> finishedViews_;
};

}  // namespace clinic
