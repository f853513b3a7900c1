// What level 6's own tools are given to work with.
#pragma once

#include "helpers/SkeletonSprite.h"
#include "treatments/HandTool.h"
#include "treatments/Praise.h"
#include "treatments/Ward.h"

namespace clinic {

/// Hangs a picture on the girl by the point a tenth of the way up its middle.
inline SkeletonSprite* pinOn(SkeletonAnimation& girl, const char* picture, const char* bone, Vec2 offset, int z) {
  SkeletonSprite* sprite = SkeletonSprite::create(picture, girl, z)->AttachBone(bone, offset);
  sprite->setAnchor({0.5f, 0.1f});
  return sprite;
}

/// In which order the things that she wears are drawn.
enum WornZ { kFeverZ = 1, kCapZ, kThornZ, kSweatZ };

class GirlsTool : public HandTool {
 public:
  struct Setting {
    Ward& ward;
    SkeletonAnimation& girl;
    Praise& praise;
    Sprite& icon;
    std::function<void()> onDone;
  };

 protected:
  explicit GirlsTool(const Setting& setting)
      : ward_(setting.ward), icon_(setting.icon), onDone_(setting.onDone), praise_(setting.praise) {}

  /// For a tool that leaves its icon only when the finger moves.
  void carry(Sprite& tool, Vec2 place) const {
    icon_.hide();
    lift(tool, place);
  }
  /// After `wait` the tool flies back to its icon, which shows again when it arrives.
  void flyHome(Sprite& tool, float wait = 0) const {
    tool.run(later(wait, moveAndPark(0.5f, icon_.position())));
    icon_.stopActions();
    icon_.run(later(wait + 0.5f, appear()));
  }

  Ward& ward_;
  Sprite& icon_;
  std::function<void()> onDone_;
  Praise& praise_;
};

}  // namespace clinic
