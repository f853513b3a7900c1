/*
 * Takes a tool from the panel to the nose and then through a maze, with one state variable
 * deciding what a touch means. Touching the nose opens the maze, a touch on the waiting hook
 * starts the lead, and reaching the dirt starts a timed pull that ends by closing the maze.
 * Letting go inside the maze only returns the hook to the entrance. Letting go outside it, or
 * closing the maze, ends in goHome(), and the owner's callback follows only a closing that began
 * during the pull.
 */
#include "levels/level3/HookMaze.h"

#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, 100};
constexpr Vec2 kTip{0, 135};
constexpr Vec2 kGripInMaze{0, 110};
constexpr Rect kNose{517, 516, 15, 15};
constexpr Vec2 kEntrance{556, 199};
constexpr Rect kDirt{474, 742, 15, 25};

constexpr const char* kHook = "level3_Tool_1.png";
constexpr const char* kTuggingHook = "level3_Tool_2.png";

struct Corridor {
  Vec2 place;
  Scale scale;
  float rotation;
};
// Sprites that stay invisible are built from these, and isInCorridor() tests the hook against
// their boxes. This table, not the drawn passage, therefore decides where the hook can move.
constexpr std::array<Corridor, 4> kCorridors{{{{549, 242}, {0.1f, 0.65f}, -90},
                                              {{349, 312}, {0.18f, 0.05f}, 0},
                                              {{200, 481}, {0.2f, 0.7f}, -90},
                                              {{334, 659}, {0.2f, 0.08f}, 0}}};
constexpr std::array<Vec2, 5> kRinsedPlaces{{{416, 649}, {288, 606}, {213, 386}, {453, 291}, {511, 288}}};
constexpr std::array<Vec2, 6> kWay{{{546, 136}, {546, 311}, {224, 307}, {224, 643}, {480, 643}, {491, 762}}};

}  // namespace

HookMaze::HookMaze(Ward& ward, ToolPanel& panel, ToolNumber tool, std::function<void()> onCleared)
    : ward_(ward),
      panel_(panel),
      tool_(tool),
      onCleared_(std::move(onCleared)),
      noseRing_(ward.add<HintAnimation>({.z = 1000})),
      hook_(ward.addSprite(kHook, {.at = kParked, .z = 90000})),
      maze_(ward.add<Layer>({.z = 100, .scale = 0})),
      closeButton_(maze_->addSprite("Level_1_Keypopup_close-button.png", {.at = Vec2{683, 804}, .z = 90000})) {
  maze_->addSprite("Complete_PopupBg.png", {.at = kCentre});
  maze_->addSprite("level3_bg_down.png", {.at = kCentre, .z = 900});
  maze_->addSprite("level3_dust.png", {.at = Vec2{321, 623}, .z = 9000});
  for (const Vec2 place : kRinsedPlaces) {
    // The size is read before the push, so the pictures are numbered 1 to 5 in the order of
    // kRinsedPlaces, which is also the order in which fun_anim() shows them.
    const std::string picture = fmt::format("level3_anim_{}.png", rinsed_.size() + 1);
    rinsed_.push_back(maze_->addSprite(picture, {.at = place, .z = 9000, .visible = false}));
  }
  maze_->addSprite("level3_bg_up.png", {.at = kCentre, .z = 10000});
  for (const auto& [place, scale, rotation] : kCorridors) {
    corridors_.push_back(
        maze_->addSprite("Img_Part_1.png", {.at = place, .scale = scale, .rotation = rotation, .visible = false}));
  }

  hand_ = maze_->addSprite("Indication_Hand.png", {.at = Vec2{677, 496}, .z = 10000});
  wallRing_ = maze_->addSprite("Indication2.png", {.z = 10000000, .visible = false});
  wallRing_->setColor({255, 0, 0});
  showTheWay();
}

void HookMaze::take() {
  state_ = State::Carried;
  panel_.icon(tool_).hide();
  // An unfinished trip home would otherwise go on to park the hook while the finger carries it.
  hook_->stopActions();
  hook_->setPosition(panel_.home(tool_));
  // Once the dirt is out the hook can still be carried, but carry() no longer opens the maze, so
  // nothing points to the nose.
  if (cleared_) return;

  noseRing_->RoundHint({526, 520}, 0.5f);
  playEffect("THERE IS SOMETHING WRONG IN MY NOSE KINDLY HELP ME .mp3");
}

bool HookMaze::touchPopup(Vec2 touch) {
  if (!isOpen()) return false;
  if (state_ == State::AtEntrance && hook_->box().contains(touch)) {
    state_ = State::Led;
    TapSound();
  }
  if (closeButton_->box().contains(touch)) close();
  return true;
}

void HookMaze::drag(Vec2 touch) {
  if (state_ == State::Carried) {
    carry(touch);
  } else if (state_ == State::Led) {
    lead(touch);
  }
}

void HookMaze::release() {
  if (state_ == State::Carried) {
    goHome();
  } else if (state_ == State::Led) {
    audio().stopAllEffects();
    state_ = State::AtEntrance;
    hook_->run(moveTo(0.2f, kEntrance));
    ward_.blockTouch(1);
    showTheWay(true);
  }
}

