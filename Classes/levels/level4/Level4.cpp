/*
 * Runs a level whose five tools share one optional, tool_, which holds the icon under the finger.
 * A touch on the panel sets it, moves carry that icon, and letGo() empties it and sends the icon
 * home. The hammer comes first, since the other tools can't be taken until the wall is down. Two
 * tools open a close-up view when they reach the ear, one opens a popup before its spoon can be
 * used, and the parts report their success through callbacks that finish the tool. A scheduled
 * update() watches for the end.
 */
#include "levels/level4/Level4.h"

#include "helpers/SkeletonSprite.h"
#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

constexpr Rig kPatient{"Animal"};

constexpr int kOverlayZ = 1000000000;
constexpr int kCarriedZ = 10000;
constexpr int kPutBackZ = 150;
// An opacity out of 255, which onWallDown() restores.
constexpr int kNotYetUsable = 150;
constexpr Vec2 kGrip{0, 80};
constexpr Vec2 kEar{333, 718};
constexpr Vec2 kEarRing{337, 709};

constexpr LevelBase::Values kLevel{
    .number = 4, .screenName = "VKT_Level4", .settingPanalZ = 10000000, .burstZ = kOverlayZ, .snowZ = 1500000};

constexpr EarCanal::Values kCanal{.receivingHandSeconds = 0.5f,
                                  .dirtFadeSeconds = 0.7f,
                                  .budHandDelay = 0.5f,
                                  .restSeconds = 0.2f,
                                  .ringPlace = {620, 457},
                                  .ringDelay = 0.3f,
                                  .ringZ = kOverlayZ};

constexpr PartsPuzzle::Values kPuzzle{.z = 1000002, .ringZ = kOverlayZ, .whenSolved = {0.3f, 0.2f}};

constexpr MedicineSpoon::Values kSpoon{
    .z = 1000000, .mouth = {457, 628, 20, 20}, .feedingPlace = {459, 620}, .restingPlace = {80, 398}};

std::vector<std::string> toolPictures() { return numbered("Lvl4_Pannel_Tool_{}.png", 1, kToolCount); }

ProgressPopup::Values progressValues() {
  return {.thumbnails = toolPictures(),
          .thumbnailScales = {0.7f, 0.7f, 0.4f, 0.7f, 0.7f},
          .buttonZ = 5,
          .backdropZ = 1000000,
          .z = 5000000};
}

ToolPanel::Values panelValues() {
  return {.icons = toolPictures(),
          .homes = {{{83, 658}, {88, 530}, {78, 785}, {80, 398}, {80, 276}}},
          .iconZ = 10,
          .board = "comman_pannle1.png",
          .boardPlace = {63, 485},
          .boardZ = 0,
          .boardSounds = true};
}

std::vector<Expressions::Row> expressionRows() {
  const Expressions::Row sad{{"idle_Sad"}};
  const Expressions::Row giggle{.animations = {"idle_Eb"}, .sound = "Ending laugh.mp3"};
  return {sad, sad, giggle, sad, {{"Idle_EB"}}, sad, sad, {{"idle_Happy"}}};
}

}  // namespace

void Level4::readAhead() { kPatient.readAhead(); }

