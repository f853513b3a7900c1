// The tissue and the runny nose that it wipes. The used tissue goes into the dustbin, and ten seconds later the nose
// runs again.
#pragma once

#include "helpers/HintAnimation.h"
#include "helpers/SkeletonSprite.h"
#include "treatments/Dustbin.h"
#include "treatments/Rubbing.h"
#include "treatments/ToolPanel.h"
#include "treatments/Ward.h"

namespace clinic {

class Tissue {
 public:
  struct Values {
    ToolNumber tool = 3;
    std::string bone;
    Vec2 snotOffset;
    Scale snotScaleOffset = 0;
    Rect target;
    Vec2 ring;
    int ringZ = 1000;
    float ringDelay = 0.5f;
  };

  /// Each is called at every wiping, not only the first. The second may be empty.
  struct Hooks {
    std::function<void()> onWiped;
    std::function<void()> onThrownAway;
  };

  Tissue(Ward& ward, ToolPanel& panel, SkeletonAnimation& patient, Values values, Hooks hooks);

  bool isCarried() const { return carried_; }
  void take();
  /// These two do nothing unless the tissue is carried. The nose keeps its progress.
  void drag(Vec2 touch);
  void putBack();

 private:
  void throwAway();
  void complet_level();
  void show_liquid();

  Ward& ward_;
  ToolPanel& panel_;
  Values values_;
  Hooks hooks_;
  SkeletonSprite* snot_;
  HintAnimation* ring_;
  RubbingSound* sound_;
  Sprite* tissue_;
  Dustbin dustbin_;
  RubCounter wipes_{{.start = 255, .step = -5, .doneAt = 5}};
  bool carried_ = false;
};

}  // namespace clinic
