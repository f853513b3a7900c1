/*
 * Runs level 5, from the slide-in of the scene to the end of the treatment. A touch passes through
 * a fixed chain: the belt of the broken arm, the progress popup, the cap panel, then the tool
 * icons. Whatever it picks up goes into inHand_, which receives the drags until it ends by itself
 * or the finger lifts. Zooming shares the same fingers, so picking something up resets the world
 * and switches panning off, and lifting the finger allows it again. Four icons stay dim until the
 * hammer's callback brightens them.
 */
#include "levels/level5/phase5.h"

#include "app/demoClass.h"
#include "treatments/Expressions.h"

namespace clinic {
namespace {

constexpr Rig kPatient{"Character_brumo", 1.5f};

constexpr LevelBase::Values kLevel{.number = 5,
                                   .screenName = "VKT_phase5",
                                   .settingPanalZ = 1000000,
                                   .burstZ = 10000,
                                   .snowPlace{512, 1000},
                                   .snowZ = 10000,
                                   .leaveSeconds = 1.5f};

constexpr BrokenArm::Values kArm{.ring{282, 343},
                                 .landing{283, 341},
                                 .panelSeconds = 0.5f,
                                 .bone = "bone40",
                                 .plain{{-30, -73}, -0.1f, 60},
                                 .decorated{{-35, -73}, {0.1f, 0.05f}, 250}};

constexpr XRay::Values kXRay{.brokenBones = "ph5_x-ray_body2.png",
                             .mendedBones = "ph5_x-ray_body1.png",
                             .bonesPlace{455, 470},
                             .bonesScale{1, 0.9f}};

// Read by tool number, so the order must follow Tool: Plucker is 3 and gets the third line, the
// one about bandages.
constexpr PerTool<const char*> kFirstUseLines{"BREAK THE BLOCK OF ICE .mp3", "TIME TO TAKE AN X-RAY .mp3",
                                              "REMOVE ALL THE BANDADES PLEASE .mp3", "I NEED TO CHANGE MY CAP .mp3",
                                              "LOOK THE DRES IS ALL TORNED .mp3"};

constexpr Vec2 kPatientPlace{470, 0};
/// The icons wait there, on their layer, to slide to their homes.
constexpr float kIconStartX = -200;
/// An icon's opacity says whether its tool can be taken.
constexpr int kFrozen = 150;
// takeTool compares with exactly this value, so an icon at any other opacity, even 254, is
// refused.
constexpr int kUsable = 255;

std::vector<std::string> icons() {
  return {"ph5_panel_hummer.png", "ph5_panel_x_ray.png", "ph5_panel_plucker.png", "ph5_panel_cap.png",
          "ph5_panel_niddle.png"};
}

/// The board does not slide by itself: it comes in with its layer.
ToolPanel::Values panelValues() {
  // The order follows Tool, since icons are looked up by its number. The entry sounds are 0.2
  // seconds apart like the icons, and start 0.1 seconds after firstIconDelay.
  return {.icons = icons(),
          .homes{{{100, 721}, {93, 598}, {94, 471}, {96, 351}, {95, 221}}},
          .firstIconDelay = 1,
          .iconGap = 0.2f,
          .iconSeconds = 0.2f,
          .iconEase = Ease::BackOut,
          .entrySounds{1.1f, 1.3f, 1.5f, 1.7f, 1.9f},
          .boardPlace{100, 470},
          .boardSeconds = 0};
}

ProgressPopup::Values progressValues() {
  return {.thumbnails = icons(), .backdropZ = 1001, .anchor{0.9f, 0.05f}, .byButton{}, .byBackdrop{}};
}

}  // namespace

void phase5::readAhead() { kPatient.readAhead(); }

// settingFor reads patient_, remarks_ and panel_ while the tools are being built, so these members
// must stay declared before the tools. Likewise xRay_ needs arm_ and bandages_ to exist. The
// background, ambulance and patient hang on world_ and zoom together, while the tool panel has a
// layer of its own and stays put.
phase5::phase5()
    : TreatmentLevel(kLevel, progressValues(), 10000),
      remarks_(add<Remarks>()),
      world_(add<Layer>()),
      background_(addBackground(*world_, "ph5_bg_ipad.png")),
      ambulance_(world_->addSprite("ph5_bg_ambulance.png", {.at = Vec2{810, 555}})),
      patient_(addCharacter(*world_, kPatient, {.at = Vec2{1000, 0}, .scale = 1.3f})),
      panel_(*add<Layer>({.at = CapPanel::kOut}), panelValues()),
      cap_(settingFor(Tool::Cap), panel_.layer(), [this] { lookAtPanel(); }),
      bandages_(settingFor(Tool::Plucker), *world_),
      needle_(settingFor(Tool::Needle)),
      hammer_(settingFor(Tool::Hammer), [this] { set_allToolOpacity(kUsable); }),
      arm_(*this, *patient_, kArm, [this] { onBeltPlaced(); }),
      xRay_(*this, panel_.icon(Tool::XRay), arm_, kXRay,
            {background_, ambulance_, bandages_.dustbin(), bandages_.lid(), &panel_.layer(), &arm_.armBelt()}),
      zoom_(addChild(ZoomController::controllerWithNode(*world_))) {
  demoClass::setMultiTouchOn(true);
  zoom_->setWindowRect(Rect::at({}, My_ScreenSize));
  zoom_->setBoundingRect(Rect::at({}, background_->size()));
  zoom_->zoomOutLimit = zoom_->getOptimalZoomOutLimit();
  zoom_->zoomInLimit = 2;

  patient_->setSkin("idle");
  patient_->setAnimation(1, "idle_Eb", true);
  playLater(0.8f, "HMM I AM IN TROUBLE NEED ALL YOUR HELP.mp3", 3.39f);
  Start_Entry_Effect();
  scheduleOnce(&phase5::ToolPanalCreate, 0.5f);
  scheduleOnce(&phase5::TouchON, 2);
}

BrumosTool::Setting phase5::settingFor(Tool tool) {
  return {*this, *patient_, *remarks_, panel_.icon(tool), [this, tool] { finish(tool); }};
}

// The patient comes in from x = 1000 to 470. Each icon is first set at its home's height, so it
// only has to travel sideways: the hammer's goes from {-200, 721} to {100, 721}.
void phase5::Start_Entry_Effect() {
  patient_->run(later(0.5f, moveTo(0.5f, kPatientPlace, Ease::BackOut)));
  panel_.layer().run(later(0.5f, moveTo(0.5f, {}, Ease::BackOut)));
  for (int number = 1; number <= kToolCount; ++number) {
    panel_.icon(number).setPosition({kIconStartX, panel_.home(number).y});
  }
  panel_.slideIn();
  set_allToolOpacity(kFrozen);
}

void phase5::TouchON() {
  setTouchEnabled(true);
  setKeypadEnabled(true);
}

// The hammer is left out on purpose of the list: it must be usable from the start, because its
// callback is what raises the others from 150 to 255.
void phase5::set_allToolOpacity(int opacity) {
  for (const Tool tool : {Tool::XRay, Tool::Plucker, Tool::Cap, Tool::Needle}) panel_.icon(tool).setOpacity(opacity);
}

void phase5::onTouchesBegan(const Touches& touches) {
  if (director().input().fingers().size() == 1) Layer::onTouchesBegan(touches);
}

void phase5::touchBegan(Vec2 point) {
  if (game.paint_popup) return;
  // The belt answers first, and the touch still closes the progress popup if it is open.
  const bool tookBelt = arm_.offersBeltAt(point);
  if (tookBelt) {
    resetZoom();
    hold(arm_, point);
  }
  if (progress_.handleTouch(point)) {
    resetZoom();
  } else if (cap_.panel().isIn()) {
    tapCapPanel(point);
  } else if (tookBelt) {
    // The belt is already in inHand_. Going on to the icons could take a tool at the same point,
    // and hold would overwrite the belt without putting it back.
    return;
  } else if (const std::optional<Tool> tool = panel_.toolAt<Tool>(point)) {
    takeTool(*tool, point);
  }
}

void phase5::touchMoved(Vec2 point) {
  if (!inHand_) return;
  hideSettingPanal();
  // False means that the tool has ended its own use. Clearing the pointer keeps letGo from calling
  // putBack on it when the finger lifts.
  if (!inHand_->drag(point)) inHand_ = nullptr;
}

// Undoes the lock that resetZoom set when something was taken, also when the tool has already left
// the hand.
void phase5::touchEnded(Vec2 /*point*/) {
  if (game.paint_popup) return;
  allowZoom(true);
  letGo();
}

void phase5::tapCapPanel(Vec2 point) {
  if (!cap_.panel().tap(point)) return;
  resetZoom();
  arm_.plat_outMeth();
  TapSound();
}

// Taking a tool also sends the arm's panel out. The tools array is indexed like kFirstUseLines, so
// both must keep the order of Tool.
void phase5::takeTool(Tool tool, Vec2 point) {
  if (panel_.icon(tool).opacity() != kUsable) return;

  resetZoom();
  lookAtPanel();
  arm_.plat_outMeth();
  first_vocal(tool);
  TapSound();
  settle(panel_.icon(tool), 0);
  const PerTool<HandTool*> tools{&hammer_, &xRay_, &bandages_, &cap_, &needle_};
  hold(*tools[ToolNumber(tool).index], point);
}

void phase5::hold(HandTool& tool, Vec2 point) {
  inHand_ = &tool;
  tool.take(point);
}

// Two checks apply: a finished tool gets no line, and sayOnce drops a repeat. Taking an unfinished
// tool three times speaks once.
void phase5::first_vocal(Tool tool) {
  if (!isDone(tool)) remarks_->sayOnce(kFirstUseLines[ToolNumber(tool).index]);
}

// The looping idle is queued behind the glance instead of replacing it, so the patient does not
// stay turned to the panel.
void phase5::lookAtPanel() {
  perform(*patient_, {"Left"});
  patient_->addAnimation(0, "idle_Eb", true);
}

// inHand_ is emptied before putBack runs, so a call that comes back here finds nothing to put down
// a second time.
void phase5::letGo() {
  if (!inHand_) return;
  std::exchange(inHand_, nullptr)->putBack();
  showSettingPanal();
}

void phase5::allowZoom(bool allowed) {
  demoClass::setMultiTouchOn(allowed);
  zoom_->setTouchEnabled(allowed);
}

// Panning stays off after this until touchEnded allows it, so the world cannot shift under a tool
// in use.
void phase5::resetZoom() {
  allowZoom(false);
  world_->setPosition({});
  world_->setScale(1);
}

void phase5::onBeltPlaced() {
  // Taking the belt switched it off, and the plaster's stickers need two fingers.
  demoClass::setMultiTouchOn(true);
  // The X-ray counts as done only here, when the belt is on the arm, and not when the picture has
  // been taken.
  finish(Tool::XRay);
}

void phase5::treatment_open() {
  // With touch off, the end of a drag would never arrive.
  letGo();
  // The plaster view needs its two fingers.
  if (!game.paint_popup) resetZoom();
  progress_.showBriefly();
  blockTouch(5);
}

}  // namespace clinic