// Several members are built from earlier ones: wear() attaches to patient_, while wall_ and
// plucker_ take their icons from panel_ and share hand_. Their declarations have to keep that
// order, since it decides the order of initialisation.
Level4::Level4()
    : TreatmentLevel(kLevel, progressValues(), kOverlayZ),
      vocals_(*add<Vocals>()),
      patient_(addPatient()),
      earDust_(wear("ear-dust.png", "bone22", {-30, -5})),
      expressions_(*add<Expressions>({}, patient_, expressionRows())),
      earRing_(*add<HintAnimation>({.z = kOverlayZ})),
      panel_(*this, panelValues()),
      hand_(ReceivingHand::addTo(*this)),
      wall_(*this, vocals_, hand_, panel_.icon(Tool::Hammer), panel_.home(Tool::Hammer), [this] { onWallDown(); }),
      canal_(*this, hand_, kCanal, {[this](Vec2 dirt) { onEarCleaned(dirt); }, [this] { onBudDelivered(); }}),
      puzzle_(*this, kPuzzle, {[this](Vec2 place) { onPartPlaced(place); }, [this] { onPuzzleSolved(); }}),
      spoon_(*this, kSpoon),
      plucker_(*this, vocals_, patient_, hand_, panel_.icon(Tool::Plucker), [this] { onThornsPulled(); }) {
  wear("Lvl4_scaff.png", "bone5", {-35, 0});
  // These are the four that canTake() refuses until the hammer's work is done.
  for (Tool tool : {Tool::Bud, Tool::EarLamp, Tool::Medicine, Tool::Plucker}) {
    panel_.icon(tool).setOpacity(kNotYetUsable);
  }

  setTouchEnabled(true);
  scheduleOnce(&Level4::entryEffect, 0.5f);
  playLater(0.8f, "OH HO THERE IS SOMETHING WRONG WITH MY EARS CAN YOU HELP ME PLEASE.mp3", 3.7f);
  expressions_.start();
  schedule(&Level4::update);
  progress_.slideIn();
}

SkeletonAnimation& Level4::addPatient() {
  addBackground(*this, "Lvl4_i-pad.png");
  addSprite("shedow.png", {.at = Vec2{465, 165}});
  SkeletonAnimation& patient = *addCharacter(*this, kPatient, {.at = Vec2{464, 107}});
  patient.setSkin("Idle");
  patient.setAnimation(0, "Idle", true);
  patient.setSkin("default");
  return patient;
}

Sprite& Level4::wear(const std::string& picture, const std::string& bone, Vec2 offset) {
  SkeletonSprite& sprite = *SkeletonSprite::create(picture, patient_)->AttachBone(bone, offset);
  sprite.CanUpdateRotation(false);
  return sprite;
}

void Level4::touchBegan(Vec2 point) {
  // The flag is set while the potion popup is open, and the level then leaves new touches alone.
  if (game.isPopupTouch || progress_.closeIfTouched(point)) return;
  if (!isViewOpen()) {
    if (progress_.openIfTouched(point)) return;
    if (const auto tool = panel_.toolAt<Tool>(point); tool && canTake(*tool)) take(*tool);
  }
  canal_.touchBegan(point);
  puzzle_.touchBegan(point);
  if (isViewOpen() && puzzle_.closeButtonHolds(point)) closeView(puzzle_);
  if (canal_.closeButtonHolds(point)) closeView(canal_);
  // This needs no test for an open view: the views' tools can't be taken before the fifth blow,
  // and after it the wall ignores taps.
  wall_.strikeIfTouched(point);
}

void Level4::touchMoved(Vec2 point) {
  if (tool_) carry(*tool_, point);
  canal_.touchMoved(point);
  puzzle_.touchMoved(point);
}

// The end of the level calls this too, perhaps with nothing in hand, so it has to work without a
// carried tool and more than once in a row.
void Level4::letGo() {
  if (isViewOpen() || game.isPopupTouch) {
    hideSettingPanal();
  } else {
    showSettingPanal();
  }
  earRing_.HideRoundHint();
  wall_.stopInviting();
  // Emptying tool_ as it is read means that a second call doesn't send the same icon home again.
  if (const auto tool = std::exchange(tool_, std::nullopt)) {
    blockTouch(1);
    sendHome(*tool);
  }
  spoon_.putBack();
  plucker_.putDown();
  puzzle_.touchEnded();
  canal_.touchEnded();
  expressions_.start(2);
}

bool Level4::canTake(Tool tool) const {
  // An icon on its way home, which takes 0.3 seconds to move and 0.3 to scale, can't be caught
  // until it has settled.
  return !panel_.icon(tool).isRunningActions() && (tool == Tool::Hammer || isDone(Tool::Hammer));
}

