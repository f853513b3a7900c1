/*
 * Takes the belt from the side panel to the patient's arm. Dropping is not needed: the drag that
 * first touches the ring calls `placeBelt`, which opens the plaster view, and that view hands its
 * picture back through `plasterDecorated`. From `placeBelt` on, `mended_` stops the belt from
 * being offered again.
 */
#include "treatments/BrokenArm.h"

namespace clinic {
namespace {

constexpr float kPanelHeight = 260;
constexpr float kScaleOnTray = 0.7f;
constexpr Vec2 kBeltGrip{0, 50};

}  // namespace

// Members are initialised in the order of their declaration, so `panel_` must stay declared before
// `belt_`, which is made from it.
BrokenArm::BrokenArm(Ward& ward, SkeletonAnimation& patient, const Values& values, std::function<void()> onBeltPlaced)
    : ward_(ward),
      values_(values),
      onBeltPlaced_(std::move(onBeltPlaced)),
      armBelt_(SkeletonSprite::create("ph5_hand-belt.png", patient)->AttachBone(values.bone)),
      panel_(ward.add<SidePanel>({.z = 1000}, kPanelHeight, values.panelSeconds)),
      belt_(panel_->addBelt(kScaleOnTray, 100)),
      ring_(addTargetRing(ward, values.ring)),
      plasterView_(ward.add<Plaster_view_Xdoctor>({.z = 10000000, .scale = 0}, static_cast<PlasterOpener&>(*this))) {
  armBelt_->setOpacity(0);
  armBelt_->setFlipX(true);
  wear(values.plain);
}

void BrokenArm::take(Vec2 /*touch*/) {
  TapSound();
  ring_->show();
}

bool BrokenArm::drag(Vec2 touch) {
  lift(*belt_, touch + kBeltGrip);
  if (ring_->box().intersects(belt_->box())) placeBelt();
  // `placeBelt` sets `mended_`, so the result is false on the very touch that places the belt.
  return !mended_;
}

void BrokenArm::putBack() {
  belt_->run(spawn(scaleTo(0.2f, kScaleOnTray), moveTo(0.2f, panel_->trayPlace())));
  ring_->hide();
}

void BrokenArm::placeBelt() {
  mended_ = true;
  retire(*ring_);
  // The belt spins for 6 times 0.1 seconds and then vanishes, just as the one on the arm, fading
  // in from 0.3 to 0.6, is fully visible.
  belt_->run(sequence(spawn(repeat(6, rotateBy(0.1f, 360)), moveTo(0.5f, values_.landing)), setScaleTo(0),
                      call([this] { plat_outMeth(); })));
  armBelt_->run(later(0.3f, fadeTo(0.3f, 255)));

  plasterView_->open();
  onBeltPlaced_();
}

bool BrokenArm::closePlasterView() {
  if (!game.paint_popup) return false;
  plasterView_->close();
  return true;
}

void BrokenArm::plasterDecorated(Ref<Texture> plaster) {
  armBelt_->fitTexture(std::move(plaster));
  // Flipped both ways it has made half a turn, which its fit takes back.
  armBelt_->setFlipY(true);
  wear(values_.decorated);
  ward_.showSettingPanal();
}

void BrokenArm::wear(const Fit& fit) {
  armBelt_->SetOffsetPosition(fit.position);
  armBelt_->SetOffsetScale(fit.scale);
  armBelt_->SetOffsetRotation(fit.rotation);
}

}  // namespace clinic
