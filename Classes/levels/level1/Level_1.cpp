/*
 * Plays the level with the five tools: brush, torch, comb, juice and dress. A touch goes to an
 * open key puzzle or mixer first, then to the progress popup, and last to the tool icons. take()
 * puts a tool into inHand_, its drag method tests for the target, and the tool either finishes
 * through finishUsing() or goes home through putBack(). Torch and juice lead into popups, which
 * report back through handOverKey() and serveJuice(). start_touch() looks for the end of the
 * level.
 */
#include "levels/level1/Level_1.h"

#include "levels/level1/JuiceMixer.h"
#include "levels/level1/KeyPuzzle.h"

namespace clinic {
namespace {

constexpr Rig kBrumo{"Character_brumo"};

constexpr LevelBase::Values kLevel{
    .number = 1, .screenName = "VKT_Level_1", .settingPanalZ = 10000, .burstZ = 100000, .leaveSeconds = 1.5f};
constexpr int kTopZ = 100000;

constexpr Vec2 kBrushGrip{-100, 20};
/// Counted from the finger.
constexpr Rect kBristles{-200, 0, 30, 30};
// A finger at {630, 574} brings the bristles to {430, 574}, right onto the teeth.
constexpr Rect kTeeth{430, 574, 20, 20};
/// Brumo looks at the panel before he opens his mouth.
constexpr float kLookSeconds = 1.32f;

constexpr Vec2 kTorchGrip{50, 50};

constexpr Vec2 kCombGrip{-100, 50};
constexpr Rect kBeard{390, 419, 80, 10};

constexpr Vec2 kMugGrip{0, 80};
constexpr Rect kLips{392, 536, 30, 30};

constexpr Vec2 kDressGrip{0, 100};
constexpr float kFoldedDress = 0.5f;
constexpr Rect kCoat{328, 295, 100, 200};

std::vector<std::string> toolIcons() { return numbered("Level_1_Tool{}.png", 1, kToolCount); }

}  // namespace

void Level_1::readAhead() { kBrumo.readAhead(); }

Level_1::Level_1()
    : TreatmentLevel(kLevel, {.thumbnails = toolIcons(), .closeButtonStay = 2.3f, .opening = {.backdropScale = 2}},
                     kTopZ),
      world_(add<Layer>()),
      hint_(add<HintAnimation>({.z = kTopZ})),
      praise_(add<Praise>(
          {}, std::vector<std::string>{"", "THAT'S GOOD .mp3", "GOOD JOB .mp3", "THAT'S PERFECT .mp3", ""})),
      tools_(*add<Layer>({.z = 2}),
             {.icons = toolIcons(), .boardSounds = true, .handDelay = 0.8f, .handZ = 20, .firstIconPulses = true}),
      brushSound_(add<RubbingSound>({}, "brush teeth.mp3", 1.08f)),
      combSound_(add<RubbingSound>({}, "comb.mp3", 0.47f)) {
  addBackground(*world_, "Level_1_i-pad.png");
  addPatient();
  addTools();
  addPopups();

  // The panel slides in after 1 s and Brumo has arrived at 1.75 s, both while touch is still off.
  blockTouch(4);
  playLater(0.8f, "A AW I AM IN TROUBLE I NEED YOUR HELP.mp3", 3.49f);
  scheduleOnce(&Level_1::ToolPanalCreate, 1);
  expressions_->start();
}

void Level_1::addPatient() {
  brumo_ = addCharacter(*world_, kBrumo, {.at = Vec2{1024, 9}, .scale = 1.6f});
  brumo_->setAnimation(0, "idle_Sad", true);
  brumo_->run(later(1.3f, moveTo(0.45f, {419, 9}, Ease::BackOut)));
  expressions_ = add<Expressions>({}, *brumo_, Expressions::brumoRows());

  foam_ = wear("Level_1_Tool1_teeth-dust.png", "mouth", {10, 4});
  foam_->hide();
  bubbles_ = wear("Level_1_Tool1_BRUSH_bubble.png", "mouth", {8, -6});
  // The foam is hidden but the bubbles are only transparent, since brushing_ works on them while
  // they are shown.
  bubbles_->setOpacity(0);
  coatDirt_ = {wear("level1_clothdirt1.png", "bone14", {-58, 35}, -0.4f),
               wear("level1_clothdirt2.png", "bone14", {60, 50}, -0.4f),
               wear("level1_clothdirt3.png", "bone14", {30, -5}, -0.4f)};
  keyInHand_ = wear("Level_1_Tool2_FULLkey.png", "R_hand_2", {0, -65}, -0.4f);
  keyInHand_->hide();
  tangle_ = wear("Level_1_Tool3_hair.png", "beard3", {90, -145}, -0.2f);

  brokenKey_ = world_->addSprite("Level_1_Tool2_Brokenkey.png", {.at = Vec2{665, 158}, .z = 100});
}

SkeletonSprite* Level_1::wear(const std::string& picture, const std::string& bone, Vec2 offset, float offsetScale) {
  SkeletonSprite* sprite = SkeletonSprite::create(picture, *brumo_)->AttachBone(bone, offset);
  sprite->SetOffsetScale(offsetScale);
  sprite->CanUpdateRotation(false);
  return sprite;
}

void Level_1::addTools() {
  // These are the large tools that follow the finger. They stay parked until take() moves them,
  // while the small icons belong to tools_.
  carried_ = {addSprite("Level_1_Tool1_brush.png", {.at = kParked, .z = kTopZ}),
              addSprite("Level_1_Tool2_tourch.png", {.at = kParked, .z = 90000}),
              addSprite("Level_1_Tool3_comb.png", {.at = kParked, .z = kTopZ}),
              addSprite("Level_1_Tool4_mug.png", {.at = kParked, .z = kTopZ}),
              addSprite("level1_New_cloth.png", {.at = kParked, .z = kTopZ, .scale = kFoldedDress})};
  carried(Tool::Torch).addSprite("Level_1_Tool2_light.png", {.at = Vec2{145, 40}, .z = -1});
  carried(Tool::Juice).addSprite("Level_1_Tool4_ice-cream.png", {.at = Vec2{64, 104}, .z = 3});
  carried(Tool::Juice).addSprite("Level_1_Tool4_mug_straw.png", {.at = Vec2{77, 165}, .z = 2});
  mendedKey_ =
      addSprite("Level_1_Tool2_FULLkey.png", {.at = Vec2{407, 499}, .z = kTopZ, .scale = 1.6f, .visible = false});

  const auto topping = [this](const std::string& picture, Vec2 place) {
    // The toppings sit on the juice icon, so they move and pulse with it. serveJuice() shows them
    // and dragMug() hides them again.
    return tools_.icon(Tool::Juice).addSprite(picture, {.at = place, .z = 3, .scale = 0.63f, .visible = false});
  };
  iconToppings_ = {topping("Level_1_Tool4_mug_straw.png", {49, 104}), topping("Level_1_Tool4_ice-cream.png", {43, 71})};
}

void Level_1::addPopups() {
  const auto keyPlaced = [this](int key) {
    praise_->AppritiationSound();
    if (key == 1) perform(*brumo_, {"idle", "Happy_To_Sad"});
  };
  // Both popups dim the level with the progress popup's backdrop, so a change to its state shows
  // in all three.
  keyPuzzle_ = add<KeyPuzzle>({.z = 50000}, *this, progress_.backdrop(), keyPlaced, [this] { handOverKey(); });
  mixer_ = add<JuiceMixer>({.z = 90000}, *this, progress_.backdrop(), *hint_, *praise_, [this] { serveJuice(); });
}

void Level_1::ToolPanalCreate() {
  tools_.slideIn();
  progress_.slideIn();
}

void Level_1::touchBegan(Vec2 touch) {
  if (keyPuzzle_->isOpen()) return keyPuzzle_->press(touch);
  if (mixer_->isOpen()) return mixer_->press(touch);
  if (progress_.handleTouch(touch)) return;

  const std::optional<Tool> tool = tools_.toolAt<Tool>(touch);
  if (!tool) return;
  // The brush and the mug pulse. Any other icon that moves is still on its way to its place.
  if (tool == Tool::Brush) return takeBrush(touch);
  // The drink goes from Wanted through BeingServed and Served to Drunk. In the second and the last
  // of these a touch on the icon does nothing.
  if (tool == Tool::Juice && drink_ == Drink::Served) return takeMug(touch);
  if (tools_.icon(*tool).isRunningActions()) return;

  if (tool == Tool::Torch) takeTorch(touch);
  if (tool == Tool::Comb) takeComb(touch);
  if (tool == Tool::Juice && drink_ == Drink::Wanted) openMixer();
  if (tool == Tool::Dress) takeDress(touch);
}

void Level_1::touchMoved(Vec2 touch) {
  if (keyPuzzle_->isOpen()) return keyPuzzle_->drag(touch);
  if (mixer_->isOpen()) return mixer_->drag(touch);
  // A tool that has reached its goal has already emptied inHand_, so the rest of that drag is
  // ignored.
  if (!inHand_) return;

  hideSettingPanal();
  switch (*inHand_) {
    case Tool::Brush: return dragBrush(touch);
    case Tool::Torch: return dragTorch(touch);
    case Tool::Comb: return dragComb(touch);
    case Tool::Juice: return dragMug(touch);
    case Tool::Dress: return dragDress(touch);
  }
}

void Level_1::touchEnded(Vec2) {
  if (keyPuzzle_->isOpen()) return keyPuzzle_->release();
  if (mixer_->isOpen()) return mixer_->release();
  // Empty after a tool has finished, so lifting the finger doesn't put it back a second time.
  if (!inHand_) return;

  switch (*inHand_) {
    case Tool::Brush: return putBackBrush();
    case Tool::Torch: return putBackTorch();
    case Tool::Comb: return putBackComb();
    case Tool::Juice: return putBackMug();
    case Tool::Dress: return putBackDress();
  }
}

bool Level_1::closePopup() {
  if (keyPuzzle_->isOpen()) {
    // Closing the puzzle counts as a failed try: the torch isn't marked done and can open it
    // again.
    keyPuzzle_->close();
  } else if (mixer_->isOpen()) {
    mixer_->close();
  } else {
    return progress_.closeByBackKey();
  }
  return true;
}

void Level_1::start_touch() {
  setTouchEnabled(true);
  if (!reachesLevelEnd()) return;

  scheduleOnce(&Level_1::treatment_open, 3);
  celebrate(0, "WELL DONE YOU DID A GREAT JOB VERY HAPPY WITH YOU .mp3");
  // Touch was switched on above and goes off again for the ending. The popup comes after 3 s, and
  // touch_true is due at 6 s.
  setTouchEnabled(false);
  scheduleOnce(&Level_1::touch_true, 6);
  expressions_->stop();
  // Animations still queued behind the current one would otherwise follow the happy loop.
  brumo_->clearTracks();
  brumo_->setAnimation(0, "idle_Happy", true);
}

void Level_1::turnToPanel() {
  expressions_->stop();
  audio().stopAllEffects();
  tools_.stopInviting();
  perform(*brumo_, {"Left"});
}

void Level_1::take(Tool tool, Vec2 place) {
  // Must come before the tool's sound, because it stops every effect that is playing.
  turnToPanel();
  playEffect(tool == Tool::Torch ? "torch On.mp3" : "Tap Button.mp3");
  tools_.icon(tool).hide();
  carried(tool).setPosition(place);
  inHand_ = tool;
}

void Level_1::putBack(Tool tool) {
  inHand_.reset();
  showSettingPanal();
  hint_->HideRoundHint();
  // The brush needs the longer block. The mouth timer from takeBrush() and the foam's delayed
  // vanish both run for kLookSeconds and must be over before the brush can be taken again.
  blockTouch(tool == Tool::Brush ? kLookSeconds : 1);
  sendHome(tool, 0.5f);
}

void Level_1::sendHome(Tool tool, float seconds) {
  carried(tool).run(moveAndPark(seconds, tools_.home(tool)));
  // The icon reappears at the moment the large tool arrives and is parked.
  tools_.icon(tool).run(later(seconds, appear()));
}

void Level_1::finishUsing(Tool tool, float touchBlock, float rewardWait) {
  // Emptied here so that touchEnded() doesn't also put the tool back. Sending the large tool home
  // is left to the caller, because the flights differ.
  inHand_.reset();
  showSettingPanal();
  hint_->HideRoundHint();
  finishTool(tool, {.burstWait = rewardWait});
  blockTouch(touchBlock);
}

void Level_1::resumeExpressions() {
  // After the level's end Brumo keeps his happy loop, so the expressions must not start again.
  if (hasEnded()) return;
  expressions_->lockFor(2);
  expressions_->start();
}

void Level_1::zoomIn(Vec2 anchor, float seconds) {
  world_->setAnchor(anchor);
  world_->run(scaleTo(seconds, 1.2f));
}

void Level_1::takeBrush(Vec2 touch) {
  take(Tool::Brush, touch + kBrushGrip);
  playEffect("BRUSHING TIME .mp3");
  brumo_->addAnimation(0, "Brush", false);
  // finishBrush() leaves the foam transparent, so its opacity is restored here along with its
  // visibility.
  foam_->run(later(kLookSeconds, fadeIn(0), appear()));
  zoomIn({0.5f, 0.5f}, 0.5f);
  mouthIsOpen_ = false;
  // Until this fires, dragBrush() moves the brush but doesn't rub.
  after(kLookSeconds, [this] { mouthIsOpen_ = true; });
  hint_->RoundHint({419, 594}, 1.3f);
}

void Level_1::dragBrush(Vec2 touch) {
  carried(Tool::Brush).setPosition(touch + kBrushGrip);
  if (!mouthIsOpen_ || !Rect::at(touch + kBristles.origin(), kBristles.size()).intersects(kTeeth)) return;

  hint_->HideRoundHint();
  brushSound_->restartUnlessRecent();
  // True ends the brushing. The brush can be used again later, but its reward comes only the first
  // time.
  if (brushing_.rub(*bubbles_)) finishBrush();
}

void Level_1::finishBrush() {
  endBrushing();
  finishUsing(Tool::Brush, 2);
  playEffect("HMM GOOD JOB.mp3");
  burst(kTeeth.origin());
  zoomOut(0.4f);
  foam_->run(later(0.2f, fadeTo(0.2f, 0)));
  sendHome(Tool::Brush, 0.2f);
  perform(*brumo_, {"Brush_EB", "Happy_To_Sad"});
}

void Level_1::putBackBrush() {
  endBrushing();
  putBack(Tool::Brush);
  perform(*brumo_, {"Happy_To_Sad"});
  resumeExpressions();
  foam_->run(later(kLookSeconds, vanish()));
  zoomOut();
  playLater(0.5f, "put sound.mp3", 0.26f);
}

// Finished or not, brushing starts from nothing the next time.
void Level_1::endBrushing() {
  brushSound_->stop();
  brushSound_->actionfinished();
  bubbles_->run(later(0.2f, fadeTo(0.2f, 0)));
  brushing_.reset();
}

void Level_1::takeTorch(Vec2 touch) {
  // Only the x of the grip is used here; the first move adds the y.
  take(Tool::Torch, touch + Vec2{kTorchGrip.x, 0});
  // A torch that has done its work can still be carried about, but it finds nothing more.
  if (isDone(Tool::Torch)) return;
  // Still at scale 0, so nothing is dimmed yet, but the progress button stays shut while the torch searches.
  progress_.backdrop().show();
  // The anchor {1, 0} is the lower right corner, so the zoom keeps the broken key at {665, 158} in
  // view.
  zoomIn({1, 0}, 0.3f);
  hint_->RoundHint({672, 190});
}

void Level_1::dragTorch(Vec2 touch) {
  Sprite& torch = carried(Tool::Torch);
  torch.setPosition(touch + kTorchGrip);
  if (isDone(Tool::Torch) || !torch.box().intersects(brokenKey_->box())) return;

  // finishUsing() isn't called, because finding the key doesn't finish the tool. That waits for
  // handOverKey().
  inHand_.reset();
  hint_->HideRoundHint();
  keyPuzzle_->open();
  // The torch is home after 0.2 + 0.4 + 0.5 = 1.1 s, which is the wait for its icon below.
  torch.run(later(0.2f, moveBy(0.4f, {-100, 0}), moveAndPark(0.5f, tools_.home(Tool::Torch))));
  tools_.icon(Tool::Torch).run(later(1.1f, appear()));
  zoomOut(0.6f);
  perform(*brumo_, {"Happy_To_Sad"});
}

void Level_1::putBackTorch() {
  // Undoes the show() in takeTorch(), or the progress button would stay shut.
  progress_.backdrop().hide();
  putBack(Tool::Torch);
  resumeExpressions();
  zoomOut();
  playLater(0.5f, "torch off.mp3", 0.31f);
}

void Level_1::handOverKey() {
  finishUsing(Tool::Torch, 1.3f);
  brokenKey_->hide();
  // The puzzle has shrunk away after 1 s, so the mended key appears at 1.3 s on a clear screen. It
  // vanishes at 1.3 + 0.3 + 0.5 = 2.1 s, when the key in Brumo's hand takes its place.
  mendedKey_->run(later(1.3f, appear(), moveBy(0.3f, {0, 50}),
                        spawn(jumpTo(0.5f, {634, 244}, -200, 1), scaleTo(0.5f, 1)), vanish()));
  keyInHand_->run(later(2.1f, appear()));
}

void Level_1::takeComb(Vec2 touch) {
  take(Tool::Comb, touch + Vec2{kCombGrip.x, 0});
  if (!isDone(Tool::Comb)) hint_->RoundHint({422, 450}, 1.3f);
}

void Level_1::dragComb(Vec2 touch) {
  carried(Tool::Comb).setPosition(touch + kCombGrip);
  // The whole box of the comb counts here, unlike the brush, where only the bristles do.
  if (isDone(Tool::Comb) || !carried(Tool::Comb).box().intersects(kBeard)) return;

  hint_->HideRoundHint();
  combSound_->restartUnlessRecent();
  // False means that there is tangle left, and the comb stays in the hand.
  if (!combing_.rub(*tangle_)) return;

  finishUsing(Tool::Comb, 2);
  burst({427, 424});
  sendHome(Tool::Comb, 0.2f);
  perform(*brumo_, {"idle", "Happy_To_Sad"});
  praise_->AppritiationSound();
}

// Unlike the brush, the comb keeps its progress when it is put down.
void Level_1::putBackComb() {
  combSound_->stop();
  combSound_->actionfinished();
  putBack(Tool::Comb);
  resumeExpressions();
}

void Level_1::openMixer() {
  turnToPanel();
  TapSound();
  tools_.icon(Tool::Juice).run(bounce(0.15f));
  // inHand_ stays empty. The lift of this same touch goes to the mixer, which carries nothing yet
  // and ignores it.
  mixer_->open();
}

void Level_1::serveJuice() {
  drink_ = Drink::BeingServed;
  for (Sprite* topping : iconToppings_) topping->show();
  // This is called when the serving starts, so the mug can be taken only after the popup's 4.5 s.
  // The pulse then invites the child to it.
  tools_.icon(Tool::Juice).run(later(JuiceMixer::kServingSeconds, call([this] { drink_ = Drink::Served; }), pulse()));
}

void Level_1::takeMug(Vec2 touch) {
  hideSettingPanal();
  settle(tools_.icon(Tool::Juice));
  take(Tool::Juice, touch + kMugGrip);
  hint_->RoundHint({416, 579}, 1.3f);
}

void Level_1::dragMug(Vec2 touch) {
  Sprite& mug = carried(Tool::Juice);
  mug.setPosition(touch + kMugGrip);
  // No isDone() check is needed: the mug can be taken only while the drink is Served, and the
  // lines below end that.
  if (!mug.box().intersects(kLips)) return;

  finishUsing(Tool::Juice, 1, 1.5f);
  drink_ = Drink::Drunk;
  mug.setPosition({375, 472});
  // Brumo drinks for 0.5 + 1 = 1.5 s, when both bursts are due. The mug is home at 1.8 s, and its
  // icon appears then.
  mug.run(sequence(moveBy(0.5f, {0, 5}), delay(1), moveAndPark(0.3f, tools_.home(Tool::Juice))));
  for (Sprite* topping : iconToppings_) topping->hide();
  tools_.icon(Tool::Juice).setOpacity(150);
  tools_.icon(Tool::Juice).run(later(1.8f, appear()));
  perform(*brumo_, {"Drink", "idle_Happy", "idle"});
  burst({418, 574}, 1.5f);
  praise_->AppritiationSound();
}

void Level_1::putBackMug() {
  putBack(Tool::Juice);
  // The flight home also takes 0.5 s, so the pulse begins as the icon returns.
  tools_.icon(Tool::Juice).run(later(0.5f, pulse()));
}

void Level_1::takeDress(Vec2 touch) {
  take(Tool::Dress, touch + kDressGrip);
  playEffect("KINDLY CHANGE MY DRESS .mp3");
  if (!isDone(Tool::Dress)) hint_->RoundHint({368, 322});
}

void Level_1::dragDress(Vec2 touch) {
  Sprite& dress = carried(Tool::Dress);
  dress.setPosition(touch + kDressGrip);
  if (!dress.box().intersects(kCoat)) return;

  finishUsing(Tool::Dress, 1);
  // The dress unfolds to full size as it jumps onto Brumo. It is folded again only after it is
  // parked, ready for the next take.
  dress.run(sequence(spawn(jumpTo(0.5f, {414, 311}, 50, 1), scaleTo(0.5f, 1)), park(), setScaleTo(kFoldedDress)));
  tools_.icon(Tool::Dress).run(later(1, appear()));
  // The dirt goes at 0.5 s, under the dress that lands at that moment.
  for (Sprite* dirt : coatDirt_) dirt->run(later(0.5f, vanish()));
  perform(*brumo_, {"idle_Happy", "idle"});
  burst({415, 336}, 1);
}

void Level_1::putBackDress() {
  putBack(Tool::Dress);
  resumeExpressions();
}

}  // namespace clinic
