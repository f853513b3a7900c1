/*
 * Runs level 6, where a girl is treated with five tools. A touch goes to the belt of the broken
 * arm, the laser's popup, the progress popup and then the icons. The level holds four tools and
 * the belt through inHand_, but the laser keeps track of itself, so it is told of every movement
 * and release besides. Each tool reports back through a callback that marks it done, and the end
 * of the treatment blocks touch while the closing words play.
 */
#include "levels/level6/Level_6.h"

#include "treatments/Expressions.h"

namespace clinic {
namespace {

constexpr Rig kGirl{"Girl"};

constexpr LevelBase::Values kLevel{.number = 6,
                                   .screenName = "VKT_Level_6",
                                   .settingPanalZ = 10000,
                                   .burstZ = 1001,
                                   .snowPlace{512, 1000},
                                   .snowZ = 10000,
                                   .backKeyStopsEffects = false};

constexpr BrokenArm::Values kArm{.ring{410, 385},
                                 .landing{483, 341},
                                 .bone = "L_Hand_2",
                                 .plain{{-30, -63}, -0.2f, 55},
                                 .decorated{{-30, -63}, {0.001f, -0.2f}, 245}};

constexpr XRay::Values kXRay{.brokenBones = "level_6_Plucker_Skeliton_1.png",
                             .mendedBones = "level_6_Plucker_Skeliton_2.png",
                             .bonesPlace{520, 450},
                             .beltDelay = 0.5f};

/// What she says each time that a tool is taken which is not done yet.
constexpr PerTool<const char*> kRequests{"A AW REMOVE ALL OF THIS PLEASE .mp3", nullptr,
                                         "REMOVE ALL THE SWEAT PLEASE .mp3", "CAN YOU CHECK MY NOSE PLEASE .mp3",
                                         nullptr};

// Numbering starts at 1, as the values of Tool do, so each picture belongs to the tool with its
// number.
std::vector<std::string> icons() { return numbered("Level_6_Tool{}.png", 1, kToolCount); }

ToolPanel::Values panelValues() {
  return {.icons = icons(),
          .firstIconDelay = 1.5f,
          .entrySounds{1.6f, 1.7f, 1.8f, 1.9f, 2},
          .boardSeconds = 1,
          .handDelay = 2.7f};
}

ProgressPopup::Values progressValues() {
  return {.thumbnails = icons(), .buttonZ = 20, .byButton{}, .byBackdrop{}, .byBackKey{}};
}

}  // namespace

void Level_6::readAhead() { kGirl.readAhead(); }

// settingFor hands out praise_, girl_ and icons of panel_ during construction, so these must stay
// declared before the tools that use them. The X-ray in turn takes arm_, which must come before
// it.
Level_6::Level_6()
    : TreatmentLevel(kLevel, progressValues(), 1001),
      praise_(add<Praise>({}, std::vector<std::string>{"HMM .mp3", "VERY GOD .mp3", "YES NICE .mp3"}, 1.5f)),
      background_(addBackground(*this, "level6bg.png")),
      girl_(addCharacter(*this, kGirl, {.at = Vec2{533, 59}, .scale = 0.8f})),
      panel_(*add<Layer>({.z = 2}), panelValues()),
      coldPack_(settingFor(Tool::ColdPack)),
      thorns_(settingFor(Tool::Plucker)),
      towel_(settingFor(Tool::Towel)),
      laser_(*this, panel_, *praise_,
             {.tool = Tool::Laser,
              .nose{532, 596},
              .secondNose = Vec2{520, 553},
              .ring{536, 592},
              .complaint = "AHH GET RID OFF ALL THIS .mp3",
              .complaintLength = 2.3f,
              .ringZ = 900,
              .handZ = 100000},
             [this] { finishLaser(); }),
      arm_(*this, *girl_, kArm, [this] { finish(Tool::XRay); }),
      xRay_(*this, panel_.icon(Tool::XRay), arm_, kXRay, {background_, &panel_.layer()}) {
  girl_->setAnimation(0, "Idle", true);
  // The rig's own cap is made invisible, and a separate picture hangs on the face bone in its
  // place. At kCapZ, which is 2, it is drawn over the fever (1) and under the thorns (3) and sweat
  // (4).
  girl_->setSlotAlpha("Cap", 0);
  pinOn(*girl_, "Charcter_cap_2.png", "face", {30, 75}, kCapZ)->CanUpdateScaling(false);

  run(sequence(delay(1.4f), SoundAction("LOOK ON THE CHRISTMAS NIGHT I AM IN THE TROUBLE.mp3", 2.56f), delay(1.4f),
               SoundAction("I NEED YOUR HELP .mp3", 1.3f)));
  ToolPanalCreate();
  blockTouch(5);
}

GirlsTool::Setting Level_6::settingFor(Tool tool) {
  return {*this, *girl_, *praise_, panel_.icon(tool), [this, tool] { finish(tool); }};
}

void Level_6::ToolPanalCreate() {
  panel_.slideIn();
  progress_.slideIn();
}

void Level_6::touchBegan(Vec2 point) {
  if (game.paint_popup) return;
  // The belt answers first, and the touch still closes the progress popup if it is open.
  const bool tookBelt = arm_.offersBeltAt(point);
  if (tookBelt) hold(arm_, point);
  // The chain stops at the first that answers, so a touch taken by the laser's popup never reaches
  // the progress popup. The belt is tested last because it is already held and only has to keep an
  // icon from being taken too.
  if (laser_.touchPopup(point) || progress_.handleTouch(point) || tookBelt) return;

  const std::optional<Tool> tool = panel_.toolAt<Tool>(point);
  if (tool && panel_.icon(*tool).isVisible()) {  // The cold pack's is hidden while it lies on her head.
    takeTool(*tool, point);
  }
}

void Level_6::touchMoved(Vec2 point) {
  // Called before the check of inHand_, which is null while the laser is carried.
  laser_.drag(point);
  if (!inHand_) return;
  if (inHand_ != &xRay_) hideSettingPanal();
  // A tool that returns false has finished and dealt with its own way home, so it is dropped here
  // without putBack.
  if (!inHand_->drag(point)) inHand_ = nullptr;
}

void Level_6::takeTool(Tool tool, Vec2 point) {
  arm_.plat_outMeth();
  panel_.stopInviting();
  perform(*girl_, {"Left"});
  girl_->addAnimation(0, "Idle", true);
  if (tool == Tool::XRay) first_vocal();
  TapSound();
  // A request is repeated at each taking until the tool is done, unlike the X-ray's line, which
  // first_vocal plays once. Tools with a null entry say nothing here.
  if (const char* request = kRequests[ToolNumber(tool).index]; request && !isDone(tool)) playEffect(request);

  switch (tool) {
    case Tool::Plucker: return hold(thorns_, point);
    case Tool::XRay: return hold(xRay_, point);
    case Tool::Towel: return hold(towel_, point);
    case Tool::Laser: return laser_.take();
    case Tool::ColdPack: return hold(coldPack_, point);
  }
}

void Level_6::hold(HandTool& tool, Vec2 point) {
  inHand_ = &tool;
  tool.take(point);
}

// exchange returns the old flag while setting it: the first call sees false and speaks, later ones
// see true and stay silent.
void Level_6::first_vocal() {
  if (!std::exchange(askedForXRay_, true)) playEffect("TIME TO TAKE AN X-RAY .mp3");
}

// The laser is released first and unconditionally, since inHand_ never points to it.
void Level_6::letGo() {
  laser_.release();
  HandTool* tool = std::exchange(inHand_, nullptr);
  if (!tool) return;

  tool->putBack();
  showSettingPanal();
  // Letting go of the belt neither cuts off sounds nor blocks touch. A tool that finished during a
  // drag does not get this far either, as inHand_ is already null, so its last words are not cut
  // off here.
  if (tool == &arm_) return;
  audio().stopAllEffects();
  blockTouch(0.5f);
}

void Level_6::finishLaser() {
  playEffect("FEELING BETTER NOW .mp3");
  finishToolAndCheck(Tool::Laser, {.onTargetLayer = true});
}

void Level_6::treatment_open() {
  // With touch off, the end of a drag would never arrive.
  letGo();
  // An earlier, shorter block, such as the half second from letGo, may still have its start_touch
  // pending, which would turn touch on again before the four seconds are over. letGo can also stop
  // all effects, so the closing words have to be played after it.
  unschedule(&Ward::start_touch);
  blockTouch(4);
  // The cold pack puts the level-end burst off until just now.
  bursts_->spare(playEffect("WOW I AM SO THANKFUL FOR ALL YOUR HELP .mp3"));
  progress_.showBriefly();
}

}  // namespace clinic
