// The tube of ointment and the wounds that it heals. The world zooms in while the tube is carried, so the wounds'
// targets and rings are in zoomed coordinates.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/Rubbing.h"
#include "treatments/ToolPanel.h"
#include "treatments/Ward.h"

namespace clinic {

class Ointment {
 public:
  struct WoundValues {
    std::string picture;
    std::string cream;
    std::string bone;
    Vec2 offset;
    /// Where it is not the wound's.
    std::optional<Vec2> creamOffset;
    Rect target;
    Vec2 ring;
  };

  struct Values {
    ToolNumber tool = 2;
    std::vector<WoundValues> wounds;
    int tubeZ = 1000;
    int ringZ = 1000;
    float ringDelay = 0.5f;
    /// Otherwise a wound that is no longer seen gets no ring, even if it still wants its ointment.
    bool ringsHealedWounds = false;
    /// A wound sparkles once more at the stroke after its last, even if that was the end of the treatment.
    bool rubsWhenDone = true;
    /// The wounds share one rubbing sound, and with it the gap between two playings.
    bool oneSound = false;
  };

  /// `onHealed` is called once, when the last wound has gone. The tube then goes home by itself.
  Ointment(Ward& ward, ToolPanel& panel, Node& world, SkeletonAnimation& patient, Values values,
           std::function<void()> onHealed);

  bool isCarried() const { return carried_; }
  void take();
  /// These two do nothing unless the tube is carried. The wounds keep their progress.
  void drag(Vec2 touch);
  void putBack();

  /// The wound is no longer seen, but its place still wants its ointment.
  void hideFirstWound() { wounds_.front().sore->setOpacity(0); }

 private:
  struct Wound {
    Rect target;
    Vec2 ringPlace;
    Sprite* sore;
    Sprite* cream;
    HintAnimation* ring;
    RubbingSound* sound;
    RubCounter rubs{{.start = 0, .step = 20, .doneAt = 240}};
  };

  void rub(Wound& wound);

  Ward& ward_;
  ToolPanel& panel_;
  Node& world_;
  Values values_;
  std::function<void()> onHealed_;
  std::vector<Wound> wounds_;
  Sprite* tube_;
  bool carried_ = false;
  bool healed_ = false;
};

}  // namespace clinic
