/*
 * Runs a matching game in which twelve numbered objects are dragged from a shelf onto the shadows
 * of four rows. The constructor fills rows_ and shelf_, touchBegan copies the touched object into
 * carried_, and touchMoved judges it during the drag, not at the release. accept, refuse and
 * touchEnded all empty carried_, so whatever is left of a judged touch does nothing. After a
 * match, check_continue_tool ends the level if all the rows are complete.
 */
#include "levels/level9/Level_9.h"

#include "treatments/Expressions.h"

namespace clinic {
namespace {

constexpr Rig kBrumo{"Character_brumo"};

constexpr std::array<ShadowRow::Values, 4> kRows{{
    {{"Girl_Stand"}, 0.2f, {89, 895}, {89, 812}, {71, 823}},
    {{"Animal"}, 0.22f, {89, 643}, {89, 561}, {71, 568}},
    {{"Granny"}, 0.22f, {89, 379}, {89, 302}, {71, 312}},
    {{"Kevi"}, 0.2f, {89, 126}, {89, 43}, {71, 50}},
}};

// The order counts: the first place gets object 1 with its picture, and the last gets object 12.
constexpr std::array<Vec2, 12> kHomes{{{278, 546},
                                       {475, 530},
                                       {708, 578},
                                       {265, 420},
                                       {476, 436},
                                       {715, 431},
                                       {262, 274},
                                       {478, 265},
                                       {709, 257},
                                       {270, 108},
                                       {485, 123},
                                       {707, 113}}};
constexpr Vec2 kGrip{0, 60};
constexpr Vec2 kHandStart{303, 643};
constexpr int kShelvedZ = 2;
constexpr int kCarriedZ = 200;
constexpr float kGlideSeconds = 0.5f;

constexpr std::array kWrongLines{"A AA THAT'S WRONG .mp3", "NO NO IT'S WRONG .mp3"};
constexpr std::array kRightLines{"BE CAREFUL .mp3",         "PERFECT WORK .mp3",  "SO SMART .mp3",
                                 "VERY CLEVER .mp3",        "VERY GOOD .mp3",     "VERY WELL DONE .mp3",
                                 "YES THAT'S PERFECT .mp3", "YES WELL DONE .mp3", "YOU ARE A GENIUS .mp3"};

/// What the four in the windows do together: for each of them, the animations of tracks 0 and 1.
struct Fidget {
  // A nullptr leaves that track empty, because Char1anim clears the tracks first and then sets
  // those that have a name.
  const char* tracks[kRows.size()][2];
  float seconds;
};
// The four pairs follow the order of kRows. In the first fidget Girl_Stand plays Idle on track 0
// and Left on track 1, while Animal plays just Up on track 0.
constexpr std::array<Fidget, 7> kFidgets{{
    {{{"Idle", "Left"}, {"Up", nullptr}, {"Idle", "Right"}, {nullptr, "Down"}}, 4.3f},
    {{{nullptr, "Right"}, {nullptr, "Down"}, {nullptr, "Left"}, {nullptr, "Up"}}, 4.3f},
    {{{nullptr, "Up"}, {nullptr, "Left"}, {nullptr, "Down"}, {nullptr, "Right"}}, 4.3f},
    {{{nullptr, "Down"}, {nullptr, "Right"}, {nullptr, "Up"}, {nullptr, "Left"}}, 4.3f},
    {{{"Idle_EB", "Idle"}, {"Idle_EB", "Idle"}, {"Idle", "Idle_EB"}, {"Idle_EB", "Idle"}}, 2.3f},
    {{{"Happy", "Idle_EB"}, {"Idle_EB", "Idle"}, {"Happy", "Idle_EB"}, {"Idle_EB", "Idle"}}, 2.3f},
    {{{"Idle", "Idle_EB"}, {"Happy", "Idle"}, {"Idle", "Idle_EB"}, {"Happy", "Idle"}}, 2.3f},
}};

std::string shelvedPicture(int number) { return fmt::format("level_9_main_object_{}.png", number); }

}  // namespace

void Level_9::readAhead() {
  kBrumo.readAhead();
  for (const ShadowRow::Values& row : kRows) row.character.readAhead();
}

// draws_ is given 12 objects and 2 * 4 = 8, and all four rows share it. As a member it is ready
// before the body adds the rows that take it.
Level_9::Level_9()
    : LevelBase({.number = 9, .screenName = "VKT_Level_9", .settingPanalZ = 100000, .burstZ = 1000, .snowZ = 1500000}),
      draws_(kHomes.size(), 2 * kRows.size()) {
  setTouchEnabled(true);
  addBackground(*this, "level_9_BG.png");
  set_charetr();
  addSprite("level_9_Self.png", {.at = kCentre});
  set_charcter_panel_objects();
  Char1anim();

  hand_ = addSprite("Indication_Hand.png", {.at = kHandStart, .z = 10000, .scale = 0, .rotation = -80});
  hand_->run(showTheWay(kHandStart, {144, 911}, 1.5f, 0.5f));
  playLater(0.5f, "KINDLY PLACE ALL THE TOOLS PROPERLY.mp3", 3);
}

void Level_9::set_charetr() {
  brumo_ = addCharacter(*this, kBrumo, {.at = Vec2{600, 249}, .scale = 1.3f});
  add<Expressions>({}, *brumo_, Expressions::brumoRows())->start();
}

void Level_9::set_charcter_panel_objects() {
  for (const ShadowRow::Values& row : kRows) rows_.push_back(add<ShadowRow>({}, row, draws_));
  for (const Vec2 home : kHomes) {
    // Taken before the object is added, so the numbers run from 1 to 12.
    const int number = static_cast<int>(shelf_.size()) + 1;
    shelf_.push_back({number, home, addSprite(shelvedPicture(number), {.at = home, .z = kShelvedZ})});
  }
}

void Level_9::Char1anim() {
  const Fidget& fidget = anyOf(kFidgets);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    SkeletonAnimation& character = rows_[row]->character();
    character.clearTracks();
    for (const int track : {0, 1}) {
      if (const char* animation = fidget.tracks[row][track]) character.setAnimation(track, animation, false);
    }
  }
  // Schedules itself again after each fidget, so the characters keep moving: after 4.3 s for the
  // first four fidgets and 2.3 s for the last three. The animations don't loop.
  scheduleOnce(&Level_9::Char1anim, fidget.seconds);
}

