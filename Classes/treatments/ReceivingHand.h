// The hand that holds out a dish from the right edge, for what the child takes out of an ear or off a patient.
#pragma once

#include "treatments/Ward.h"

namespace clinic {

class ReceivingHand : public Sprite {
 public:
  static constexpr Vec2 kUsualPlace{698, 451};
  static constexpr int kUsualZ = 101;

  /// Adds it to the level, off screen.
  static ReceivingHand& addTo(Ward& ward) { return *ward.add<ReceivingHand>({.at = kAway, .z = kUsualZ}); }
  ReceivingHand() : Sprite("Img_hand.png") {}

  /// A hidden picture of something that will be put into it, `offset` from its centre.
  Sprite* addItem(const std::string& picture, Vec2 offset, float rotation = 0) {
    return addSprite(picture, {.at = size().centre() + offset, .rotation = rotation, .visible = false});
  }

  /// It waits from the start and whenever it comes in or leaves, until it is sent away.
  bool isWaiting() const { return waiting_; }

  /// Each of these replaces the movement before it.
  void comeIn(float seconds, Vec2 place = kUsualPlace) {
    stopActions();
    show();
    run(moveTo(seconds, place));
    waiting_ = true;
  }
  void leave(float seconds, float wait = 0) {
    stopActions();
    run(later(wait, moveTo(seconds, kAway)));
    waiting_ = true;
  }
  void sendAway(float seconds, float wait = 0) {
    leave(seconds, wait);
    waiting_ = false;
  }
  void putAway() {
    stopActions();
    setPosition(kAway);
  }

 private:
  static constexpr Vec2 kAway{6980, 451};

  bool waiting_ = true;
};

}  // namespace clinic