bool HookMaze::close() {
  if (!isOpen()) return false;
  TapSound();
  close_tool5();
  return true;
}

void HookMaze::carry(Vec2 touch) {
  hook_->setPosition(touch + kGrip);
  ward_.hideSettingPanal();
  // The tip is tested 135 above the finger. A finger at (520, 388) puts it at (520, 523), inside
  // the nose's 516 to 531.
  if (!cleared_ && contactMarker(touch + kTip, 0.5f).intersects(kNose)) open();
}

void HookMaze::open() {
  // With the state changed, a finger that is still down no longer moves the hook against the
  // actions below.
  state_ = State::AtEntrance;
  playEffect("hook sound.mp3");
  noseRing_->HideRoundHint();
  ward_.blockTouch(2.5f);
  // The hook belongs to the ward and doesn't scale with the maze, so the two are matched by time:
  // it vanishes after 1 second, as the maze starts to grow, and reappears after 1.5, when the maze
  // is full size.
  hook_->run(sequence(moveTo(0.5f, {522, 473}), delay(0.5f), vanish(), place(kEntrance), delay(0.5f), appear()));
  maze_->run(later(1, scaleTo(0.5f, 1, Ease::BackOut)));
  ward_.playLater(0.1f, "pop up close.mp3", 0.39f);
}

void HookMaze::showTheWay(bool waitsInSight) {
  std::vector<Action> way;
  for (const Vec2 corner : kWay) way.push_back(moveTo(0.3f, corner));
  hand_->stopActions();
  // The last trace may have been stopped in the middle of a fade.
  hand_->setOpacity(255);
  hand_->setVisible(waitsInSight);
  hand_->run(forever(delay(1), appear(), sequence(way), fadeTo(0.3f, 0), place(kWay.front()), fadeTo(0.3f, 255)));
}

// The test is of where the hook stands, not of where it is asked to go, so it sticks one move outside the corridor.
void HookMaze::lead(Vec2 touch) {
  ward_.hideSettingPanal();
  if (isInCorridor()) {
    hook_->setPosition(touch + kGripInMaze);
    hand_->stopActions();
    hand_->hide();
    hand_->setPosition(kWay.front());
  } else {
    warnOfWall();
  }
  if (hook_->box().intersects(kDirt)) pull();
}

bool HookMaze::isInCorridor() const {
  return std::ranges::any_of(corridors_, [this](const Sprite* each) { return each->box().intersects(hook_->box()); });
}

void HookMaze::warnOfWall() {
  wallRing_->setPosition(hook_->position());
  // Each drag against the wall comes here. The ring counts as running until it vanishes after 2
  // seconds, so the pulses don't pile up, though the ring still moves to the newest place.
  if (wallRing_->isRunningActions()) return;
  wallRing_->show();
  wallRing_->run(repeat(3, scaleThrough(0.2f, {1.3f, 1})));
  wallRing_->run(later(2, vanish()));
}

void HookMaze::pull() {
  state_ = State::Pulling;
  hook_->run(sequence(animate(0.3f, {kHook, kTuggingHook, kHook, kTuggingHook, kHook, kTuggingHook, kHook}),
                      call([this] { fun_anim(); }), delay(2.8f), call([this] { close_tool5(); })));
  pullSound_ = audio().playEffect("hook pull noseee.mp3", true);
  ward_.setTouchEnabled(false);
}

void HookMaze::fun_anim() {
  // The five stretches appear after 1, 1.4, 1.8, 2.2 and 2.6 seconds, just inside the 2.8 that
  // pull() waits before closing. A sixth, at 3, would come too late.
  float wait = 1;
  for (Sprite* stretch : rinsed_) {
    stretch->run(later(wait, appear()));
    wait += 0.4f;
  }
  playEffect(randomBelow(2) == 1 ? "AAHHH .mp3" : "THAT IS NICE .mp3");
  ward_.burst({483, 745}, 0.2f);
}

// The back key can close the maze while it is opening or the hook is pulling, so what is left of either stops here.
void HookMaze::close_tool5() {
  // This has to be read before goHome() sets the state to Resting.
  cleared_ = state_ == State::Pulling;
  // Leading the hook stopped and hid the hand, so its trace is started again for the next opening.
  if (state_ == State::Led) showTheWay();
  audio().stopEffect(pullSound_);
  maze_->stopActions();
  maze_->run(scaleTo(0.5f, 0));
  for (Sprite* stretch : rinsed_) {
    stretch->stopActions();
    stretch->hide();
  }
  hook_->stopActions();
  hook_->setPicture(kHook);
  hook_->show();
  goHome();
  // The owner is told last, when the maze and the hook have already been reset.
  if (cleared_) onCleared_();
}

void HookMaze::goHome() {
  state_ = State::Resting;
  noseRing_->HideRoundHint();
  hook_->run(moveAndPark(0.5f, panel_.home(tool_)));
  panel_.bringBack(tool_);
  ward_.showSettingPanal();
  ward_.blockTouch(1);
}

}  // namespace clinic
