/*
 * Builds the village map and turns taps on it into changes of screen. The constructor places the
 * pictures and boards, and a second later `setTouchON` lets touches in. `touchBegan` then hands a
 * tap to the home button, the language button or a board. A tapped board's number is stored in
 * `game.whichlevel`, which the burst, the next screen and the ambulance's starting place on a
 * newly made map read from there.
 */
#include "screens/Level.h"

#include <span>

#include "app/GoogleAnalytics.h"
#include "app/ScreenScale.h"
#include "app/Screens.h"
#include "app/demoClass.h"
#include "helpers/Sounds.h"
#include "helpers/TransitionRoundFade.h"

namespace clinic {
namespace {

constexpr Vec2 kHouses[]{{625, 219}, {148, 311}, {244, 665}, {649, 762}, {256, 849}};
constexpr Vec2 kTrees[]{{84, 863}, {770, 766}, {234, 410}, {354, 320}, {57, 649}, {772, 490}};
constexpr Vec2 kDecorations[]{{39, 225}, {741, 382}, {728, 507}, {673, 455}};

struct Board {
  Vec2 foot;
  float scale = 1;
};

/// Those up the hill are further away.
constexpr Board kBoards[kLevelCount]{
    {{599, 77}},        {{378, 66}},         {{214, 131}},       {{353, 217}},       {{556, 313}},
    {{438, 423}, 0.9f}, {{437, 569}, 0.85f}, {{431, 660}, 0.8f}, {{416, 786}, 0.8f},
};

// With the anchor at the bottom centre, a place is the point where the picture stands, and a board
// scaled to 0.8 shrinks towards its foot instead of leaving the ground.
constexpr Vec2 kOnItsFoot{0.5f, 0};
constexpr Color kNumberColor{253, 202, 80};
constexpr Scale kHomeButtonScale{1.5f, 1.3f};

/// Picture n of the series goes to place n.
void addSeries(Node& map, const std::string& series, std::span<const Vec2> places, Placement placement = {}) {
  // Pictures count from 1 while the places start at index 0, so house_1.png lands at (625, 219)
  // and house_5.png at (256, 849).
  for (int number = 1; const Vec2 place : places) {
    placement.at = place;
    map.addSprite(fmt::format("{}_{}.png", series, number++), placement);
  }
}

}  // namespace

Level::Level() {
  // `keyBackClicked` ignores the key while this is false.
  game.keyback_enable = false;
  scheduleOnce(&Level::setTouchON, 1);
  scheduleOnce(&Level::show_fulladd, 1.5f);
  game.isMainScreen = false;
  demoClass::Promotion_ShowHomeScreenPopup(false);
  startMusic();

  addVillage();
  addSnow(100);
  languageButton_ = addLanguageButton(20);
  homeButton_ = addSprite("home.png", {.at = Vec2{55, 965}, .z = 20, .scale = kHomeButtonScale});

  add<ScreenScale>()->ScaleMyView_Init();
  enableBackKeyAfter(5);
  add<GoogleAnalytics>()->call_google_analytics("VKT_Levelscreen");
}

void Level::addVillage() {
  addSprite("level_i-pad.png", {.at = kCentre});
  ambulance_ = add<Ambulance>({}, game.whichlevel);
  addSeries(*this, "house", kHouses);
  for (int number = 1; number <= kLevelCount; ++number) addBoard(number);
  addSeries(*this, "trees", kTrees, {.z = 1, .anchor = kOnItsFoot});
  addSeries(*this, "dec", kDecorations, {.z = 1});
}

void Level::addBoard(int number) {
  const auto& [foot, scale] = kBoards[number - 1];
  Sprite* sign = addSprite("bord.png", {.at = foot, .scale = scale, .anchor = kOnItsFoot});
  // `board` finds the sign by this tag and dereferences it unchecked, so the tags from 1 to
  // `kLevelCount` must stay with the boards.
  sign->setTag(number);
  sign->add<Label>({.at = Vec2{29, 78}}, std::to_string(number), "Arial", 37)->setColor(kNumberColor);
}

void Level::setTouchON() {
  setKeypadEnabled(true);
  setTouchEnabled(true);
}

void Level::show_fulladd() {
  demoClass::Promotion_ShowMoreButton();
  demoClass::ShowFullScreenAd();
}

void Level::touchBegan(Vec2 point) {
  if (game.isMultiLanguagePopupOpen) return;

  if (homeButton_->box().contains(point)) return tapHomeButton();
  if (languageButton_->box().contains(point)) return tapLanguageButton();
  // The first hit wins, so where two boxes overlap the lower number is taken.
  for (int number = 1; number <= kLevelCount; ++number) {
    if (board(number).box().contains(point)) return tapBoard(number);
  }
}

void Level::tapHomeButton() {
  // It must end on the button's own scale, 1.5 by 1.3, as ending on 1 would leave it smaller than
  // before.
  homeButton_->run(scaleThrough(0.2f, {1.3f, kHomeButtonScale}, Ease::BackInOut));
  ButtonSound();
  leaveForTitle(1.5f);
}

// Touches go off at once, so a second tap cannot ask for another chooser in the 0.4 seconds before
// `call_multi`. They return after 3 seconds, and from then on the popup flag in `touchBegan` keeps
// taps off the map.
void Level::tapLanguageButton() {
  languageButton_->run(scaleThrough(0.2f, {1.2f, {1.2f, 1}}, Ease::BackInOut));
  setKeypadEnabled(false);
  setTouchEnabled(false);
  enableBackKeyAfter(3);
  demoClass::Promotion_HideMoreButton();
  ButtonSound();
  scheduleOnce(&Level::call_multi, 0.4f);
  scheduleOnce(&Level::setTouchON, 3);
}

void Level::tapBoard(int number) {
  beginLeaving();
  board(number).run(repeat(3, scaleThrough(1, {1.1f, 1})));
  screens.readLevelAhead(number);
  // Stores the new level and yields the old one: with the ambulance at 2, a tap on board 5 gives
  // `from` 2 and `whichlevel` 5. `particles` and `level_redirect` read the new number later, when
  // the drive has ended.
  const int from = std::exchange(game.whichlevel, number);
  ambulance_->run(sequence(Ambulance::route(from, number), call([this] { particles(); }), delay(1.5f),
                           call([this] { level_redirect(); })));
}

void Level::particles() {
  playEffect("particle 2.mp3");
  add<ParticleSystem>({.at = board(game.whichlevel).position(), .z = 10000}, "eventPartical1.plist");
}

void Level::level_redirect() {
  demoClass::Promotion_HideMoreButton();
  irisTo(screens.level(game.whichlevel), 1);
}

void Level::keyBackClicked() {
  if (!game.keyback_enable) return;
  audio().stopAllEffects();
  // The key closes an open chooser first, and leaves the map only if there was none to close.
  if (!closeChooser()) leaveForTitle(1);
}

void Level::leaveForTitle(float seconds) {
  beginLeaving();
  demoClass::Promotion_HideMoreButton();
  irisTo(screens.title(), seconds);
}

}  // namespace clinic
