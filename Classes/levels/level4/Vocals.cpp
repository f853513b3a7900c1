/*
 * Plays a sound only when no earlier one holds the turn, and picks praise at random under the same
 * lock.
 */
#include "levels/level4/Vocals.h"

namespace clinic {
namespace {

constexpr std::array kPraise{"CORRECT .mp3", "GOODJOB .mp3",   "VERY GOD .mp3", "HMM NICE .mp3",
                             "PERFECT .mp3", "WELL DONE .mp3", "YES .mp3",      ""};

}  // namespace

EffectId Vocals::say(const std::string& file, float lockSeconds) {
  // A refused call leaves the running lock and its timer as they are.
  if (std::exchange(locked_, true)) return 0;
  scheduleOnce(&Vocals::changeVocalVal, lockSeconds);
  return file.empty() ? 0 : playEffect(file);
}

void Vocals::randomVocal(EffectId stepSound) {
  audio().stopAllEffects(stepSound);
  if (!locked_) say(kPraise[static_cast<std::size_t>(randomBelow(kPraise.size()))], 1);
}

}  // namespace clinic
