// The spoon that the potion popup fills, and that the child then carries to the patient's mouth.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/Ward.h"

namespace clinic {

class MedicineSpoon {
 public:
  struct Values {
    int z;
    /// The ring shows at its origin.
    Rect mouth;
    /// Where the spoon is while the patient swallows.
    Vec2 feedingPlace;
    /// Where a filled spoon goes when it is let go.
    Vec2 restingPlace;
  };

  MedicineSpoon(Ward& ward, const Values& values);

  bool isEmpty() const { return state_ == State::Empty; }
  bool isHeld() const { return state_ == State::Held; }
  bool holds(Vec2 point) const { return spoon_->box().contains(point); }

  /// The spoon appears on the medicine's icon, which from now on shows the bottle alone.
  void fillOn(Sprite& icon);
  /// Nothing unless it is filled and at rest.
  void take();
  /// True when the medicine has been given.
  bool carry(Vec2 point);
  void putBack();

 private:
  enum class State { Empty, Filled, Held, Given };

  Values values_;
  Sprite* spoon_;
  Sprite* medicine_;
  HintAnimation* ring_;
  State state_ = State::Empty;
};

}  // namespace clinic
