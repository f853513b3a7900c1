// Brumo in the clinic, with dirty teeth, a tangled beard, a soiled coat, a broken key and a great thirst.
#pragma once

#include "helpers/HintAnimation.h"
#include "helpers/SkeletonSprite.h"
#include "levels/TreatmentLevel.h"
#include "treatments/Expressions.h"
#include "treatments/Praise.h"
#include "treatments/Rubbing.h"
#include "treatments/ToolPanel.h"

namespace clinic {

// Forward declarations are enough here because the class holds only pointers to these two; code
// that calls their members has to include their headers.
class JuiceMixer;
class KeyPuzzle;

class Level_1 : public TreatmentLevel {
 public:
  static Ref<Scene> scene() { return Scene::of<Level_1>("level 1"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level_1();

 private:
  // The values start at 1, so Juice is 4 and matches the fourth icon, whose changing meaning Drink
  // tracks.
  enum class Tool { Brush = 1, Torch, Comb, Juice, Dress };
  /// What the fourth icon stands for.
  enum class Drink { Wanted, BeingServed, Served, Drunk };

  void addPatient();
  SkeletonSprite* wear(const std::string& picture, const std::string& bone, Vec2 offset, float offsetScale = 0);
  void addTools();
  void addPopups();
  void ToolPanalCreate();

  void touchBegan(Vec2 touch) override;
  void touchMoved(Vec2 touch) override;
  void touchEnded(Vec2 touch) override;
  bool closePopup() override;
  /// Also the completion check, since every tool's end turns touch back on.
  void start_touch() override;

  void turnToPanel();
  void take(Tool tool, Vec2 place);
  void putBack(Tool tool);
  void sendHome(Tool tool, float seconds);
  void finishUsing(Tool tool, float touchBlock, float rewardWait = 0);
  void resumeExpressions();
  void zoomIn(Vec2 anchor, float seconds);
  // Brings the world back to scale 1 over half a second once the wait has passed, so zoomOut(1) is
  // finished 1.5 seconds after the call.
  void zoomOut(float wait = 0) { world_->run(later(wait, scaleTo(0.5f, 1))); }

  void takeBrush(Vec2 touch);
  void dragBrush(Vec2 touch);
  void finishBrush();
  void putBackBrush();
  void endBrushing();

  void takeTorch(Vec2 touch);
  void dragTorch(Vec2 touch);
  void putBackTorch();
  void handOverKey();

  void takeComb(Vec2 touch);
  void dragComb(Vec2 touch);
  void putBackComb();

  void openMixer();
  void serveJuice();
  void takeMug(Vec2 touch);
  void dragMug(Vec2 touch);
  void putBackMug();

  void takeDress(Vec2 touch);
  void dragDress(Vec2 touch);
  void putBackDress();

  // Dereferences without a check, and carried_ starts out full of null pointers, so a tool's
  // sprite must be stored before it is asked for here.
  Sprite& carried(ToolNumber tool) const { return *carried_[tool.index]; }

  // Pointers without an initialiser in this list, such as world_ and brushSound_, hold no usable
  // value until the constructor sets them.
  Layer* world_;
  HintAnimation* hint_;
  Praise* praise_;
  ToolPanel tools_;
  SkeletonAnimation* brumo_ = nullptr;
  Expressions* expressions_ = nullptr;
  PerTool<Sprite*> carried_{};
  std::optional<Tool> inHand_;

  Sprite* foam_ = nullptr;
  Sprite* bubbles_ = nullptr;
  RubbingSound* brushSound_;
  // Climbs from 0 to 255 by 5, which takes 51 steps.
  RubCounter brushing_{{.start = 0, .step = 5, .doneAt = 255}};
  bool mouthIsOpen_ = false;

  Sprite* brokenKey_ = nullptr;
  Sprite* mendedKey_ = nullptr;
  Sprite* keyInHand_ = nullptr;
  KeyPuzzle* keyPuzzle_ = nullptr;

  Sprite* tangle_ = nullptr;
  RubbingSound* combSound_;
  // Runs the opposite way to brushing_: 255 down to 5 takes 50 steps, so the end value is 5 and
  // not 0.
  RubCounter combing_{{.start = 255, .step = -5, .doneAt = 5}};

  JuiceMixer* mixer_ = nullptr;
  Drink drink_ = Drink::Wanted;
  std::array<Sprite*, 2> iconToppings_{};

  std::array<Sprite*, 3> coatDirt_{};
};

}  // namespace clinic
