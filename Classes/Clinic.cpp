#include "Clinic.h"

#include "app/ScreenScale.h"
#include "app/Screens.h"
#include "app/demoClass.h"
#include "helpers/TransitionRoundFade.h"
#include "levels/level1/Level_1.h"
#include "levels/level2/Level_2.h"
#include "levels/level3/level_3.h"
#include "levels/level4/Level4.h"
#include "levels/level5/phase5.h"
#include "levels/level6/Level_6.h"
#include "levels/level7/Level_7.h"
#include "levels/level8/Level_8.h"
#include "levels/level9/Level_9.h"
#include "screens/Level.h"
#include "screens/Main_Screen.h"
#include "screens/SplashScreen.h"

namespace clinic {
namespace {

/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

Ref<Scene> levelScene(int number) {
  switch (number) {
    case 1: return Level_1::scene();
    case 2: return Level_2::scene();
    case 3: return level_3::scene();
    case 4: return Level4::scene();
    case 5: return phase5::scene();
    case 6: return Level_6::scene();
    case 7: return Level_7::scene();
    case 8: return Level_8::scene();
    default: return Level_9::scene();
  }
}

Ref<Scene> sceneNamed(const std::string& name) {
  if (name == "splash") return SplashScreen::scene();
  if (name == "title") return Main_Screen::scene();
  return name == "map" ? Level::scene() : levelScene(std::stoi(name));
}

}  // namespace

Clinic::Clinic(Host host, JavaSide& java, Size frameSize, const std::string& start)
    : director_(std::move(host), frameSize), delegate_([start] { return sceneNamed(start); }) {
  screens = {Main_Screen::scene, Level::scene, levelScene};
  demoClass::connect(&java);
  keepIrisReady();
  delegate_.applicationDidFinishLaunching();
  director_.update(0);
}

Clinic::~Clinic() {
  demoClass::connect(nullptr);
  ScreenScale::reset();
  game = {};
}

void Clinic::runFrame() {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<float> passed = now - lastFrame_.value_or(now);
  lastFrame_ = now;
  director_.update(std::min(passed.count(), kLongestFrame));
  director_.draw();
}

}  // namespace clinic
