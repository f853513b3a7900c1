// The effects that every screen uses.
#pragma once

#include "helpers/TimedActions.h"

namespace clinic {

// The id lets a caller stop this effect later, or spare it when others are silenced.
inline EffectId playEffect(const std::string& file) { return audio().playEffect(file); }

inline void TapSound() { playEffect("Tap Button.mp3"); }
inline void PutSound() { playEffect("put sound.mp3"); }
inline void ButtonSound() { playEffect("Other button.mp3"); }

// The duration also holds back the next step of a sequence, here for 0.39 seconds.
inline Action popupOpenSound() { return SoundAction("pop up open.mp3", 0.39f); }
inline Action popupCloseSound() { return SoundAction("pop up close.mp3", 0.57f); }

}  // namespace clinic
