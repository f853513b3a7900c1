// What the title and the map have in common: the music, the snow, the gate on the back key and the language chooser.
#pragma once

#include "app/Game.h"

namespace clinic {

class LanguageSelection;

class FrontScreen : public Layer {
 protected:
  static void startMusic();
  void addSnow(int z);
  /// It lies off the screen at scale 0: no language changes anything yet.
  Sprite* addLanguageButton(int z);

  void enableBackKeyAfter(float seconds) { scheduleOnce(&FrontScreen::keyback_on, seconds); }
  /// Takes touch and the back key away for good, also if the back key is still to be switched on.
  void beginLeaving();

  void openChooser(int z);
  /// Whether it was open.
  bool closeChooser();

 private:
  void keyback_on();

  Weak<LanguageSelection> chooser_;
};

}  // namespace clinic
