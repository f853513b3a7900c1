// Level 8: a boy who has had a tumble. His ear is cleaned and put together again, his grazes get ointment, garbage is
// picked off him, and he gets medicine.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level8/GarbagePicker.h"
#include "popups/Level_2_Potion_Popup.h"
#include "treatments/EarCanal.h"
#include "treatments/Expressions.h"
#include "treatments/MedicineSpoon.h"
#include "treatments/Ointment.h"
#include "treatments/PartsPuzzle.h"

namespace clinic {

class Level_8 : public TreatmentLevel, private Level_2_Potion_Popup::Opener {
 public:
  static Ref<Scene> scene() { return Scene::of<Level_8>("level 8"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level_8();

 private:
  enum class Tool { Bud = 1, Ointment, EarLamp, Picker, Medicine };
  /// What the back key closes next. Finishing a treatment does not clear it.
  enum class Popup { None, EarView, Potion };

  SkeletonAnimation& addPatient();
  Sprite& addEarDirt();
  void ToolPanalCreate();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 /*point*/) override { letGo(); }
  void letGo();

  void take(Tool tool, Vec2 point);
  void finish(Tool tool);
  void carryPicker(Vec2 point);

  bool isViewOpen() const { return canal_.isOpen() || puzzle_.isOpen(); }
  void carryToEar(Tool tool, Vec2 place, EarView& view);
  void returnEarTool(Tool tool);
  void onBudDelivered();
  void onPuzzleSolved();
  void closeView();

  void openPotion();
  void onPotionHidden() override { showSettingPanal(); }
  void onPotionDone() override { spoon_.fillOn(panel_.icon(Tool::Medicine)); }
  void giveMedicine(Vec2 point);

  void Check_In_App1();
  void treatment_open() override;
  bool closePopup() override;

  Layer& world_;
  SkeletonAnimation& patient_;
  Sprite& earDirt_;
  Expressions& expressions_;
  HintAnimation& earRing_;
  ToolPanel panel_;
  ReceivingHand& hand_;
  EarCanal canal_;
  PartsPuzzle puzzle_;
  Ointment ointment_;
  GarbagePicker picker_;
  MedicineSpoon spoon_;
  Weak<Level_2_Potion_Popup> potion2;
  /// The popup's largest pictures, until the popup opens.
  std::vector<Ref<Texture>> potionPictures_ = Level_2_Potion_Popup::prepare();

  std::optional<Tool> tool_;
  Popup popup_ = Popup::None;
};

}  // namespace clinic
