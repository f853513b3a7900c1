// A level as its treatments see it: the layer that they add their things to, whose touches they may hold off, and
// whose buttons and bursts they use.
#pragma once

#include "helpers/Motions.h"
#include "helpers/ParticleSetup.h"
#include "helpers/Sounds.h"
#include "screens/SettingPanal.h"

namespace clinic {

class Ward : public Layer {
 public:
  /// Touch goes off now and start_touch runs after `seconds`, or sooner if it is pending already.
  void blockTouch(float seconds) {
    setTouchEnabled(false);
    scheduleOnce(&Ward::start_touch, seconds);
  }
  virtual void start_touch() { setTouchEnabled(true); }
  /// A second one-shot that turns touch on, for when it must not share start_touch's due time.
  void touch_true() { setTouchEnabled(true); }

  /// The back key goes off now and start_keyBack runs after `seconds`.
  void blockBackKey(float seconds) {
    setKeypadEnabled(false);
    scheduleOnce(&Ward::start_keyBack, seconds);
  }

  SettingPanal& settingPanal() const { return *settingPanal_; }
  void showSettingPanal() const { settingPanal_->showSettingPanal(); }
  void hideSettingPanal() const { settingPanal_->hideSettingPanal(); }

  /// A sparkle on the layer for bursts at targets.
  void burst(Vec2 point, float wait = 0) const { bursts_->ResetParticle(false, point, wait); }
  /// Plays a voice line or an effect after `wait`, for `length` at most.
  void playLater(float wait, const std::string& file, float length) { run(later(wait, SoundAction(file, length))); }

 protected:
  void start_keyBack() {
    game.keyback_enable = true;
    setKeypadEnabled(true);
  }

  SettingPanal* settingPanal_ = nullptr;
  ParticleSetup* bursts_ = nullptr;
};

}  // namespace clinic
