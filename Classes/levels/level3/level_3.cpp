/*
 * Builds the level around one patient and five tools and passes touches on to them. A new touch
 * goes first to whatever popup is open and only then to the panel, where it may pick up a tool.
 * Moves and releases go to all five tools, and each tool's callback marks it as finished. A
 * scheduled check waits for the level's end, then blocks touch, celebrates and opens what comes
 * next.
 */
#include "levels/level3/level_3.h"

#include "treatments/Ambulance.h"

namespace clinic {
namespace {

constexpr Rig kGranny{"Granny"};

// The two tables below are initialised from this list, and objects in one source file are
// initialised in order of definition, so it has to stay above them.
const std::vector<std::string> kIcons = numbered("Level_3_Tool{}.png", 1, kToolCount);

const ProgressPopup::Values kProgress{
    .thumbnails = kIcons,
    .buttonZ = 20,
    .anchor = {0.9f, 0.05f},
    .opening = {.gentle = false, .wait = 0, .seconds = 0.4f},
    .byButton = {.tapSound = true, .soundDelay = 0.2f, .soundLength = 0.39f},
    .byBackdrop = {.soundDelay = std::nullopt},
};

// Each delay here is shorter than the 3 seconds for which the constructor blocks touch.
const ToolPanel::Values kPanel{
    .icons = kIcons,
    .firstIconDelay = 2.1f,
    .entrySounds = {2.2f, 2.5f, 2.6f, 2.7f, 2.8f},
    .boardDelay = 2,
    .boardSeconds = 0.45f,
    .handDelay = 2.7f,
};

const std::vector<Expressions::Row> kExpressions{
    {{"Idle_EB"}}, {{"Idle_Happy_EB"}, 1}, {{"Left"}}, {{"Idle_EB"}}, {{"Idle_EB"}}, {{"Idle"}}, {{"Up"}}, {{"Up"}}};

const std::vector<std::string> kPraise{"HMM .mp3", "VERY GOD .mp3", "YES NICE .mp3"};

const NoseLaser::Values kLaser{
    .tool = level_3::Tool::Laser,
    .nose = {520, 553},
    .ring = {530, 515},
    .complaint = "AWW THERE IS SOMETHING WRONG IN MY NOSE.mp3",
    .complaintLength = 2.11f,
};

const Ointment::Values kOintment{
    .wounds = {{.picture = "level3_injury_1.png",
                .cream = "level3_cream.png",
                .bone = "Face",
                .offset = {-70, 55},
                .target = {427, 469, 20, 20},
                .ring = {428, 474}},
               {.picture = "level3_injury_2.png",
                .cream = "level3_cream1.png",
                .bone = "Face",
                .offset = {40, 5},
                .target = {546, 439, 20, 40},
                .ring = {556, 420}}},
};

const Tissue::Values kTissue{
    .bone = "bone37", .snotOffset = {18, -30}, .target = {529, 519, 10, 10}, .ring = {529, 517}};

}  // namespace

void level_3::readAhead() { kGranny.readAhead(); }

// Members are initialised in the order of their declaration, and later ones use earlier ones:
// bringInGranny() needs world_, the expressions need granny_, and the tools take panel_.
// Reordering them in the class would hand out members that don't exist yet.
level_3::level_3()
    : TreatmentLevel({.number = 3, .screenName = "VKT_Level_3", .settingPanalZ = 10000, .burstZ = 100000}, kProgress,
                     std::nullopt),
      world_(add<Layer>({.anchor = Vec2{0.5f, 1}})),
      granny_(bringInGranny()),
      expressions_(add<Expressions>({}, *granny_, kExpressions)),
      panel_(*add<Layer>({.z = 2}), kPanel),
      laser_(*this, panel_, *add<Praise>({}, kPraise, 1.5f), kLaser, [this] { finishTool(Tool::Laser); }),
      ointment_(*this, panel_, *world_, *granny_, kOintment, [this] { finishTool(Tool::Ointment); }),
      tissue_(
          *this, panel_, *granny_, kTissue,
          {.onWiped = [this] { ointment_.hideFirstWound(); }, .onThrownAway = [this] { finishTool(Tool::Tissue); }}),
      stethoscope_(*this, panel_, Tool::Stethoscope, [this] { finishTool(Tool::Stethoscope); }),
      hook_(*this, panel_, Tool::Hook, [this] { finishTool(Tool::Hook); }) {
  blockTouch(3);
  playLater(1.4f, "I AM IN TROUBLE I NEED YOUR HELP .mp3", 3.26f);
  panel_.slideIn();
  progress_.slideIn();
  schedule(&level_3::check_partical);
}

SkeletonAnimation* level_3::bringInGranny() {
  constexpr Vec2 kOffStage{-400, 56};
  addBackground(*world_, "level3_i-pad.png");
  driveAmbulanceIn(*world_);
  // The shadow is a sprite of its own, so it starts at the same point as the patient and steps out
  // in the same way. A change to one entrance has to be made to the other.
  world_->addSprite("shedow.png", {.at = kOffStage})->run(stepOutTo({484, 89}));

  SkeletonAnimation* granny = addCharacter(*world_, kGranny, {.at = kOffStage});
  granny->setAnimation(0, "Idle_EB", true);
  granny->run(stepOutTo({478, 56}));

  // This hangs on the same bone that kTissue names, so both follow the same part of her as she
  // moves.
  SkeletonSprite* redNose = SkeletonSprite::create("level3_red-nose.png", *granny, 13)->AttachBone("bone37", {22, -5});
  redNose->SetOffsetRotation(-129);
  redNose->SetOffsetScale(0.1f);
  return granny;
}

void level_3::touchBegan(Vec2 point) {
  // The order matters: an open maze claims each touch, even one that misses its buttons, so no
  // second tool can be taken from the panel behind it.
  if (hook_.touchPopup(point) || laser_.touchPopup(point) || progress_.handleTouch(point)) return;
  if (const auto tool = panel_.toolAt<Tool>(point)) take(*tool);
}

void level_3::take(Tool tool) {
  switch (tool) {
    case Tool::Laser: laser_.take(); break;
    case Tool::Ointment: ointment_.take(); break;
    case Tool::Tissue: tissue_.take(); break;
    case Tool::Stethoscope: stethoscope_.take(); break;
    case Tool::Hook: hook_.take(); break;
  }
  panel_.stopInviting();
  TapSound();
  expressions_->glanceAtPanel();
}

void level_3::touchMoved(Vec2 point) {
  laser_.drag(point);
  ointment_.drag(point);
  tissue_.drag(point);
  stethoscope_.drag(point);
  hook_.drag(point);
}

void level_3::touchEnded(Vec2 /*point*/) {
  // Asked before the tools are put back, because that clears the answer. It cuts off the plea that
  // began with the taking. A stethoscope already on the chest no longer counts as carried, so its
  // heartbeat plays on.
  if (ointment_.isCarried() || tissue_.isCarried() || stethoscope_.isCarried() || hook_.isCarried()) {
    audio().stopAllEffects();
  }
  // Played after the effects are stopped, or it would be silenced with them.
  if (tissue_.isCarried()) playEffect("snd3");
  laser_.release();
  ointment_.putBack();
  tissue_.putBack();
  stethoscope_.putBack();
  hook_.release();
}

// The first popup that closes ends the chain, so one press closes no more than one.
bool level_3::closePopup() { return laser_.close() || hook_.close() || TreatmentLevel::closePopup(); }

void level_3::check_partical() {
  if (!reachesLevelEnd()) return;
  // A start_touch left over from the last tool's block could otherwise end the 6 seconds below too
  // early.
  unschedule(&Ward::start_touch);
  blockTouch(6);
  scheduleOnce(&level_3::treatment_open, 3);
  celebrate(0.2f, "WOW I AM FEELING ALL OK NOW THANK YOU VERY MUCH .mp3");
}

}  // namespace clinic
