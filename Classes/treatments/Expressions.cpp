/*
 * Plays a random row whenever the lock is free, then locks itself for that row's time. The
 * scheduled exp1_finish() frees the lock, and the next tick picks again.
 */
#include "treatments/Expressions.h"

namespace clinic {

// On the cleared track 0 the first animation starts at once and the others queue behind it.
void perform(SkeletonAnimation& skeleton, const std::vector<std::string>& animations) {
  skeleton.clearTracks();
  for (const std::string& animation : animations) skeleton.addAnimation(0, animation, false);
}

// The rows give only their animations, so each keeps the lock of 3 s and has no sound.
std::vector<Expressions::Row> Expressions::brumoRows() {
  return {{{"Down", "idle_Eb", "idle_Sad"}},     {{"idle_Happy", "idle_Happy_Eb", "idle_Sad"}},
          {{"idle_Happy", "Left", "idle_Eb"}},   {{"Right", "idle_Eb", "idle_Sad"}},
          {{"Sneez", "Up", "Idle_EB"}},          {{"idle_Eb", "Right_Sad", "idle_Sad"}},
          {{"idle_Eb", "Left_Sad", "idle_Sad"}}, {{"idle_Eb", "Up", "idle_Happy"}}};
}

void Expressions::lockFor(float seconds) {
  locked_ = true;
  scheduleOnce(&Expressions::exp1_finish, seconds);
}

void Expressions::glanceAtPanel() {
  perform(patient_, {"Left"});
  lockFor(3);
  start();
}

void Expressions::Random_Expression_brumo() {
  if (locked_) return;
  const Row& row = rows_[static_cast<std::size_t>(randomBelow(static_cast<int>(rows_.size())))];
  perform(patient_, row.animations);
  if (!row.sound.empty()) audio().playEffect(row.sound);
  lockFor(row.lock);
}

}  // namespace clinic
