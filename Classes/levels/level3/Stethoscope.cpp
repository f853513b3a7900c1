/*
 * Lets the child carry an instrument to the chest, then plays a timed scene without the finger.
 * Contact ends the carrying, turns touch off and slides in the monitor, and the end of the trace's
 * animation calls move_Outside(), which sends everything away and reports to the owner. A release
 * before contact just takes the instrument home.
 */
#include "levels/level3/Stethoscope.h"

#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

constexpr Rect kChest{543, 391, 10, 10};
constexpr Vec2 kHome{96, 143};
constexpr Vec2 kListening{543, 150};
constexpr Vec2 kChestPiece{0, 240};

// However high the finger goes, the chest piece stays at the height of the chest.
constexpr float kHighestGrip = 170;
constexpr float kHighestChestPiece = 400;

constexpr Vec2 kCaseAway{-300, 350};
constexpr Vec2 kGlassAway{-300, 351};

}  // namespace

Stethoscope::Stethoscope(Ward& ward, ToolPanel& panel, ToolNumber tool, std::function<void()> onHeard)
    : ward_(ward),
      panel_(panel),
      tool_(tool),
      onHeard_(std::move(onHeard)),
      ring_(ward.add<HintAnimation>({.z = 1000})),
      stethoscope_(ward.addSprite("level3_stethoscop.png", {.at = kParked, .z = 1000})),
      monitorCase_(ward.addSprite("level3_machin_1.png", {.at = kCaseAway, .z = 1000})),
      monitorGlass_(ward.addSprite("level3_machin_2.png", {.at = kGlassAway, .z = 900})),
      trace_(ward.addSprite("level3_(1).png", {.at = Vec2{-300, 343}, .z = 990})) {}

void Stethoscope::take() {
  carried_ = true;
  ring_->RoundHint(kChest.origin(), 0.5f);
  playEffect("CHECK MY HEART BEAT PLEASE .mp3");
  panel_.icon(tool_).hide();
  stethoscope_->stopActions();
  stethoscope_->setPosition(kHome);
}

void Stethoscope::drag(Vec2 touch) {
  if (!carried_) return;
  const bool tooHigh = touch.y > kHighestGrip;
  stethoscope_->setPosition(tooHigh ? Vec2{touch.x, kHighestGrip} : touch);
  ward_.hideSettingPanal();

  // With the finger at (545, 300) the picture stops at a height of 170 and the chest piece counts
  // as being at (545, 400), inside the chest's 391 to 401.
  const Vec2 chestPiece = tooHigh ? Vec2{touch.x, kHighestChestPiece} : touch + kChestPiece;
  if (!contactMarker(chestPiece, 0.5f).intersects(kChest)) return;
  // From here putBack() does nothing, so lifting the finger leaves the stethoscope on the chest
  // until move_Outside() fetches it.
  carried_ = false;
  ring_->HideRoundHint();
  ward_.setTouchEnabled(false);
  stethoscope_->setPosition(kListening);
  Action_tool4();
}

void Stethoscope::putBack() {
  if (!std::exchange(carried_, false)) return;
  ring_->HideRoundHint();
  goHome(0);
}

void Stethoscope::Action_tool4() {
  monitorCase_->run(moveTo(1, {197, 350}));
  monitorGlass_->run(moveTo(1, {172, 351}));
  trace_->run(moveTo(1, {177, 353}));
  // This runs beside the slide above, and its 1.3 seconds let the 1-second slide finish first.
  trace_->run(later(1.3f, animate(0.5f, numbered("level3_({}).png", 1, 7)), call([this] { move_Outside(); })));
  heartbeat_ = audio().playEffect("heart beat.mp3", true);
}

void Stethoscope::move_Outside() {
  audio().stopEffect(heartbeat_);
  monitorCase_->run(moveTo(1, kCaseAway));
  monitorGlass_->run(moveTo(1, kGlassAway));
  trace_->run(moveTo(1, {-300, 353}));
  playEffect("A HA THEY ARE NORMAL .mp3");
  ward_.add<ParticleSystem>({.at = Vec2{547, 388}, .z = 10000}, "toolComplete123.plist");
  goHome(0.5f);
  onHeard_();
}

void Stethoscope::goHome(float wait) {
  stethoscope_->run(later(wait, moveAndPark(0.5f, kHome)));
  panel_.bringBack(tool_, wait);
  ward_.showSettingPanal();
  // The longest trip, a wait of 0.5 and a move of 0.5, just fits into this second.
  ward_.blockTouch(1);
}

}  // namespace clinic
