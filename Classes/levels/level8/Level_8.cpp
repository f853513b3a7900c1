/*
 * Runs a treatment scene with five tools, two of which open a close view of the ear. tool_ holds
 * the icon being dragged, which is the bud, the ear lamp or the picker, while the ointment and the
 * spoon keep their own state. While canal_ or puzzle_ is open, new touches go to them and not to
 * the panel. popup_ remembers what the back key closes, and game.isPopupTouch shuts out new
 * touches while the potion popup is up. A drag ends in letGo, whether the finger lifts or the
 * level closes.
 */
#include "levels/level8/Level_8.h"

#include "helpers/SkeletonSprite.h"
#include "treatments/Ambulance.h"

namespace clinic {
namespace {

constexpr Rig kPatient{"Boy"};

constexpr int kRingZ = 100000000;
constexpr int kCarriedZ = 3000000;
constexpr int kIconZ = 3;
constexpr int kDoneOpacity = 240;
constexpr Rect kEar{360, 647, 20, 20};
constexpr Vec2 kBudGrip{0, 80};
constexpr Vec2 kEarLampGrip{30, 50};
constexpr Vec2 kPuzzleBurst{386, 568};

constexpr LevelBase::Values kLevel{.number = 8,
                                   .screenName = "VKT_Level_8",
                                   .settingPanalZ = 100000,
                                   .burstZ = 10000000,
                                   .backKeyStopsEffects = false};

constexpr EarCanal::Values kCanal{.pathHandGoesAtTouch = true,
                                  .receivingHandSeconds = 0.2f,
                                  .dirtFadeSeconds = 0.3f,
                                  .budWaitsForFade = true,
                                  .ringPlace = {624, 457},
                                  .ringZ = kRingZ};

constexpr PartsPuzzle::Values kPuzzle{.z = 100002, .whenSolved = {.wait = 1}};

constexpr MedicineSpoon::Values kSpoon{
    .z = 10, .mouth = {486, 601, 20, 20}, .feedingPlace = {449, 600}, .restingPlace = {100, 247}};

std::vector<std::string> toolPictures() { return numbered("Level_8_Tool{}.png", 1, kToolCount); }

ProgressPopup::Values progressValues() {
  return {.thumbnails = toolPictures(),
          .backdrop = "black--transprant-bg.png",
          .anchor = {0.9f, 0.05f},
          .firstTickDelay = 0.2f,
          .tickSoundLag = 0,
          .opening = {.gentle = false, .wait = 0, .seconds = 0.7f},
          .byButton = {.tapSound = true},
          .byBackdrop = {.tapSound = true},
          .byBackKey = {}};
}

Ointment::Values ointmentValues() {
  return {
      .wounds =
          {{"level3_injury_2.png", "level3_cream.png", "Face", {-60, 50}, {}, {423, 547, 20, 20}, {430, 552}},
           {"level3_injury_1.png", "level3_cream1.png", "Face", {70, 50}, Vec2{60, 50}, {563, 544, 20, 20}, {575, 544}},
           {"level3_injury_2.png", "level3_cream1.png", "L_Hand2", {-30, -10}, {}, {352, 363, 20, 20}, {352, 363}}},
      .tubeZ = 1000000,
      .ringZ = kRingZ,
      .rubsWhenDone = false,
      .oneSound = true};
}

std::vector<Expressions::Row> expressionRows() {
  const Expressions::Row sad{{"idle_Sad"}};
  return {sad, sad, {{"idle_Eb"}}, sad, {{"Idle_EB"}}, sad, sad, {{"idle_Happy"}}};
}

}  // namespace

void Level_8::readAhead() { kPatient.readAhead(); }

// One hand_ serves both canal_ and picker_. Members are built in the order in which the class
// declares them, so world_, patient_, panel_ and hand_ must stay above the members that are given
// them.
Level_8::Level_8()
    : TreatmentLevel(kLevel, progressValues(), std::nullopt),
      world_(*add<Layer>({.z = 1, .anchor = Vec2{0.5f, 1}})),
      patient_(addPatient()),
      earDirt_(addEarDirt()),
      expressions_(*add<Expressions>({}, patient_, expressionRows())),
      earRing_(*add<HintAnimation>({.z = kRingZ})),
      panel_(*add<Layer>({.z = 2}), {.icons = toolPictures(), .handDelay = 1}),
      hand_(ReceivingHand::addTo(*this)),
      canal_(*this, hand_, kCanal, {.delivered = [this] { onBudDelivered(); }}),
      puzzle_(*this, kPuzzle, {[this](Vec2) { burst(kPuzzleBurst); }, [this] { onPuzzleSolved(); }}),
      ointment_(*this, panel_, world_, patient_, ointmentValues(), [this] { finish(Tool::Ointment); }),
      picker_(*this, patient_, hand_, panel_.icon(Tool::Picker), panel_.home(Tool::Picker)),
      spoon_(*this, kSpoon) {
  addSprite("Indication2.png", {.at = Vec2{625, 350}, .z = 1000, .scale = 0.1f});
  setTouchEnabled(true);
  playLater(0.8f, "OH I AM HAVING TROUBLE IN MY EARS KINDLY HELP ME .mp3", 3.67f);
  scheduleOnce(&Level_8::ToolPanalCreate, 0.5f);
}

SkeletonAnimation& Level_8::addPatient() {
  addBackground(world_, "level_7_bg.png");
  world_.addSprite("shedow.png", {.at = Vec2{-400, 66}})->run(stepOutTo({484, 89}));
  SkeletonAnimation& patient = *addCharacter(world_, kPatient, {.at = Vec2{-800, 256}});
  patient.setAnimation(0, "Ideal_EB", true);
  patient.run(stepOutTo({478, 70}));
  return patient;
}

Sprite& Level_8::addEarDirt() {
  SkeletonSprite& dirt = *SkeletonSprite::create("level3_boo.png", patient_, 12)->AttachBone("L_Ear", {-15, 0});
  dirt.SetOffsetScale({-0.2f, -0.5f});
  return dirt;
}

// Runs half a second after the constructor, and until then nothing looks for the end of the level.
void Level_8::ToolPanalCreate() {
  panel_.slideIn();
  progress_.slideIn();
  expressions_.start();
  schedule(&Level_8::Check_In_App1);
}

void Level_8::touchBegan(Vec2 point) {
  if (game.isPopupTouch) return;
  // The two buttons overlap, so either closes whichever view is showing.
  if (puzzle_.closeButtonHolds(point)) closeView();
  if (canal_.closeButtonHolds(point)) closeView();

  if (isViewOpen()) {
    canal_.touchBegan(point);
    puzzle_.touchBegan(point);
  } else if (progress_.handleTouch(point)) {
    // A view that was finished rather than closed can leave popup_ set, and clearing it here keeps
    // a later back key from closing that view again.
    popup_ = Popup::None;
  } else if (const auto tool = panel_.toolAt<Tool>(point); tool && (tool != Tool::Medicine || spoon_.isEmpty())) {
    take(*tool, point);
  } else if (spoon_.holds(point)) {
    spoon_.take();
  }
}

void Level_8::touchMoved(Vec2 point) {
  // The grip lifts the icon above the finger: a touch at (370, 580) puts the bud at (370, 660),
  // inside kEar, which spans 360 to 380 and 647 to 667. The call may clear tool_, so each check
  // below reads it afresh.
  if (tool_ == Tool::Bud) carryToEar(Tool::Bud, point + kBudGrip, canal_);
  if (tool_ == Tool::EarLamp) carryToEar(Tool::EarLamp, point + kEarLampGrip, puzzle_);
  canal_.touchMoved(point);
  puzzle_.touchMoved(point);
  ointment_.drag(point);
  if (tool_ == Tool::Picker) carryPicker(point);
  if (spoon_.isHeld()) giveMedicine(point);
}

void Level_8::letGo() {
  canal_.touchEnded();
  puzzle_.touchEnded();
  ointment_.putBack();
  if (tool_ == Tool::Bud || tool_ == Tool::EarLamp) returnEarTool(*tool_);
  if (tool_ == Tool::Picker) picker_.putBack();
  spoon_.putBack();
  tool_.reset();
  // The settings panel stays hidden for as long as an ear view or the potion popup is up.
  if (!isViewOpen() && !game.isPopupTouch) showSettingPanal();
}

void Level_8::take(Tool tool, Vec2 point) {
  panel_.stopInviting();
  settle(panel_.icon(Tool::Bud));

  switch (tool) {
    case Tool::Bud:
    case Tool::EarLamp:
      // A finished ear tool can still be carried about, but it gets no ring, and carryToEar opens
      // nothing for it.
      if (!isDone(tool)) earRing_.RoundHint(kEar.origin(), 0.1f);
      break;
    case Tool::Ointment: ointment_.take(); break;
    case Tool::Picker: picker_.take(point); break;
    case Tool::Medicine: openPotion(); break;
  }
  // The ointment is dragged through ointment_ and the medicine opens a popup, so neither becomes
  // tool_. The other three are raised above the scene and followed from here.
  if (tool != Tool::Ointment && tool != Tool::Medicine) {
    panel_.icon(tool).setZ(kCarriedZ);
    tool_ = tool;
  }
  TapSound();
  expressions_.stop();
  perform(patient_, {"Left"});
}

void Level_8::finish(Tool tool) {
  panel_.icon(tool).setOpacity(kDoneOpacity);
  finishTool(tool);
  showSettingPanal();
}

void Level_8::carryPicker(Vec2 point) {
  hideSettingPanal();
  if (!picker_.carry(point)) return;
  // The picker has already sent itself home. Clearing tool_ now keeps letGo from calling putBack
  // at the end of this touch, which would send it home a second time and block touch.
  tool_.reset();
  finish(Tool::Picker);
}

// Moves the icon first and judges it afterwards, so a finished tool still follows the finger. The
// picture comes from the enum's number: Bud is 1 and gives Level_8_Tool1_Move.png, EarLamp is 3
// and gives Level_8_Tool3_Move.png.
void Level_8::carryToEar(Tool tool, Vec2 place, EarView& view) {
  Sprite& icon = panel_.icon(tool);
  icon.setPicture(fmt::format("Level_8_Tool{}_Move.png", static_cast<int>(tool)));
  icon.setPosition(place);
  hideSettingPanal();
  if (isDone(tool) || !icon.box().intersects(kEar)) return;

  popup_ = Popup::EarView;
  view.open(0.5f);
  // Sends the icon home and clears tool_ while the finger is still down, so the rest of this drag
  // can't pull the icon along or open the view again.
  returnEarTool(tool);
}

// Undoes what take and carryToEar changed: picture, place, height, ring and tool_. It can run in
// the middle of a drag as well as at its end.
void Level_8::returnEarTool(Tool tool) {
  Sprite& icon = panel_.icon(tool);
  icon.setPicture(fmt::format("Level_8_Tool{}.png", static_cast<int>(tool)));
  icon.setPosition(panel_.home(tool));
  icon.setZ(kIconZ);
  earRing_.HideRoundHint();
  tool_.reset();
}

void Level_8::onBudDelivered() {
  // This is the dirt on the patient himself, so the ear also looks clean once the view has closed.
  earDirt_.hide();
  showSettingPanal();
  finishTool(Tool::Bud);
}

void Level_8::onPuzzleSolved() {
  finish(Tool::EarLamp);
  playEffect("YES FEELING MUCH BETTER NOW .mp3");
}

void Level_8::closeView() {
  popup_ = Popup::None;
  showSettingPanal();
  TapSound();
  canal_.close({.wait = 0.4f, .seconds = 0.3f});
  puzzle_.close({.wait = 0.1f, .seconds = 0.3f});
}

void Level_8::openPotion() {
  popup_ = Popup::Potion;
  hideSettingPanal();
  game.isPopupTouch = true;
  Level_2_Potion_Popup* popup = add<Level_2_Potion_Popup>({.z = 30000000}, static_cast<Opener&>(*this));
  // Held weakly, so this doesn't keep the popup alive. If it has gone by the time the back key is
  // pressed, closePopup skips the dismissal.
  potion2 = weak(popup);
  potionPictures_.clear();
  popup->ShowPopup();
}

void Level_8::giveMedicine(Vec2 point) {
  hideSettingPanal();
  // Until carry reports success the settings panel stays hidden, and letGo shows it again if the
  // spoon is released too early.
  if (!spoon_.carry(point)) return;
  showSettingPanal();
  finishTool(Tool::Medicine, {.burstPlace = progress_.button().position(), .wobble = false});
}

void Level_8::Check_In_App1() {
  if (!reachesLevelEnd()) return;
  showSettingPanal();
  celebrate(0, "WELL DONE YOU DID A GREAT JOB VERY HAPPY WITH YOU .mp3");
  scheduleOnce(&Level_8::treatment_open, 3);
}

void Level_8::treatment_open() {
  // Touch is about to go off, so a drag that is under way would never see its end.
  letGo();
  TreatmentLevel::treatment_open();
}

bool Level_8::closePopup() {
  // The progress popup is asked first because popup_ has no value for it.
  if (progress_.closeByBackKey()) return true;
  // Reading popup_ also clears it, so a second press finds None and gives false.
  switch (std::exchange(popup_, Popup::None)) {
    case Popup::None: return false;
    case Popup::EarView: closeView(); break;
    case Popup::Potion:
      showSettingPanal();
      // touchBegan ignores every touch while this is true, so it is cleared even if the popup has
      // already gone.
      game.isPopupTouch = false;
      if (const auto popup = potion2.lock()) popup->dismiss();
      TapSound();
      break;
  }
  return true;
}

}  // namespace clinic
