/*
 * Runs a treatment scene with five tools: the constructor builds the girl, then gives the tools
 * what they work on and callbacks that lead to finish. A new touch is offered to open popups first
 * and then to the panel, while movements and releases are passed to all five tools. The eye drops
 * are reached through the perfume popup, whose outcome awaitPerfume polls from two flags in game.
 * Check_In_App1 is scheduled to look for the end of the level and then leads to treatment_open.
 */
#include "levels/level7/Level_7.h"

#include "popups/Perfume_making.h"
#include "treatments/Ambulance.h"

namespace clinic {
namespace {

constexpr Rig kGirl{"Girl_Stand", 0.85f};

constexpr int kDoneOpacity = 240;
constexpr int kRingZ = 10000;

const LevelBase::Values kLevel{
    .number = 7, .screenName = "VKT_Level_7", .settingPanalZ = 1000, .burstZ = 1000000, .backKeyStopsEffects = false};

const std::vector<std::string> kIcons = numbered("Level_7_Tool{}.png", 1, kToolCount);

// Copies kIcons, so it must stay below it: constants in one source are initialised in the order
// they are written.
const ProgressPopup::Values kProgress{
    .thumbnails = kIcons,
    .lowersButtonOnTallPhones = false,
    .backdropPlace = {384, 112},
    .z = 1000000,
    .anchor = {0.9f, 0.05f},
    .firstTickDelay = 0.2f,
    .tickSoundLag = 0,
    .touchGoesOn = true,
    .opening = {.tapSound = false, .gentle = false, .wait = 0, .seconds = 0.7f, .soundDelay = 0},
    .byButton = {.gentle = false},
    .byBackdrop = {.soundDelay = std::nullopt},
    .byBackKey = {.gentle = false},
};

const std::vector<Expressions::Row> kExpressions{
    {{"Idle_EB"}}, {{"Idle_Happy_EB"}, 1}, {{"Left"}}, {{"Idle_EB"}}, {{"Idle_EB"}}, {{"Up"}}, {{"Up"}}};

// The two cheeks differ in cream, in the sideways offset from the Face bone (-60 and 60) and in
// the place on the screen, which serves both the touch target and the hint ring.
Ointment::WoundValues cheekWound(const char* cream, float side, Vec2 place) {
  return {.picture = "level3_injury_2.png",
          .cream = cream,
          .bone = "Face",
          .offset = {side, 50},
          .target = Rect::at(place, {20, 20}),
          .ring = place};
}

const Ointment::Values kOintment{
    .wounds = {cheekWound("level3_cream.png", -60, {423, 547}), cheekWound("level3_cream1.png", 60, {563, 544})},
    .tubeZ = 10000000,
    .ringZ = kRingZ,
    .ringDelay = 1,
    .ringsHealedWounds = true,
};

const Tissue::Values kTissue{
    .bone = "Nose",
    .snotOffset = {0, -15},
    .snotScaleOffset = {-0.2f, -0.5f},
    .target = {474, 623, 10, 10},
    .ring = {475, 618},
    .ringZ = kRingZ,
    .ringDelay = 0,
};

}  // namespace

void Level_7::readAhead() { kGirl.readAhead(); }

// Members are built in the order in which the class declares them, so world_ must stay above
// girl_, which is added to it, and panel_ above the tools that take it or its icons.
Level_7::Level_7()
    : TreatmentLevel(kLevel, kProgress, std::nullopt),
      world_(add<Layer>({.z = 1, .anchor = Vec2{0.5f, 1}})),
      girl_(bringInGirl()),
      expressions_(add<Expressions>({}, *girl_, kExpressions)),
      panel_(*add<Layer>({.z = 2}), {.icons = kIcons, .handDelay = 2.7f}),
      drops_(*this, [this] { finish(Tool::EyeDrops); }),
      ointment_(*this, panel_, *world_, *girl_, kOintment, [this] { finish(Tool::Ointment); }),
      tissue_(*this, panel_, *girl_, kTissue, {.onWiped = [this] { onNoseWiped(); }}),
      pressure_(*this, panel_.icon(Tool::BloodPressure), [this] { finish(Tool::BloodPressure); }),
      remover_(*this, panel_.icon(Tool::GermRemover), progress_.button(), [this] { finish(Tool::GermRemover); }),
      perfumePictures_(Perfume_making::prepare()) {
  playLater(1, "OH HO IT'S CHRISTMAS TODAY AND I AM IN LOT OF TROUBLE I NEED TOUR HELP.mp3", 5.89f);
  setTouchEnabled(true);
  panel_.slideIn();
  progress_.slideIn();
  schedule(&Level_7::Check_In_App1);
}

SkeletonAnimation* Level_7::bringInGirl() {
  addBackground(*world_, "level_7_bg.png");
  driveAmbulanceIn(*world_);
  world_->addSprite("shedow.png", {.at = Vec2{-800, 142}, .scale = 2})->run(stepOutTo({472, 142}));

  SkeletonAnimation* girl = addCharacter(*world_, kGirl, {.at = Vec2{-800, 256}});
  girl->setAnimation(0, "Idle_EB", true);
  girl->run(stepOutTo({478, 156}));
  SkeletonSprite::create("Cap.png", *girl)->AttachBone("bch_hair_1", {0, -50})->SetOffsetScale({0.62f, 0.55f});
  return girl;
}

void Level_7::touchBegan(Vec2 point) {
  // The order matters: perfume is set from the popup's opening until its report is read, and for
  // that time the level takes no new touch. An open germ layer comes next and uses up the touch
  // before the progress button can see it.
  if (perfume || remover_.touchPopup(point) || progress_.handleTouch(point)) return;
  if (drops_.takeIfTouched(point)) expressions_->glanceAtPanel();

  const auto tool = panel_.toolAt<Tool>(point);
  // While the machine is on the arm no tool can be taken. A touch on the tissue or the germ
  // remover just puts the drops away, and any other touch is tried as a pump.
  if (!pressure_.isOnArm()) {
    if (tool) take(*tool);
  } else if (tool == Tool::Tissue || tool == Tool::GermRemover) {
    drops_.putAway();
  } else {
    pressure_.pump(point);
  }
}

void Level_7::take(Tool tool) {
  if (tool == Tool::EyeDrops && isDone(tool)) return;
  drops_.putAway(tool == Tool::EyeDrops ? 0.1f : 0);
  panel_.stopInviting();
  switch (tool) {
    case Tool::EyeDrops: openPerfumeMaker(); break;
    case Tool::Ointment: ointment_.take(); break;
    case Tool::Tissue: tissue_.take(); break;
    case Tool::BloodPressure: pressure_.take(); break;
    case Tool::GermRemover: remover_.take(); break;
  }
  expressions_->glanceAtPanel();
  TapSound();
  if (tool == Tool::EyeDrops) playEffect("pop up open.mp3");
}

void Level_7::touchMoved(Vec2 point) {
  drops_.drag(point);
  ointment_.drag(point);
  tissue_.drag(point);
  pressure_.drag(point);
  remover_.drag(point);
}

void Level_7::putToolsDown() {
  drops_.putBack();
  ointment_.putBack();
  tissue_.putBack();
  pressure_.putBack();
  remover_.putBack();
}

bool Level_7::closePopup() {
  // With the perfume popup up, the key is used up in any case. A true thumbScale means that a
  // close is waiting for awaitPerfume to read it, so the popup isn't asked to close again.
  if (!perfume) return remover_.close() || TreatmentLevel::closePopup();
  if (!game.thumbScale) perfume->func_close_2();
  return true;
}

void Level_7::openPerfumeMaker() {
  TapSound();
  // Both flags are cleared before the popup exists. A thumbScale left true would make the first
  // poll in awaitPerfume drop the new popup at once, and a stale tooldone would set out drops that
  // weren't made.
  game.tooldone = game.thumbScale = false;
  hideSettingPanal();
  progress_.button().setScale(0);

  Sprite& icon = panel_.icon(Tool::EyeDrops);
  icon.setOpacity(245);
  icon.run(later(1, fadeTo(0, 255)));
  icon.run(scaleThrough(0.1f, {0.9f, 1}));

  perfume = make<Perfume_making>();
  addChild(perfume, {.z = 150000000});
  // The pictures loaded in the constructor were held for this popup, which exists by now. At a
  // second opening the list is already empty.
  perfumePictures_.clear();
  schedule(&Level_7::awaitPerfume);
}

void Level_7::awaitPerfume() {
  // Reading the flag also clears it, so one close is handled once. After that the popup is
  // released, and tooldone decides between setting out the drops with the button back at once, and
  // bringing back the button alone after half a second.
  if (!std::exchange(game.thumbScale, false)) return;
  unschedule(&Level_7::awaitPerfume);
  perfume.reset();
  showSettingPanal();
  if (game.tooldone) {
    progress_.button().setScale(1);
    drops_.setOut();
  } else {
    // Not if the maker has been opened again in the meantime.
    after(0.5f, [this] {
      if (!perfume) progress_.button().setScale(1);
    });
  }
}

void Level_7::onNoseWiped() {
  finish(Tool::Tissue);
  showSettingPanal();
  ointment_.hideFirstWound();
}

void Level_7::finish(Tool tool) {
  panel_.icon(tool).setOpacity(kDoneOpacity);
  finishTool(tool);
}

void Level_7::Check_In_App1() {
  if (!reachesLevelEnd()) return;
  scheduleOnce(&Level_7::treatment_open, 3);
  celebrate(0, "WELL DONE YOU DID A GREAT JOB VERY HAPPY WITH YOU .mp3");
}

// Touch was on until now, and a tool that is in hand would never hear of its drag's end.
void Level_7::treatment_open() {
  TreatmentLevel::treatment_open();
  putToolsDown();
}

}  // namespace clinic
