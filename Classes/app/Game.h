// What all game code starts from: the engine's vocabulary, the design size, and the state that screens share.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "Engine.h"

namespace clinic {

using namespace engine;
using namespace engine::act;

/// Every position in the game is in these units, whatever the device.
inline constexpr Size My_ScreenSize{768, 1024};
inline constexpr Vec2 kCentre = My_ScreenSize.centre();
inline constexpr int kLevelCount = 9;

enum class PaintMode { Stickers, Fill, Brush };

/// It lasts as long as the process and is not stored. Only the game's thread uses it.
struct GameState {
  /// The current level, and the ambulance's stop on the map.
  int whichlevel = 1;
  bool music = true;
  bool effects = true;
  /// An index into the language codes. Nothing that is shown or said depends on it.
  int LanguageID = 10;
  /// The layout for tall phones.
  bool Changscal = false;
  bool keyback_enable = false;
  bool isMainScreen = false;
  bool isMultiLanguagePopupOpen = false;

  /// The plaster view is open.
  bool paint_popup = false;
  /// The potion popup owns the touches.
  bool isPopupTouch = false;
  /// The potion popup is open, for the back key.
  bool ismedicinelayeropen = false;
  /// The progress popup is shown, by whoever's wish.
  bool WhichPopUpOpen = false;
  /// The player has opened the progress popup.
  bool isnoticeboardopen = false;

  PaintMode Selected_Section = PaintMode::Stickers;
  /// The perfume maker's report: the drops are made, and it has closed.
  bool tooldone = false;
  bool thumbScale = false;
  /// Gesture sprites take two fingers only while this is 4.
  int selectedPhase = 0;
};

inline GameState game;

}  // namespace clinic
