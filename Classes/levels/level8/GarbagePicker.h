// Level 8's picker: the child takes three pieces of garbage off the patient, one at a time, and drops each into the
// receiving hand.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/ReceivingHand.h"

namespace clinic {

class GarbagePicker {
 public:
  /// The panel's icon is the picker.
  GarbagePicker(Ward& ward, SkeletonAnimation& patient, ReceivingHand& hand, Sprite& icon, Vec2 home);

  void take(Vec2 point);
  /// True when the last piece has dropped. The picker then goes home by itself.
  bool carry(Vec2 point);
  /// A piece that it holds goes back onto the patient.
  void putBack();

 private:
  struct Piece {
    Rect grip;
    Vec2 ringPlace;
    Sprite* onPatient;
    Sprite* inHand;
    HintAnimation* ring;
    bool dropped = false;
  };

  void pickIfReached();
  void drop();
  void goHome();

  Ward& ward_;
  ReceivingHand& hand_;
  Sprite& icon_;
  Vec2 home_;
  Sprite* pieceInJaws_;
  std::vector<Piece> pieces_;
  Piece* held_ = nullptr;
};

}  // namespace clinic
