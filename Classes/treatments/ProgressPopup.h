// The clipboard button in a level's corner, and the popup that grows out of it with a tick for each finished tool.
#pragma once

#include "treatments/ToolNumber.h"
#include "treatments/Ward.h"

namespace clinic {

class ProgressPopup {
 public:
  struct Opening {
    bool tapSound = true;
    /// The button bounces and the backdrop fades in. Otherwise the backdrop is there at once, and the close button
    /// grows when the popup has.
    bool gentle = true;
    float wait = 0.2f;
    float seconds = 0.5f;
    float soundDelay = 0.2f;
    float backdropScale = 1;
  };

  struct Closing {
    /// The close button bounces before the popup goes. Otherwise it goes at once.
    bool gentle = false;
    bool stopsEffects = false;
    bool tapSound = false;
    /// No sound without it.
    std::optional<float> soundDelay = 0;
    float soundLength = 0.57f;
  };
  static const Closing kGentleClosing;

  /// The defaults are the most common values.
  struct Values {
    std::vector<std::string> thumbnails;
    PerTool<float> thumbnailScales{0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
    int buttonZ = 1000;
    bool lowersButtonOnTallPhones = true;
    std::string backdrop = "Level_1_transperant.png";
    Vec2 backdropPlace = kCentre;
    int backdropZ = 1000;
    int z = 5000;
    Vec2 anchor{0.95f, 0.05f};

    /// Each further tick pops 0.2 s later, and each one's sound follows it by `tickSoundLag`.
    float firstTickDelay = 0.8f;
    float tickSoundLag = 0.1f;
    /// How long the close button stays when the popup shows itself.
    float closeButtonStay = 2.6f;

    /// A touch that opens the popup by its button or closes it by its close button goes on to the level.
    bool touchGoesOn = false;

    Opening opening;
    Closing byButton = kGentleClosing;
    Closing byBackdrop{.stopsEffects = true};
    Closing byBackKey = kGentleClosing;
  };

  /// `done` is the level's own flags; they are read whenever the popup opens.
  ProgressPopup(Ward& ward, Values values, const PerTool<bool>& done);

  /// The button comes in 1.2 s from now.
  void slideIn();
  /// The button's reward for a finished tool.
  void wobble();

  /// Each gives true if the touch stops there. Opening and closing hold touch off for a second.
  bool closeIfTouched(Vec2 point);
  bool openIfTouched(Vec2 point);
  bool handleTouch(Vec2 point) { return closeIfTouched(point) || openIfTouched(point); }
  /// False unless the player has it open. The in-level panel comes back.
  bool closeByBackKey();

  /// For a level that opens and closes it by itself.
  void open();
  void close(const Closing& closing);
  /// The level's end: it opens with its ticks and closes itself about 3 s later.
  void showBriefly();

  Sprite& button() const { return *button_; }
  /// Other popups may dim the level with it too. While it is visible the button does not answer.
  Sprite& backdrop() const { return *backdrop_; }

  static Action dimming(float scale) { return sequence(appear(), setScaleTo(scale), fadeIn(0.3f)); }
  static Action undimming() { return sequence(vanish(), fadeOut(0.3f), setScaleTo(0)); }

 private:
  void stopAnimations();
  void popTicks();

  Ward& ward_;
  Values values_;
  const PerTool<bool>& done_;
  Sprite* button_;
  Sprite* backdrop_;
  Layer* popup_;
  Sprite* closeButton_ = nullptr;
  PerTool<Sprite*> ticks_{};
};

inline const ProgressPopup::Closing ProgressPopup::kGentleClosing{
    .gentle = true, .stopsEffects = true, .tapSound = true};

}  // namespace clinic
