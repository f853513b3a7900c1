/*
 * Runs the level from pulling up the blanket to the closing celebration. The blanket brings in the
 * tool panel; then a touch takes a tool, moving carries it, and reaching the target starts its
 * treatment, on the spot or in a close-up. inHand_ names the tool that follows the finger, while a
 * hidden icon marks one that is still away and blocks taking another. Treatments end in finish(),
 * and a scheduled check closes the level when everything is done.
 */
#include "levels/level2/Level_2.h"

namespace clinic {
namespace {

struct ToolValues {
  // Arrival means that the carried sprite's box contains this point. The towel works wherever it
  // is moved, so for it this only places the hint.
  Vec2 target;
  /// What Kevi says the first time that it is taken.
  const char* request;
  // Offset from the finger to the tool's position: with {0, 40}, a finger at (658, 397) puts the
  // tool at (658, 437).
  Vec2 grip{0, 40};
};

// Entries are looked up by tool index, so they must stay in the order of the Tool enum.
constexpr PerTool<ToolValues> kTools{{
    {.target{658, 437}, .request = "CHECK MY TONGUE .mp3"},
    {.target{700, 391}, .request = "CHECK MY BLOOD PRESSURE .mp3"},
    {.target{526, 431}, .request = "CHECK MY TONGUE .mp3"},
    {.target{424, 551}, .request = "WIPE OFF ALL THE SWEAT.mp3"},
    {.target{455, 526}, .request = "TIME TO TAKE A MEDICINE .mp3", .grip{0, 70}},
}};

constexpr Rect kBlanketGrip = Rect::around({535, 166}, {200, 200});
constexpr int kCarriedZ = 5;
constexpr int kPopupZ = 30;
constexpr float kCloseUpWait = 1.7f;
constexpr const char* kThanks = "THANKS FOR ALL THE HELP .mp3";

const ToolValues& valuesOf(ToolNumber tool) { return kTools[tool.index]; }
std::vector<std::string> icons() { return numbered("Level_2_Panel_Tool_{}.png", 1, kToolCount); }

}  // namespace

void Level_2::readAhead() { Kevi::kRig.readAhead(); }

Level_2::Level_2()
    : TreatmentLevel({.number = 2,
                      .screenName = "VKT_Level_2",
                      .settingPanalZ = 200000,
                      .burstZ = 200000,
                      .snowZ = 1500000,
                      .leaveSeconds = 1.5f},
                     {.thumbnails = icons(), .buttonZ = 5, .backdropPlace{384, 112}}, 100000),
      panel_(*this, {.icons = icons(),
                     .firstIconDelay = 2.1f,
                     .entrySounds{2.2f, 2.5f, 2.6f, 2.7f, 2.8f},
                     .boardDelay = 2,
                     .boardSeconds = 0.45f}) {
  setTouchEnabled(true);
  addBackground(*this, "Level_2_i-pad.png");
  kevi_ = add<Kevi>({.at = Vec2{532, -20}});
  blanket_ =
      addSprite("Level_2_blanket.png", {.at = Vec2{549, 7}, .scale = Scale{1.05f, 0.55f}, .anchor = Vec2{0.5f, 0}});
  hint_ = add<HintAnimation>({.z = 35});
  addTools();
  addCloseUps();

  schedule(&Level_2::CheckAllToolDone);
  hint_->BlinkHint({575, 136});
  playLater(0.8f, "AWW I AM IN PAIN AND TROUBLE CAN YOU HELP ME PLEASE.mp3", 4.45f);
  progress_.slideIn();
}

void Level_2::addTools() {
  const auto waiting = [](Vec2 anchor) { return Placement{.at = kParked, .z = kCarriedZ, .anchor = anchor}; };
  machine_ = add<BloodPressureMachine>(waiting({0.8f, 0.2f}), Vec2{690, 561});
  // Same order as the Tool enum, because carried() picks by index. The machine is both the carried
  // sprite for BloodPressure and the object that pump() works on.
  carriedTools_ = {addSprite("Level_2_MovingTool_1.png", waiting({1, 0})), machine_,
                   addSprite("Level_2_MovingTool_3.png", waiting({0.5f, 0})),
                   addSprite("Level_2_MovingTool_4.png", waiting({0.5f, 0.5f})),
                   addSprite("Level_2_MovingTool_5.png", waiting({0.5f, 0.5f}))};

  Sprite& spoon = carried(Tool::Spoon);
  // As a child of the spoon the medicine travels with it, and giveMedicine() can shrink it on its
  // own.
  medicine_ = spoon.addSprite("Level_2_spoon-medicin.png",
                              {.at = spoon.size().centre() + Vec2{45, 0}, .z = 5, .anchor = Vec2{1, 1}});
  towelSound_ = add<RubbingSound>({}, "towel.mp3", 0.7f);
}

void Level_2::addCloseUps() {
  const auto tongueIsClean = [this] {
    finish(Tool::TongueCleaner);
    ToolMoveToPosition(Tool::TongueCleaner, 0.5f);
  };
  // Closing without a win sends the tool home without finish(), so it stays undone and can be
  // tried again.
  const auto tongueIsLeft = [this] { ToolMoveToPosition(Tool::TongueCleaner, 1); };
  tongue_ = add<TongueCleanerLayer>({.z = kPopupZ}, *this, *hint_,
                                    CloseUp::Hooks{.onWon = tongueIsClean, .onClosed = tongueIsLeft});

  const auto germsAreGone = [this] {
    burst({527, 506}, 2);
    finish(Tool::GermRemover);
    ToolMoveToPosition(Tool::GermRemover, 1);
  };
  const auto germsAreLeft = [this] { ToolMoveToPosition(Tool::GermRemover, 1); };
  germs_ =
      add<GermsCleaningLayer>({.z = kPopupZ}, *this, CloseUp::Hooks{.onWon = germsAreGone, .onClosed = germsAreLeft});
}

void Level_2::touchBegan(Vec2 point) {
  if (game.isPopupTouch) return;
  // An open close-up takes the whole touch, so nothing on the level behind it reacts.
  if (tongue_->isShowing()) return tongue_->press(point);
  if (germs_->isShowing()) return germs_->press(point);
  if (pullBlanket(point)) return;
  // The icon is hidden for as long as the machine is off the panel, and only then can a touch work
  // the pump.
  if (!panel_.icon(Tool::BloodPressure).isVisible()) pump(point);
  if (!allToolsAreHome() || progress_.handleTouch(point)) return;
  if (const auto tool = panel_.toolAt<Tool>(point)) take(*tool, point);
}

void Level_2::touchMoved(Vec2 point) {
  if (tongue_->isShowing()) return tongue_->drag(point);
  if (!inHand_) return;

  const Tool tool = *inHand_;
  carried(tool).setPosition(point + valuesOf(tool).grip);
  // Only blood pressure can be taken again and again.
  if (isDone(tool) && tool != Tool::BloodPressure) return;
  if (tool != Tool::Towel && !carried(tool).box().contains(valuesOf(tool).target)) return;

  switch (tool) {
    case Tool::TongueCleaner: return applyTongueCleaner();
    case Tool::BloodPressure: return strapOnMachine();
    case Tool::GermRemover: return applyGermRemover();
    case Tool::Towel: return wipe(point);
    case Tool::Spoon: return giveMedicine();
  }
}

void Level_2::touchEnded(Vec2) {
  // Comes before the inHand_ check because a line can be dragged in the close-up while no tool is
  // in hand.
  tongue_->release();
  // A tool that has reached its target was already set down, so lifting the finger leaves it to
  // its treatment.
  if (!inHand_) return;

  const Tool tool = *inHand_;
  setDown();
  showSettingPanal();
  // The spoon's icon was never hidden, so it needs only the flight back, without the parking and
  // the reappearing icon.
  if (tool == Tool::Spoon) {
    carried(tool).run(moveTo(0.5f, panel_.home(tool), Ease::BackOut));
  } else {
    ToolMoveToPosition(tool, 0);
  }
}

// Closes at most one thing for each call, close-ups first, and returns false when there was
// nothing to close.
bool Level_2::closePopup() {
  for (CloseUp* closeUp : std::initializer_list<CloseUp*>{tongue_, germs_}) {
    if (!closeUp->isOpen()) continue;
    closeUp->close();
    return true;
  }
  if (progress_.closeByBackKey()) return true;
  if (!game.ismedicinelayeropen) return false;

  showSettingPanal();
  game.ismedicinelayeropen = game.isPopupTouch = false;
  if (const auto potion = potion_.lock()) potion->removeFromParent();
  return true;
}

void Level_2::start_touch() {
  setTouchEnabled(true);
  game.keyback_enable = true;
}

bool Level_2::pullBlanket(Vec2 point) {
  if (tuckedIn_ || !kBlanketGrip.contains(point)) return false;
  tuckedIn_ = true;
  TapSound();
  hint_->HideHint();
  playEffect("bed-sheet drag.mp3");
  blanket_->run(scaleTo(1, 1, Ease::BackOut));
  panel_.slideIn();
  return true;
}

bool Level_2::allToolsAreHome() const {
  for (int tool = 1; tool <= kToolCount; ++tool) {
    if (!panel_.icon(tool).isVisible()) return false;
  }
  return true;
}

void Level_2::take(Tool tool, Vec2 point) {
  kevi_->lookAtTools();
  TapSound();
  // Until the potion has been mixed, touching the spoon opens the mixing popup and leaves inHand_
  // empty.
  if (tool == Tool::Spoon && !medicineReady_) return openPotionPopup();

  inHand_ = tool;
  hideSettingPanal();
  // The bottle stays on the panel, so the spoon can be taken while it is still on its way back.
  if (tool != Tool::Spoon) panel_.icon(tool).hide();
  // A tool may still be flying home; without this the old movement would pull it away from the
  // finger and park it.
  carried(tool).stopActions();
  carried(tool).setPosition(point);
  // The exchange marks the tool as introduced and returns the earlier mark, so the request is
  // heard only on the first take.
  if (!std::exchange(introduced_[ToolNumber(tool).index], true)) playEffect(valuesOf(tool).request);

  if (isDone(tool)) return;
  const Vec2 target = valuesOf(tool).target;
  if (tool == Tool::Towel) {
    hint_->TwoWayHintAnimation(0, target, target + Vec2{100, 100}, HintAnimation::kEndless, 2);
  } else {
    hint_->RoundHint(target);
  }
}

void Level_2::setDown() {
  inHand_.reset();
  hint_->HideHint();
  hint_->HideRoundHint();
}

void Level_2::ToolMoveToPosition(Tool tool, float wait) {
  // The flight lasts 0.5 seconds and the icon waits just as long: with a wait of 0.5, the move
  // starts at 0.5 and the icon appears at 1. Change both together.
  carried(tool).run(later(wait, moveAndPark(0.5f, panel_.home(tool), Ease::BackOut)));
  panel_.icon(tool).run(later(wait + 0.5f, appear()));
}

void Level_2::finish(Tool tool, float burstWait) {
  showSettingPanal();
  finishTool(tool, {.burstWait = burstWait, .wobble = false, .everyTime = true});
}

void Level_2::applyTongueCleaner() {
  setDown();
  PutSound();
  carried(Tool::TongueCleaner)
      .run(sequence(moveTo(0.5f, valuesOf(Tool::TongueCleaner).target), repeat(5, scaleThrough(0.1f, {0.95f, 1}))));
  tongue_->openAfter(kCloseUpWait);
}

void Level_2::strapOnMachine() {
  const Vec2 arm = valuesOf(Tool::BloodPressure).target;
  // Must come before the new ring is shown, since setDown() hides the round hint.
  setDown();
  hint_->RoundHint({691, 563});
  PutSound();
  // On the first go the machine jumps to the arm, leaving the move below no distance to cover; on
  // later ones it glides there.
  if (!isDone(Tool::BloodPressure)) {
    machine_->setPosition(arm);
    PutSound();
  }
  machine_->run(moveTo(0.5f, arm));
}

void Level_2::pump(Vec2 point) {
  if (machine_->pumpAt(point) != BloodPressureMachine::Pump::Measured) return;
  hint_->HideRoundHint();
  ToolMoveToPosition(Tool::BloodPressure, 0.5f);
  burst(machine_->position());
  // Asked before finish() marks the tool as done, so this is spoken for the first measurement
  // only.
  if (!isDone(Tool::BloodPressure)) playEffect("I AM HAPPY IT'S NORMAL .mp3");
  finish(Tool::BloodPressure);
}

void Level_2::applyGermRemover() {
  kevi_->TongueOutAnimation();
  setDown();
  carried(Tool::GermRemover).setPosition(valuesOf(Tool::GermRemover).target);
  germs_->openAfter(kCloseUpWait);
  PutSound();
}

void Level_2::wipe(Vec2 point) {
  // Kevi expects window coordinates, hence the conversion.
  const Kevi::Wipe stroke = kevi_->wipe(toWorld(point));
  if (stroke.touchedDrop) hint_->HideHint();
  if (stroke.soaked) towelSound_->playUnlessRecent();
  // While drops remain the towel stays in hand, and one drag can wipe them all.
  if (!kevi_->isDry()) return;

  playEffect("HAA FEELING MUCH BETTER .mp3");
  burst({535, 578});
  setDown();
  finish(Tool::Towel);
  ToolMoveToPosition(Tool::Towel, 0);
}

void Level_2::openPotionPopup() {
  // The weak pointer expires with the popup, so a second touch can't open another while one
  // exists.
  if (!potion_.expired()) return;
  game.ismedicinelayeropen = game.isPopupTouch = true;
  // Opener is a private base, so the conversion has to happen inside this class and not in the add
  // template.
  Level_2_Potion_Popup::Opener& opener = *this;
  auto* potion = add<Level_2_Potion_Popup>({.z = kPopupZ}, opener);
  potion_ = weak(potion);
  // Released only after the popup has been built, so its pictures stay loaded until then.
  potionPictures_.clear();
  potion->ShowPopup();
  hideSettingPanal();
}

void Level_2::onPotionDone() {
  medicineReady_ = true;
  panel_.icon(Tool::Spoon).setPicture("Level_2_Panel_Tool_5_2.png");
  carried(Tool::Spoon).setPosition(panel_.icon(Tool::Spoon).position());
}

void Level_2::giveMedicine() {
  playEffect("liquid syrup drink.mp3");
  playLater(2, "I HOPE IT WORKS.mp3", 2);
  kevi_->MouthOpenAnimation();
  // Ends the drag first; otherwise lifting the finger would send the spoon home in the middle of
  // the dose.
  setDown();
  finish(Tool::Spoon, 1);
  carried(Tool::Spoon).run(moveTo(0.2f, {485, 496}));
  // The medicine shrinks from second 1 to second 2, just before the spoon leaves at 2.2.
  medicine_->run(later(1, scaleTo(1, 0)));
  ToolMoveToPosition(Tool::Spoon, 2.2f);
  panel_.icon(Tool::Spoon).setPicture("Level_2_Panel_Tool_5.png");
  PutSound();
  kevi_->recoverFromFever();
}

void Level_2::CheckAllToolDone() {
  if (!reachesLevelEnd()) return;
  // Unscheduling first makes the ending run once. The progress popup opens at 2.5 seconds and
  // closes at 6, within the 6.5 seconds for which touch is blocked.
  unschedule(&Level_2::CheckAllToolDone);
  scheduleOnce(&Level_2::treatment_open, 3);
  blockTouch(6.5f);
  celebrate(2, kThanks);
  playLater(3.5f, kThanks, 2);
  scheduleOnce(&Level_2::OpenToolProgressPopup, 2.5f);
  scheduleOnce(&Level_2::CloseToolProgressPopup, 6);
  pulseNextButton();
}

}  // namespace clinic
