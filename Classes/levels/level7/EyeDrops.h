// The bottle of drops that the perfume maker has filled, and its pipette, which puts a drop into each eye.
#pragma once

#include "treatments/Ward.h"

namespace clinic {

class EyeDrops {
 public:
  /// `onTreated` is called once, when the second eye has had its drop.
  EyeDrops(Ward& ward, std::function<void()> onTreated);

  void setOut();
  /// The drops must be made again. An eye that has been treated stays so.
  void putAway(float seconds = 0);

  /// Takes the pipette if the touch is on the bottle.
  bool takeIfTouched(Vec2 touch);
  /// These two do nothing unless the pipette is carried.
  void drag(Vec2 touch);
  void putBack();

 private:
  enum class State { Away, InBottle, Carried };
  struct Eye {
    Sprite* ring;
    Vec2 pipettePlace;
    Vec2 dropPlace;
    bool treated = false;
  };

  void holdOver(Eye& eye);
  void funEyeDrop(Vec2 dropPlace);
  void finish();
  void showPipette(bool inHand);

  Ward& ward_;
  std::function<void()> onTreated_;
  Sprite* bottle_;
  Sprite* pipetteInBottle_;
  Sprite* pipette_;
  Sprite* liquid_;
  Sprite* drop_;
  std::array<Eye, 2> eyes_;
  State state_ = State::Away;
};

}  // namespace clinic
