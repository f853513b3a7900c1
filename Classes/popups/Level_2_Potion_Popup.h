// The medicine kitchen of levels 2, 4 and 8: three ingredients of a random recipe go into a jar, are stirred, and
// are poured into a bottle. It removes itself when it closes, so hold it by a weak handle.
#pragma once

#include "helpers/HintAnimation.h"
#include "helpers/ParticleSetup.h"
#include "popups/PotionVessels.h"

namespace clinic {

class Level_2_Potion_Popup : public Layer {
 public:
  /// The level that shows the popup. It sets `game.isPopupTouch` and ignores touches until the popup clears it.
  class Opener {
   public:
    /// The popup is going, with or without medicine.
    virtual void onPotionHidden() = 0;
    /// The medicine is made. It follows onPotionHidden in the same frame.
    virtual void onPotionDone() = 0;

   protected:
    ~Opener() = default;
  };

  /// It starts at scale 0.
  explicit Level_2_Potion_Popup(Opener& opener);
  /// Starts decoding its largest pictures, which would make its first frame long: a level that may open it holds on
  /// to these until it does.
  static std::vector<Ref<Texture>> prepare();

  void ShowPopup();
  /// Shrinks away and removes itself, telling the opener nothing. What was still to come is called off.
  void dismiss();

 private:
  struct Kind;
  struct Ingredient {
    const Kind* kind;
    Sprite* sprite;
    /// Its picture on the recipe board, while the recipe still asks for it.
    Sprite* wanted = nullptr;
  };

  void CreateRandomTools();
  bool IsMedicineDone() const;

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;

  void takeIngredient(Ingredient& ingredient, Vec2 point);
  void dragIngredient(Vec2 point);
  void SetMedicineDone(Ingredient& ingredient);
  void ShowParticle(const Kind& kind);
  void DisableTools();
  void takeStick();
  void stir();
  void putBack();
  void closeByButton();

  void TouchOn() { setTouchEnabled(true); }
  void HidePopup();
  void SetPopupDone();

  enum class Stick { Resting, Carried, Used };

  Opener& opener_;
  Sprite* closeButton_;
  PotionVessels vessels_;
  std::vector<Ingredient> shelf_;
  Ingredient* carried_ = nullptr;
  Sprite* stick_ = nullptr;
  Stick stickState_ = Stick::Resting;
  HintAnimation* hint_ = nullptr;
  ParticleSetup* bursts_ = nullptr;
};

}  // namespace clinic
