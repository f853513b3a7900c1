// A sticker that one finger drags and two fingers scale and turn, with an optional close button that removes it.
#pragma once

#include <string>

#include "app/Game.h"

namespace clinic {

class GestureSprite : public Sprite, public TouchListener {
 public:
  /// Both give null if the picture is missing.
  static Ref<GestureSprite> create(const std::string& picture);
  /// The sprite and its button take the next number of the setting "GestureTag" as their tag.
  static Ref<GestureSprite> create(const std::string& picture, const std::string& closeButton);
  /// Starts the numbering again.
  static void ReloadGestures();

  explicit GestureSprite(const std::string& picture);

  /// Mind the names: this one sets the largest scale,
  void SetMinScale(float scale) { upperLimit_ = scale; }
  /// and this one the smallest.
  void SetMaxScale(float scale) { lowerLimit_ = scale; }
  void SetMoveOff(bool off) { moveOff_ = off; }
  void SetScaleOff(bool off) { scaleOff_ = off; }
  void SetRotateOff(bool off) { rotateOff_ = off; }

  /// These two act on every gesture sprite of the same parent.
  void HideCloseButton() { setCloseButtonsVisible(false); }
  void ShowCloseButton() { setCloseButtonsVisible(true); }
  void RemoveParent() { removeFromParent(); }

  void onTouchesBegan(const Touches& touches) override;
  void onTouchesMoved(const Touches& touches) override;
  void onTouchesEnded(const Touches& touches) override;
  void onTouchesCancelled(const Touches& /*touches*/) override {}

 private:
  void setCloseButtonsVisible(bool visible);
  bool isUnder(const Touch& touch) const;
  void drag(const Touch& touch);
  void pinch(const Touches& touches);

  Sprite* closeButton_ = nullptr;
  bool dragArmed_ = true;
  Vec2 dragOffset_;
  /// It adds up also while turning is off.
  float turned_ = 0;
  float upperLimit_ = 1;
  float lowerLimit_ = 0.5f;
  bool moveOff_ = false;
  bool scaleOff_ = false;
  bool rotateOff_ = false;
};

}  // namespace clinic