void Level4::take(Tool tool) {
  TapSound();
  lookAtPanel();
  // This comes before the switch because openPotion() puts the medicine's icon behind the
  // background, and a later call would bring it to the front again.
  panel_.icon(tool).setZ(kCarriedZ);
  tool_ = tool;

  switch (tool) {
    case Tool::Bud:
    case Tool::EarLamp:
      // A finished tool can still be carried, but reachesEar() refuses it, so the ring doesn't
      // point there.
      if (!isDone(tool)) earRing_.RoundHint(kEarRing);
      break;
    case Tool::Hammer: wall_.invite(); break;
    case Tool::Medicine:
      // The popup returns at each taking until a potion has been prepared. Closing it with the
      // back key clears the flag again.
      if (!potionTaken_) openPotion();
      break;
    case Tool::Plucker:
      if (!plucker_.take()) break;
      perform(patient_, {"Idle_EB"});
      expressions_.stop();
      break;
  }
}

void Level4::carry(Tool tool, Vec2 point) {
  hideSettingPanal();
  Sprite& icon = panel_.icon(tool);
  icon.setScale(1.3f);
  // The medicine's icon stays where it is, because giveMedicine() moves the spoon instead.
  if (tool != Tool::Medicine) icon.setPosition(point + kGrip);

  switch (tool) {
    case Tool::Bud:
      if (reachesEar(tool)) openCanal();
      break;
    case Tool::EarLamp:
      if (reachesEar(tool)) openPuzzle();
      break;
    case Tool::Hammer: wall_.iconMoved(); break;
    case Tool::Medicine: giveMedicine(point); break;
    case Tool::Plucker: plucker_.iconMoved(); break;
  }
}

void Level4::sendHome(Tool tool) {
  // carry() enlarged the icon to 1.3, so it needs its resting size back, which for the hammer is
  // smaller than 1.
  const float scale = tool == Tool::Hammer ? HammerAndWall::kIconScale : 1;
  panel_.icon(tool).run(sequence(moveTo(0.3f, panel_.home(tool)), scaleTo(0.3f, scale)));
  panel_.icon(tool).setZ(kPutBackZ);
}

void Level4::lookAtPanel() {
  // While the flag is set, taking another tool doesn't restart the look or its 2-second timer.
  if (std::exchange(lookingLeft_, true)) return;
  perform(patient_, {"Left"});
  scheduleOnce(&Level4::resetLeftAnimation, 2);
  expressions_.stop();
}

void Level4::finish(Tool tool) { finishTool(tool, {.burstPlace = progress_.button().position()}); }

void Level4::onWallDown() {
  finish(Tool::Hammer);
  for (int tool = 1; tool <= kToolCount; ++tool) panel_.icon(tool).setOpacity(255);
}

void Level4::onThornsPulled() {
  finish(Tool::Plucker);
  // Without this, letGo() would send the icon home a second time when the finger lifts.
  tool_.reset();
  // Touch comes back soon even if the finger lifts at once and the plucker's put-down holds it off.
  scheduleOnce(&Ward::touch_true, 0.2f);
  Sprite& icon = panel_.icon(Tool::Plucker);
  icon.run(sequence(moveTo(0.3f, panel_.home(Tool::Plucker)), scaleTo(0.3f, 1)));
}

bool Level4::reachesEar(Tool tool) const {
  // Once its tool is done a view can't be opened again from here.
  return !isDone(tool) && panel_.icon(tool).box().intersects(contactMarker(kEar, 0.6f));
}

void Level4::openView(EarView& view, Tool tool) {
  earRing_.HideRoundHint();
  view.open(0.3f);
  // The finger is usually still down. Forgetting the tool stops further moves from carrying the
  // icon, and letGo() will then not send it home, so it is put back here at once, at its normal
  // size.
  panel_.icon(tool).setPosition(panel_.home(tool));
  panel_.icon(tool).setScale(1);
  tool_.reset();
}

void Level4::openCanal() {
  vocals_.say("put sound.mp3", 0.26f);
  openView(canal_, Tool::Bud);
}

void Level4::openPuzzle() {
  if (!vocals_.isLocked()) PutSound();
  vocals_.say("PUT THE PARTS OF THE EARS PROPERLY .mp3", 2);
  openView(puzzle_, Tool::EarLamp);
}

void Level4::onEarCleaned(Vec2 dirt) {
  run(SoundAction("cotton suck clean.mp3", 0.6f));
  burst(dirt);
  vocals_.randomVocal();
}

