// The child leads a cotton bud along the winding ear canal to the dirt, then carries it to the receiving hand.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/EarView.h"
#include "treatments/ReceivingHand.h"

namespace clinic {

class EarCanal : public EarView {
 public:
  struct Values {
    /// The hand that traces the canal goes when the bud is touched. Otherwise it goes when the bud moves.
    bool pathHandGoesAtTouch = false;
    float receivingHandSeconds;
    float dirtFadeSeconds;
    /// From the cleaning until a hand points at the dirty bud.
    float budHandDelay = 0;
    /// The dirty bud stays put until the dirt has faded.
    bool budWaitsForFade = false;
    /// How long a dirty bud that is let go takes to its resting place.
    float restSeconds = 0;
    /// The ring on the receiving hand.
    Vec2 ringPlace;
    float ringDelay = 0;
    int ringZ;
  };

  struct Hooks {
    /// Optional. It gets the place of the dirt.
    std::function<void(Vec2)> cleaned;
    std::function<void()> delivered;
  };

  EarCanal(Ward& ward, ReceivingHand& hand, const Values& values, Hooks hooks);

  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded();

 private:
  enum class Bud { Clean, Dirty, Delivered };

  void reset() override;
  bool isBudInCanal() const;
  bool waitsForFade() const { return values_.budWaitsForFade && dirt_->isRunningActions(); }
  void lead(Vec2 point);
  void clean();
  void carry(Vec2 point);
  void deliver();
  void showBudHand(float wait);
  void hideBudHand();

  ReceivingHand& hand_;
  Values values_;
  Hooks hooks_;
  Sprite* dirt_;
  Sprite* bud_;
  Sprite* budInHand_;
  Sprite* pathHand_;
  Sprite* budHand_;
  HintAnimation* ring_;
  std::vector<Sprite*> segments_;
  Bud budState_ = Bud::Clean;
  bool budHeld_ = false;
};

}  // namespace clinic
