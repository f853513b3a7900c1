// The child drags the four parts of an ear from a tray onto their shadows.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/EarView.h"

namespace clinic {

class PartsPuzzle : public EarView {
 public:
  struct Values {
    int z;
    /// With it, a ring shows where the part in hand belongs.
    std::optional<int> ringZ;
    Exit whenSolved;
  };

  struct Hooks {
    /// It gets the centre of the part's picture.
    std::function<void(Vec2)> placed;
    std::function<void()> solved;
  };

  PartsPuzzle(Ward& ward, const Values& values, Hooks hooks);

  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded();

 private:
  struct Part {
    Vec2 home;
    Vec2 ringPlace;
    Sprite* shadow = nullptr;
    Sprite* picture = nullptr;
    Sprite* thumb = nullptr;
    bool placed = false;
  };

  void reset() override;
  Part* partAt(Vec2 point);
  void snapIn(Part& part);
  void finishIfSolved();
  void hideRing();

  Exit whenSolved_;
  Hooks hooks_;
  HintAnimation* ring_;
  std::array<Part, 4> parts_;
  Part* held_ = nullptr;
};

}  // namespace clinic
