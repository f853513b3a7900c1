// Kevi lies in bed with a fever. The child tucks him in, cleans his tongue, takes his blood pressure, chases the
// germs out of his mouth, wipes his sweat away, and mixes and gives him his medicine.
#pragma once

#include "levels/TreatmentLevel.h"
#include "levels/level2/Kevi.h"
#include "levels/level2/TongueCleanerLayer.h"
#include "popups/Level_2_Potion_Popup.h"
#include "treatments/BloodPressureMachine.h"
#include "treatments/GermsCleaningLayer.h"
#include "treatments/Rubbing.h"
#include "treatments/ToolPanel.h"

namespace clinic {

class Level_2 : public TreatmentLevel, private Level_2_Potion_Popup::Opener {
 public:
  enum class Tool { TongueCleaner = 1, BloodPressure, GermRemover, Towel, Spoon };

  static Ref<Scene> scene() { return Scene::of<Level_2>("level 2"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level_2();

 private:
  void addTools();
  void addCloseUps();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;
  bool closePopup() override;
  void start_touch() override;

  bool pullBlanket(Vec2 point);
  bool allToolsAreHome() const;
  void take(Tool tool, Vec2 point);
  /// The tool has arrived, and no longer follows the finger.
  void setDown();
  void ToolMoveToPosition(Tool tool, float wait);
  void finish(Tool tool, float burstWait = 0);

  void applyTongueCleaner();
  void strapOnMachine();
  void pump(Vec2 point);
  void applyGermRemover();
  void wipe(Vec2 point);
  void openPotionPopup();
  void onPotionHidden() override { showSettingPanal(); }
  void onPotionDone() override;
  void giveMedicine();

  void CheckAllToolDone();
  void OpenToolProgressPopup() { progress_.open(); }
  void CloseToolProgressPopup() { progress_.close({.stopsEffects = true}); }

  Sprite& carried(ToolNumber tool) const { return *carriedTools_[tool.index]; }

  ToolPanel panel_;
  Kevi* kevi_ = nullptr;
  Sprite* blanket_ = nullptr;
  HintAnimation* hint_ = nullptr;
  PerTool<Sprite*> carriedTools_{};
  BloodPressureMachine* machine_ = nullptr;
  Sprite* medicine_ = nullptr;
  RubbingSound* towelSound_ = nullptr;
  TongueCleanerLayer* tongue_ = nullptr;
  GermsCleaningLayer* germs_ = nullptr;
  Weak<Level_2_Potion_Popup> potion_;
  /// The popup's largest pictures, until the popup opens.
  std::vector<Ref<Texture>> potionPictures_ = Level_2_Potion_Popup::prepare();

  std::optional<Tool> inHand_;
  PerTool<bool> introduced_{};
  bool tuckedIn_ = false;
  bool medicineReady_ = false;
};

}  // namespace clinic
