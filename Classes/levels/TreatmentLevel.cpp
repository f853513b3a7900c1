/*
 * Records which tools are done and turns that into rewards and the level's end. finishTool() marks
 * a tool and plays its burst; reachesLevelEnd() counts the marks, and its single true starts the
 * timer for treatment_open().
 */
#include "levels/TreatmentLevel.h"

namespace clinic {

TreatmentLevel::TreatmentLevel(const Values& values, ProgressPopup::Values progress, std::optional<int> rewardBurstZ)
    : LevelBase(values),
      progress_(*this, std::move(progress), done_),
      rewardBursts_(rewardBurstZ ? add<ParticleSetup>({.z = *rewardBurstZ}) : bursts_) {}

void TreatmentLevel::finishTool(ToolNumber tool, const Reward& reward) {
  if (std::exchange(done_[tool.index], true) && !reward.everyTime) return;
  (reward.onTargetLayer ? bursts_ : rewardBursts_)->ResetParticle(false, reward.burstPlace, reward.burstWait);
  if (reward.wobble) progress_.wobble();
}

void TreatmentLevel::finishToolAndCheck(ToolNumber tool, const Reward& reward) {
  finishTool(tool, reward);
  showSettingPanal();
  if (!reachesLevelEnd()) return;
  scheduleOnce(&TreatmentLevel::treatment_open, 3);
  celebrate(0.1f);
  pulseNextButton();
}

bool TreatmentLevel::reachesLevelEnd() {
  // The count is tested first, so levelEnded_ is set only when the last tool is done. The other
  // way round, the first early check would use up the one true.
  return std::ranges::count(done_, true) == kToolCount && !std::exchange(levelEnded_, true);
}

void TreatmentLevel::treatment_open() {
  pulseNextButton();
  progress_.showBriefly();
  blockTouch(4);
}

}  // namespace clinic