void Level_9::touchBegan(Vec2 point) {
  for (const Object& object : shelf_) {
    // Where boxes overlap, the last object on the shelf wins. carried_ is a copy, so it stays
    // valid when accept erases from shelf_.
    if (object.sprite->box().contains(point)) carried_ = object;
  }
  if (!carried_) return;

  TapSound();
  // Stops what an earlier release may have left running. Its delayed change of picture and height
  // would otherwise undo the next two lines.
  carried_->sprite->stopActions();
  carried_->sprite->setPicture(fmt::format("level_9_main_object_{}wsh.png", carried_->number));
  carried_->sprite->setZ(kCarriedZ);
  perform(*brumo_, {point.x > 237 ? "Down" : "Down_Left"});
  // The pointing hand is started in the constructor and nowhere else here, so it is gone for good
  // once an object has been picked up.
  hand_->stopActions();
  hand_->setOpacity(0);
}

void Level_9::touchMoved(Vec2 point) {
  if (!carried_) return;
  hideSettingPanal();
  Sprite& sprite = *carried_->sprite;
  sprite.setPosition(point + kGrip);

  // An object that no row wants is never told off.
  const auto rightRow = std::ranges::find(rows_, carried_->number, &ShadowRow::target);
  if (rightRow == rows_.end()) return;
  // The right row is asked first, so an object that lies over two shadows at once is accepted and
  // not refused.
  if ((*rightRow)->isShadowUnder(sprite)) {
    accept(**rightRow);
  } else if (std::ranges::any_of(rows_, [&](const ShadowRow* row) { return row->isShadowUnder(sprite); })) {
    refuse(**rightRow);
  }
}

void Level_9::touchEnded(Vec2) {
  if (!carried_) return;
  // Must be started before sendHome, which empties carried_. The delay equals the glide, so the
  // shelf picture and height come back as the object arrives.
  carried_->sprite->run(later(kGlideSeconds, ImageChange(shelvedPicture(carried_->number)), ZorderChange(kShelvedZ)));
  sendHome();
  perform(*brumo_, {"idle"});
}

void Level_9::accept(ShadowRow& row) {
  // Emptying carried_ at once makes later movements and the release of this touch do nothing.
  // There is no check for an empty carried_, so the caller must have an object in hand.
  const Object object = *std::exchange(carried_, std::nullopt);
  // Off the shelf, the object can't be picked up again from its slot.
  std::erase_if(shelf_, [&](const Object& other) { return other.number == object.number; });
  showSettingPanal();
  object.sprite->run(moveAndPark(kGlideSeconds, row.slot(), Ease::BackInOut));
  burst(row.slot(), kGlideSeconds);
  row.match(kGlideSeconds);
  if (!row.isComplete()) blockTouch(kGlideSeconds);
  say(anyOf(kRightLines), kGlideSeconds);
  check_continue_tool();
}

void Level_9::refuse(const ShadowRow& rightRow) {
  // The advice is spoken once, at the first mistake with an object that belongs to the first row.
  // For the other rows the && stops early and leaves hasAdvised_ as it was.
  if (&rightRow == rows_.front() && !std::exchange(hasAdvised_, true)) {
    playEffect("LOOK AT THE SHADOW PROPERLY .mp3");
  } else {
    say(anyOf(kWrongLines), 0.2f);
  }
  sendHome();
}

// Needs an object in carried_ and empties it at the end, so callers must be done with it first.
// Touch is blocked for the same 0.5 s that the glide takes.
void Level_9::sendHome() {
  showSettingPanal();
  blockTouch(kGlideSeconds);
  carried_->sprite->run(moveTo(kGlideSeconds, carried_->home));
  carried_.reset();
}

// Just one line can be waiting: a new one cancels the call still pending and starts its own wait.
void Level_9::say(const char* line, float wait) {
  nextLine_ = line;
  unschedule(&Level_9::vocal_mathod);
  scheduleOnce(&Level_9::vocal_mathod, wait);
}

void Level_9::check_continue_tool() {
  if (!std::ranges::all_of(rows_, &ShadowRow::isComplete)) return;
  settingPanal_->open_settingpanel();
  setTouchEnabled(false);
  playLater(0.6f, "BRAVO YOU DID IT .mp3", 2);
  celebrate(0);
}

}  // namespace clinic
