/*
 * Shows one picture while the title's files are read ahead, then gives way to the title; the
 * member keeps the prepared textures alive until this layer goes.
 */
#include "screens/SplashScreen.h"

#include "app/Screens.h"
#include "app/demoClass.h"
#include "screens/Main_Screen.h"

namespace clinic {

SplashScreen::SplashScreen() {
  game.isMainScreen = false;
  demoClass::Promotion_HideMoreButton();
  demoClass::Promotion_ShowHomeScreenPopup(false);
  addSprite("Splash_ipad_Potrait@Normal.png", {.at = kCentre});
  scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
  titlePictures_ = Main_Screen::readAhead();
}

void SplashScreen::RunMyScene() { director().replaceScene(screens.title()); }

}  // namespace clinic
