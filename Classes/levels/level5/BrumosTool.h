// What level 5's own tools are given to work with.
#pragma once

#include "helpers/SkeletonSprite.h"
#include "levels/level5/Remarks.h"
#include "treatments/HandTool.h"
#include "treatments/Ward.h"

namespace clinic {

class BrumosTool : public HandTool {
 public:
  struct Setting {
    Ward& ward;
    SkeletonAnimation& patient;
    Remarks& remarks;
    Sprite& icon;
    std::function<void()> onDone;
  };

 protected:
  explicit BrumosTool(const Setting& setting)
      : ward_(setting.ward), remarks_(setting.remarks), icon_(setting.icon), onDone_(setting.onDone) {}

  /// A sparkle, and a word of praise just after it.
  void cheer(Vec2 place, float wait) const {
    ward_.burst(place, wait);
    remarks_.praiseAfter(wait + 0.1f);
  }
  void shrinkHome(Sprite& tool, Vec2 home) const {
    tool.run(shrinkInto(home));
    restoreIcon(icon_);
  }

  Ward& ward_;
  Remarks& remarks_;
  Sprite& icon_;
  std::function<void()> onDone_;
};

}  // namespace clinic
