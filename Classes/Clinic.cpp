/*
 * Puts the game together: a table of level makers fills the shared `screens` functions, through
 * which one screen opens another, and the delegate is then launched with the scene that `start`
 * names. Screens and the Java side are set up first, because the launch already builds a scene and
 * calls Java. After that, runFrame feeds the director with measured time, frame by frame.
 */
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

struct LevelMaker {
  Ref<Scene> (*scene)();
  void (*readAhead)();
};

constexpr std::array<LevelMaker, kLevelCount> kLevels{{
    {Level_1::scene, Level_1::readAhead},
    {Level_2::scene, Level_2::readAhead},
    {level_3::scene, level_3::readAhead},
    {Level4::scene, Level4::readAhead},
    {phase5::scene, phase5::readAhead},
    {Level_6::scene, Level_6::readAhead},
    {Level_7::scene, Level_7::readAhead},
    {Level_8::scene, Level_8::readAhead},
    {Level_9::scene, Level_9::readAhead},
}};

/// Any other number is the last level.
const LevelMaker& levelNumber(int number) {
  // The range is checked before the subtraction, so 0 and 12 both give index 9 - 1 = 8, and 1
  // gives index 0.
  return kLevels[static_cast<std::size_t>(number >= 1 && number <= kLevelCount ? number : kLevelCount) - 1];
}

Ref<Scene> levelScene(int number) { return levelNumber(number).scene(); }

Ref<Scene> sceneNamed(const std::string& name) {
  if (name == "splash") return SplashScreen::scene();
  if (name == "title") return Main_Screen::scene();
  // A name that is none of the three words must begin with a number, or std::stoi throws.
  return name == "map" ? Level::scene() : levelScene(std::stoi(name));
}

}  // namespace

// The lambda copies `start`, since the delegate keeps it after the caller's string may be gone.
Clinic::Clinic(Host host, JavaSide& java, Size frameSize, const std::string& start)
    : director_(std::move(host), frameSize), delegate_([start] { return sceneNamed(start); }) {
  screens = {Main_Screen::scene, Level::scene, levelScene, [](int number) { levelNumber(number).readAhead(); }};
  demoClass::connect(&java);
  keepIrisReady();
  delegate_.applicationDidFinishLaunching();
  director_.update(0);
}

// The members are destroyed after this body, so whatever the scenes still call while they go no
// longer reaches Java. The scale requests and `game` belong to the process, and a second Clinic
// would otherwise start with the old values.
Clinic::~Clinic() {
  demoClass::connect(nullptr);
  ScreenScale::reset();
  game = {};
}

void Clinic::runFrame() {
  const auto now = std::chrono::steady_clock::now();
  // The first frame has no predecessor and counts as 0 seconds. A stall of 2 seconds is passed on
  // as 0.1, and the rest is dropped, because lastFrame_ already holds the real time.
  const std::chrono::duration<float> passed = now - lastFrame_.value_or(now);
  lastFrame_ = now;
  director_.update(std::min(passed.count(), kLongestFrame));
  director_.draw();
}

}  // namespace clinic
