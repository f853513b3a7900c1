// The popup in which level 7's eye drops are made: pour the recipe's three bottles into the bowl, dip the ladle, and
// fill the dropper bottle. It removes itself, and reports through `game.thumbScale` (closed) and `game.tooldone`
// (made).
#pragma once

#include "helpers/Draws.h"
#include "helpers/HintAnimation.h"
#include "helpers/ParticleSetup.h"

namespace clinic {

class Perfume_making : public Layer {
 public:
  Perfume_making();
  /// Starts decoding its largest pictures, which would make its first frame long: a level that may open it holds on
  /// to these until it does.
  static std::vector<Ref<Texture>> prepare();

  /// Closes it without drops, at any stage.
  void func_close_2();

 private:
  static constexpr int kBottleCount = 8;
  static constexpr std::size_t kRecipeLength = 3;

  enum class LadleStage { OutOfReach, Dipping, Carrying };

  /// A place in the recipe. Bottles are numbered from 1.
  struct Slot {
    int bottle = 0;
    Sprite* picture = nullptr;
    bool poured = false;
  };

  void addBowlAndLadle();
  void addShelf();
  void addRecipe();
  void Title_Sound();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;

  void Bottle_Action(int bottle);
  void dragBottle(Vec2 finger);
  void pour(Slot& slot);
  void sendBottleBack();
  void Bottle_Action_Done();
  void Bottle_Enable();
  void Bottle_Disable();
  void pointAtNextBottle();
  /// Null if the recipe doesn't ask for that bottle, or no longer does.
  Slot* slotWaitingFor(int bottle);
  bool isAllPoured() const;

  void Drop_Action(const Slot& slot);
  void drip(Color colour, Vec2 from, float toY, float fallSeconds);
  void func_Magic1();
  void func_Magic2();

  void Mix_the_perfume();
  void holdLadleAt(Vec2 handle);
  void dipLadle(Vec2 finger);
  void change_spoon_tag();
  void carryLadle(Vec2 finger);
  void Drop_Action2();
  void Reset_Hint();
  void Reset_Hint2();

  void Perfume_Making_Done();
  void func_Close();

  void playLater(float wait, const std::string& file, float length);

  Draws draws_{kBottleCount, kRecipeLength};
  std::array<Slot, kRecipeLength> recipe_;
  std::optional<int> bottleInHand_;
  LadleStage ladleStage_ = LadleStage::OutOfReach;

  ParticleSetup* perf_paritcal;
  HintAnimation* bottleHint_;
  Sprite* ladleHint_;
  Menu* shelf_;
  Sprite* carriedBottle_;
  std::array<Sprite*, 3> drops_;
  Sprite* water_;
  Sprite* mixture_;
  Sprite* bowlGlass_;
  Sprite* bowlRim_;
  Sprite* whirl_;
  Sprite* rainbow_;
  Sprite* stirringTarget_;
  Sprite* ladle_;
  Sprite* ladleful_;
  Sprite* dropperBottle_;
  Sprite* pipette_;
};

}  // namespace clinic
