/*
 * Moves three pieces from the patient to a receiving hand, with the panel's icon as the tool. A
 * piece has one sprite on the patient and one in the hand, and a shared sprite on the icon takes
 * the picture of whichever piece is held, so picking and dropping come down to showing and hiding.
 * held_ points into pieces_, so that vector must not grow once the constructor is done.
 */
#include "levels/level8/GarbagePicker.h"

#include "helpers/SkeletonSprite.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{30, 70};
constexpr Vec2 kJaws{20, 40};
constexpr Vec2 kHandPlace{698, 251};

struct PieceValues {
  const char* picture;
  const char* bone;
  Vec2 offset;
  float rotation;
  Rect grip;
  Vec2 ringPlace;
  Vec2 placeInHand;
};

constexpr std::array<PieceValues, 3> kPieces{{
    {"garbage_02.png", "bone4", {-100, 50}, 0, {398, 770, 20, 20}, {403, 774}, {-60, 0}},
    {"garbage_01.png", "R_Hand2", {-20, -10}, -50, {563, 459, 20, 20}, {568, 463}, {-80, 0}},
    {"garbage_03.png", "bone13", {-30, -50}, -100, {398, 313, 20, 20}, {421, 327}, {-50, 10}},
}};

}  // namespace

GarbagePicker::GarbagePicker(Ward& ward, SkeletonAnimation& patient, ReceivingHand& hand, Sprite& icon, Vec2 home)
    : ward_(ward),
      hand_(hand),
      icon_(icon),
      home_(home),
      pieceInJaws_(icon.addSprite("garbage_01.png", {.at = icon.size().centre() + kJaws, .z = -1, .visible = false})) {
  for (const PieceValues& values : kPieces) {
    SkeletonSprite* onPatient = SkeletonSprite::create(values.picture, patient)->AttachBone(values.bone, values.offset);
    onPatient->SetOffsetRotation(values.rotation);
    pieces_.push_back({values.grip, values.ringPlace, onPatient, hand.addItem(values.picture, values.placeInHand),
                       ward.add<HintAnimation>({.z = 100000000})});
  }
}

void GarbagePicker::take(Vec2 point) {
  settle(icon_, 1.4f);
  icon_.setPosition(point);
  for (const Piece& piece : pieces_) {
    if (!piece.dropped) piece.ring->RoundHint(piece.ringPlace);
  }
}

bool GarbagePicker::carry(Vec2 point) {
  icon_.setPicture("Level_8_Tool4_Move.png");
  icon_.setPosition(point + kGrip);
  if (!held_) pickIfReached();
  if (!held_ || !icon_.box().intersects(hand_.box())) return false;

  drop();
  // After the first and second drop the picker stays out, so a single drag can clear all three
  // pieces.
  if (!std::ranges::all_of(pieces_, &Piece::dropped)) return false;
  for (const Piece& piece : pieces_) piece.inHand->hide();
  goHome();
  return true;
}

void GarbagePicker::putBack() {
  // The piece wasn't marked as dropped, so the next take rings it again.
  if (const Piece* piece = std::exchange(held_, nullptr)) piece->onPatient->show();
  for (const Piece& piece : pieces_) piece.ring->HideRoundHint();
  pieceInJaws_->hide();
  goHome();
  // Longer than the 0.5 s glide home, so the icon can't be caught on its way.
  ward_.blockTouch(1);
}

void GarbagePicker::pickIfReached() {
  const auto reached = std::ranges::find_if(
      pieces_, [this](const Piece& piece) { return !piece.dropped && icon_.box().intersects(piece.grip); });
  if (reached == pieces_.end()) return;
  held_ = &*reached;
  held_->onPatient->hide();
  held_->ring->HideRoundHint();
  pieceInJaws_->setPicture(held_->onPatient->picture());
  pieceInJaws_->show();
  for (const Piece& piece : pieces_) {
    if (!piece.dropped) continue;
    // goHome may have left a delayed vanish on these sprites. Unless it is stopped, the pieces
    // already dropped could disappear from the hand as it comes back in.
    piece.inHand->stopActions();
    piece.inHand->show();
  }
  hand_.setZ(1);
  hand_.comeIn(0.5f, kHandPlace);
}

void GarbagePicker::drop() {
  ward_.burst(hand_.position());
  pieceInJaws_->hide();
  held_->inHand->show();
  held_->dropped = true;
  // Cleared last, since the lines above still work through it.
  held_ = nullptr;
}

void GarbagePicker::goHome() {
  icon_.setPicture("Level_8_Tool4.png");
  icon_.run(sequence(moveTo(0.5f, home_), ZorderChange(3), setScaleTo(1)));
  hand_.leave(0.5f);
  // The same hand takes the dirty bud in the ear, and must come there empty.
  for (const Piece& piece : pieces_) piece.inHand->run(later(0.5f, vanish()));
}

}  // namespace clinic
