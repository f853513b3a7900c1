/*
 * Sews the tears with one needle: drag begins each tear whose ring the needle touches, and from
 * there timed actions do the sewing while touch is off. begun_ and mended_ count tears over all
 * turns with the needle and differ only while sewing is under way. The last tear to finish gives
 * touch back and sends the needle home, and the tool is done once mended_ reaches the number of
 * tears.
 */
#include "levels/level5/Needle.h"

namespace clinic {

struct Needle::Seam {
  /// The tear's four pictures, from open to closed.
  std::vector<std::string> pictures;
  Vec2 offset;
  Vec2 ring;
  /// In the picture's own coordinates.
  std::vector<Vec2> stitches;
  Vec2 needleStart;
  // Each seam has one hop fewer than it has stitches; the timing in niddleAction counts on that.
  std::vector<Vec2> needleHops;
  // The tear has to close just as the sewing ends: the first takes 0.1 + 3 * 0.7 = 2.2 seconds,
  // the same as 0.2 + 5 hops of 0.4.
  float closingDelay;
  float secondsPerPicture;
  Vec2 sparkle;

  static const Seam kAll[3];
};

const Needle::Seam Needle::Seam::kAll[3] = {
    {.pictures = numbered("ph5_cloth_1_{}.png", 1, 4),
     .offset{110, 60},
     .ring{584, 348},
     .stitches{{15, 180}, {16, 160}, {24, 140}, {27, 120}, {29, 100}, {30, 80}},
     .needleStart{610, 415},
     .needleHops{{1, -20}, {3, -20}, {6, -20}, {8, -20}, {10, -20}},
     .closingDelay = 0.1f,
     .secondsPerPicture = 0.7f,
     .sparkle{580, 335}},
    {.pictures = numbered("ph5_cloth_2_{}.png", 1, 4),
     .offset{-90, 65},
     .ring{375, 344},
     .stitches{{17, 110}, {14, 100}, {10, 90}, {8, 80}, {5, 70}},
     .needleStart{427, 390},
     .needleHops{{1, -10}, {-3, -10}, {-6, -10}, {-8, -10}},
     .closingDelay = 0.3f,
     .secondsPerPicture = 0.5f,
     .sparkle{375, 350}},
    {.pictures = numbered("ph5_cloth_3_{}.png", 1, 4),
     .offset{-135, -15},
     .ring{336, 272},
     .stitches{{15, 145}, {16, 130}, {17, 115}, {18, 100}, {19, 85}, {19, 70}},
     .needleStart{376, 320},
     .needleHops{{1, -15}, {3, -15}, {4, -15}, {0, -15}, {0, -15}},
     .closingDelay = 0.1f,
     .secondsPerPicture = 0.7f,
     .sparkle{332, 260}},
};

namespace {

// Used for the pick-up alone; at the first drag kGrip takes over and puts the needle 40 higher.
constexpr Vec2 kFirstGrip{-50, 60};
constexpr Vec2 kGrip{-50, 100};
constexpr Vec2 kHome{104, 217};
constexpr float kStitchSeconds = 0.4f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

Needle::Needle(const Setting& setting)
    : BrumosTool(setting), needle_(ward_.addSprite("ph5_use_niddle.png", {.scale = 0})) {
  for (const Seam& seam : Seam::kAll) {
    Sprite* cloth = SkeletonSprite::create(seam.pictures.front(), setting.patient)->AttachBone("bone14", seam.offset);
    for (const Vec2 stitch : seam.stitches) cloth->addSprite("ph5_rise.png", {.at = stitch, .opacity = 0});
    tears_.push_back({seam, cloth, addTargetRing(ward_, seam.ring)});
  }
}

void Needle::take(Vec2 touch) {
  lift(*needle_, touch + kFirstGrip);
  for (const Tear& tear : tears_) tear.ring->show();
}

bool Needle::drag(Vec2 touch) {
  needle_->setPosition(touch + kGrip);
  // The loop goes on after a hit, so a needle that touches two rings begins both tears in one
  // call.
  for (const Tear& tear : tears_) {
    if (tear.ring->box().intersects(needle_->box())) niddleAction(tear);
  }
  return begun_ == mended_;
}

void Needle::putBack() {
  for (const Tear& tear : tears_) tear.ring->hide();
  shrinkHome(*needle_, kHome);
}

void Needle::niddleAction(const Tear& tear) {
  const Seam& seam = tear.seam;
  ++begun_;
  retire(*tear.ring);
  ward_.setTouchEnabled(false);
  ward_.showSettingPanal();

  std::vector<Action> path{moveTo(0.2f, seam.needleStart)};
  for (const Vec2 hop : seam.needleHops) path.push_back(jumpBy(kStitchSeconds, hop, 10, 1));
  // With two tears begun at once, the needle drops the first path and follows the second.
  needle_->stopActions();
  needle_->run(sequence(std::move(path)));

  // With five hops this is 2.2 seconds: the sixth stitch starts to show at 2.1 and is full just
  // when all of them begin to fade.
  const float sewn = 0.2f + kStitchSeconds * static_cast<float>(seam.needleHops.size());
  float stitchTime = 0.1f;
  // Every child of the cloth is taken for a stitch, so any other picture added to it would show
  // and fade in turn as well.
  for (const Ref<Node>& stitch : tear.cloth->children()) {
    stitch->run(later(stitchTime, fadeTo(0.1f, 255)));
    stitch->run(later(sewn, fadeTo(kFadeSeconds, 0)));
    ward_.playLater(stitchTime, "stitches.mp3", kStitchSeconds);
    stitchTime += kStitchSeconds;
  }
  tear.cloth->run(later(seam.closingDelay,
                        animate(seam.secondsPerPicture, {seam.pictures.begin() + 1, seam.pictures.end()}),
                        fadeTo(kFadeSeconds, 0)));
  cheer(seam.sparkle, 2.5f);
  ward_.after(sewn + kFadeSeconds, [this] { niddle_Com(); });
}

void Needle::niddle_Com() {
  // Of two tears stitched at once, the slower one sends the needle home.
  if (++mended_ < begun_) return;
  ward_.start_touch();
  putBack();
  if (mended_ == tears_.size()) onDone_();
}

}  // namespace clinic
