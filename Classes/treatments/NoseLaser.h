// The laser machine. Carried to the nose, it opens a view of the inside, where its beam bursts four bubbles.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/Praise.h"
#include "treatments/ToolPanel.h"
#include "treatments/Ward.h"

namespace clinic {

class NoseLaser {
 public:
  struct Values {
    ToolNumber tool;
    Vec2 nose;
    /// Once the popup has been closed by hand, the nose is found here as well.
    std::optional<Vec2> secondNose;
    Vec2 ring;
    /// Said 2 s after the popup opens.
    std::string complaint;
    float complaintLength;
    /// The rings lie over the popup and under the machine, and the hand over both.
    int ringZ = 999;
    int handZ = 1010;
  };

  /// `onCleared` is called once, when the last bubble has burst and the popup has started to close.
  NoseLaser(Ward& ward, ToolPanel& panel, Praise& praise, Values values, std::function<void()> onCleared);

  bool isOpen() const { return state_ == State::Waiting || state_ == State::Aiming; }

  void take();
  /// While the popup is open every touch is its business, and this gives true.
  bool touchPopup(Vec2 touch);
  /// These two do nothing unless the machine is in hand, on its way to the nose or inside the popup.
  void drag(Vec2 touch);
  void release();
  /// By hand, before the end: all bubbles come back. False if the popup isn't open.
  bool close();

 private:
  enum class State { Resting, Carried, Waiting, Aiming };
  struct Bubble {
    enum class Fate { Whole, Hit, Burst };

    Sprite* sprite;
    HintAnimation* ring;
    Rect target;
    Fate fate = Fate::Whole;
  };

  bool reachesNose(Vec2 touch) const;
  void open();
  void grab();
  void aim(Vec2 touch);
  void play_animation(Bubble& bubble);
  void closePopup();
  void goHome();
  void hideRings();

  Ward& ward_;
  ToolPanel& panel_;
  Praise& praise_;
  Values values_;
  std::function<void()> onCleared_;
  Layer* popup_;
  Sprite* closeButton_;
  HintAnimation* noseRing_;
  HintAnimation* hand_;
  Sprite* machine_;
  Sprite* beam_;
  std::vector<Bubble> bubbles_;
  EffectId beamSound_ = 0;
  State state_ = State::Resting;
  bool closedByHand_ = false;
  bool cleared_ = false;
};

}  // namespace clinic