void Level4::onBudDelivered() {
  const EffectId clink = vocals_.say("thorn put in plate.mp3", 0.29f);
  earDust_.hide();
  burst(hand_.position());
  vocals_.randomVocal(clink);
  finish(Tool::Bud);
  // A finished view stays on this list until closeView() takes it off, which lets the back key
  // close it even when isOpen() is no longer true.
  finishedViews_.push_back(&canal_);
}

void Level4::onPartPlaced(Vec2 place) {
  burst(place, 0.3f);
  vocals_.randomVocal();
}

void Level4::onPuzzleSolved() {
  playEffect("YES FEELING MUCH BETTER NOW .mp3");
  // The finger may have left before the last part had faded in, and then no touch end brings the buttons back.
  showSettingPanal();
  finish(Tool::EarLamp);
  finishedViews_.push_back(&puzzle_);
}

// The two close buttons overlap, so whichever view is meant, the one that is showing goes.
void Level4::closeView(const EarView& view) {
  // For a view that isn't finished this removes nothing. The reference is to the view itself and
  // not to the list's entry, so it outlives the removal.
  std::erase(finishedViews_, &view);
  TapSound();
  canal_.close({});
  puzzle_.close({.wait = 0.4f, .seconds = 0.3f});
}

void Level4::openPotion() {
  game.ismedicinelayeropen = game.isPopupTouch = true;
  potionTaken_ = true;
  // Behind the background while the popup is open; putting the tool down brings it back.
  panel_.icon(Tool::Medicine).setZ(-1);
  Level_2_Potion_Popup* popup = add<Level_2_Potion_Popup>({.z = 30000000}, static_cast<Opener&>(*this));
  potion1 = weak(popup);
  potionPictures_.clear();
  popup->ShowPopup();
  hideSettingPanal();
}

void Level4::onPotionHidden() {
  potionTaken_ = false;
  showSettingPanal();
}

void Level4::onPotionDone() {
  // With the flag set, the next taking skips the popup and goes straight to the spoon.
  potionTaken_ = true;
  spoon_.fillOn(panel_.icon(Tool::Medicine));
}

void Level4::giveMedicine(Vec2 point) {
  spoon_.take();
  // This runs on each move of the finger, and the tool is finished only when the spoon reports
  // that it has arrived.
  if (!spoon_.carry(point)) return;
  finish(Tool::Medicine);
  TongueOutAnimation();
}

void Level4::update() {
  if (!reachesLevelEnd()) return;
  // The closing below comes first, after 2 seconds, so a progress popup that the child has left
  // open is gone a second before this one shows.
  scheduleOnce(&Level4::showToolPopup, 3);
  scheduleOnce(&Level4::closeToolPopup, 2);
  showSettingPanal();
  pulseNextButton();
  celebrate(0);
}

// These two turn touch off, so a drag that is under way would never see its end.
void Level4::closeToolPopup() {
  letGo();
  progress_.close(ProgressPopup::kGentleClosing);
}

void Level4::showToolPopup() {
  letGo();
  TapSound();
  // An earlier block's start_touch, still waiting, could cut the new one short.
  unschedule(&Ward::start_touch);
  blockTouch(1);
  progress_.showBriefly();
}

bool Level4::closePopup() {
  // One press closes one thing, the first found in this order. False tells the caller that nothing
  // here was open.
  if (canal_.isOpen()) {
    closeView(canal_);
  } else if (puzzle_.isOpen()) {
    closeView(puzzle_);
  } else if (!finishedViews_.empty()) {
    closeView(*finishedViews_.back());
  } else if (game.isnoticeboardopen) {
    progress_.closeByBackKey();
  } else if (game.ismedicinelayeropen) {
    // Clearing all three lets touches through again and makes the next taking of the medicine open
    // the popup afresh.
    game.ismedicinelayeropen = game.isPopupTouch = potionTaken_ = false;
    // Only a weak reference is kept, so the popup may already be gone.
    if (const auto popup = potion1.lock()) popup->removeFromParent();
  } else {
    return false;
  }
  showSettingPanal();
  return true;
}

}  // namespace clinic
