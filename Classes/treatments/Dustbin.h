// The bin that hops in at the right edge, swallows a used tissue and leaves again.
#pragma once

#include "app/Game.h"

namespace clinic {

class Dustbin {
 public:
  explicit Dustbin(Node& level);

  void Action_level3_dustbin(Vec2 tissuePlace);

 private:
  Sprite* bin_;
  Sprite* lid_;
  Sprite* usedTissue_;
};

}  // namespace clinic
