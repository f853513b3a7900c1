// A level with five tools: which of them are done, the reward for each, and the popup that shows the progress.
#pragma once

#include "levels/LevelBase.h"
#include "treatments/ProgressPopup.h"

namespace clinic {

class TreatmentLevel : public LevelBase {
 public:
  bool isDone(ToolNumber tool) const { return done_[tool.index]; }

 protected:
  /// Beside the progress button.
  static constexpr Vec2 kRewardPlace{800, 58};

  /// What a tool earns the first time that it is done.
  struct Reward {
    float burstWait = 0;
    Vec2 burstPlace = kRewardPlace;
    bool wobble = true;
    /// On the layer for bursts at targets, also in a level that has a layer for rewards.
    bool onTargetLayer = false;
    /// Also when a done tool is used again.
    bool everyTime = false;
  };

  /// Without `rewardBurstZ` the rewards share the layer for bursts at targets.
  /// The progress button waits off screen until `progress_.slideIn()`.
  TreatmentLevel(const Values& values, ProgressPopup::Values progress, std::optional<int> rewardBurstZ);

  /// Marks the tool done, with the reward if it wasn't already.
  void finishTool(ToolNumber tool, const Reward& reward);
  void finishTool(ToolNumber tool) { finishTool(tool, Reward{}); }
  /// Also brings the buttons back, and after the last tool starts the level's end, without a closing line.
  void finishToolAndCheck(ToolNumber tool, const Reward& reward);
  /// The completion check. True once: the first time that it is asked with all five tools done.
  bool reachesLevelEnd();
  bool hasEnded() const { return levelEnded_; }

  void pulseNextButton() { settingPanal_->nextButton->run(pulse(0.4f, 1.2f, 1.4f)); }
  /// Scheduled 3 s after the level's end. As it stands: the next button pulses, and the progress popup shows
  /// itself while touch is off for 4 s.
  virtual void treatment_open();

  bool closePopup() override { return progress_.closeByBackKey(); }

  ProgressPopup progress_;

 private:
  ParticleSetup* rewardBursts_;
  PerTool<bool> done_{};
  bool levelEnded_ = false;
};

}  // namespace clinic
