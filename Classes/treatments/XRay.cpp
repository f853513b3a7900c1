/*
 * Runs an X-ray machine as a hand tool over a level. Taking it draws one snapshot of the scenery
 * with the bones on top; each drag then moves the machine and shows the part of that snapshot
 * under the window. The drag ends the search itself by returning false once the probe meets the
 * arm's ring, and putBack covers the case where the tool is let go. Both ways out go through
 * switchOff, which undoes the hum and the ring that take started.
 */
#include "treatments/XRay.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, 110};
constexpr Vec2 kHome{100, 600};
constexpr Vec2 kOverArm{312, 330};
/// Its edge hides behind the machine's frame.
constexpr float kWindowScale = 0.9f;
constexpr float kFindingSeconds = 1.1f;

/// Draws a node as it lies on the level, also when it hangs on something that has moved, such as a bone.
class AsOnLevel : public Node {
 public:
  AsOnLevel(Node& shown, const Node& level) : shown_(shown), level_(level) {}

  void visit(Renderer& renderer, const Affine& /*parentToWorld*/) override {
    // Takes the node's parent into the level's own space and ignores the transform passed in. A
    // level that can't be inverted, or a node without a parent, draws nothing.
    const std::optional<Affine> fromWorld = level_.toWorldTransform().inverse();
    if (shown_.parent() && fromWorld) shown_.visit(renderer, *fromWorld * shown_.parent()->toWorldTransform());
  }

 private:
  Node& shown_;
  const Node& level_;
};

}  // namespace

// The scenery is kept as raw pointers and walked at each take, so those nodes must outlive the
// tool.
XRay::XRay(Ward& ward, Sprite& icon, BrokenArm& arm, const Values& values, std::vector<Node*> scenery)
    : ward_(ward),
      icon_(icon),
      arm_(arm),
      values_(values),
      scenery_(std::move(scenery)),
      bones_(ward.add<Sprite>({.at = values.bonesPlace, .scale = values.bonesScale, .visible = false})),
      window_(ward.add<Sprite>({.at = kParked, .z = 40})),
      machine_(ward.addSprite("ph5_x-ray-machin.png", {.z = 50, .scale = 0})),
      probe_(ward.addSprite("Hidden_fire.png", {.scale = 8, .visible = false})) {}

void XRay::take(Vec2 touch) {
  arm_.ring().show();
  hum_ = audio().playEffect("x-ray.mp3", true);
  // Paused at once, so the hum is heard from the first drag on.
  audio().pauseEffect(hum_);
  icon_.setScale(0);
  lift(*machine_, touch + kGrip);
  settle(*window_, kWindowScale);
  ClearTexture();
}

void XRay::ClearTexture() {
  bones_->setPicture(arm_.isMended() ? values_.mendedBones : values_.brokenBones);
  // The bones stay hidden on the level and are shown just while the snapshot is drawn.
  bones_->show();
  if (!snapshot_) snapshot_ = make<RenderTexture>(My_ScreenSize);
  snapshot_->begin(kBlack);
  for (Node* node : scenery_) {
    AsOnLevel onLevel(*node, ward_);
    snapshot_->draw(onLevel);
  }
  snapshot_->draw(*bones_);
  snapshot_->end();
  bones_->hide();
}

bool XRay::drag(Vec2 touch) {
  audio().resumeEffect(hum_);
  // The window has to move before its picture is chosen, since that is cut out around its
  // position.
  for (Sprite* part : {machine_, probe_, window_}) part->setPosition(touch + kGrip);
  showWhatIsUnderWindow();
  if (!arm_.ring().box().intersects(probe_->box())) return true;

  findArm();
  return false;
}

void XRay::showWhatIsUnderWindow() {
  window_->setTexture(snapshot_, Rect::around(window_->position(), machine_->size()));
}

void XRay::findArm() {
  ward_.after(values_.beltDelay, [this] { arm_.plat_inMeth(); });
  ward_.blockTouch(kFindingSeconds);
  switchOff();
  playEffect("x-ray finding.mp3");

  machine_->run(
      sequence(moveTo(0.2f, kOverArm), scaleThrough(0.1f, {0.9f, 1, 0.9f, 1}), delay(0.2f), shrinkInto(kHome)));
  // The tween lasts as long as the move, 0.2 s, and picks the picture anew on the way; otherwise
  // the window would carry along the part from where the drag ended.
  window_->run(sequence(spawn(moveTo(0.2f, kOverArm), tween(0.2f, [this](float) { showWhatIsUnderWindow(); })),
                        scaleThrough(0.1f, {0.8f, kWindowScale, 0.8f, kWindowScale}), delay(0.2f), park()));
  ward_.showSettingPanal();
  restoreIcon(icon_, kFindingSeconds);
}

void XRay::putBack() {
  switchOff();
  window_->run(moveTo(0.1f, kParked));
  machine_->run(shrinkInto(kHome));
  restoreIcon(icon_);
}

void XRay::switchOff() {
  audio().stopEffect(hum_);
  arm_.ring().hide();
}

}  // namespace clinic
