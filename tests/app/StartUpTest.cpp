/*
 * Checks what a launch makes of the frame size, the device's language and the stored settings, and
 * what happens to a running game when it goes to the background, loses its GL context or changes
 * scenes. Most tests start a Child with chosen options and then read the game's global state or
 * the settings file.
 */
#include "support/Matchers.h"
#include "support/Scratch.h"

namespace clinic {
namespace {

TEST(StartUp, OnlyTallPortraitPhonesGetTheirOwnLayout) {
  // The second frame has the first one's sides swapped, so the shape alone is not enough: it must
  // stand upright. The third is upright but too wide.
  for (const auto& [frame, tall] : {std::pair{Size{640, 1136}, true}, {{1136, 640}, false}, {{768, 1024}, false}}) {
    const Child child({.frameSize = frame});
    EXPECT_EQ(game.Changscal, tall) << frame.width;
    EXPECT_EQ(director().windowSize(), My_ScreenSize);
  }
}

TEST(StartUp, TheLanguageIsTheChosenOneElseTheDevicesElseEnglish) {
  const ScratchFolder data;
  const auto languageOn = [&](const std::string& device) {
    const Child child({.data = data.path(), .language = device});
    return game.LanguageID;
  };
  // A stored number without the IsLocalAppLanguage flag is no choice, so the device's code
  // decides. Unknown and empty codes fall back to 13.
  data.put("settings.json", R"({"MyMultiLanguageID": 7})");
  for (const auto& [device, number] : {std::pair{"ad", 0}, {"hr", 22}, {"th", 49}, {"zh", 54}, {"xx", 13}, {"", 13}}) {
    EXPECT_EQ(languageOn(device), number) << device;
  }
  data.put("settings.json", R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": 7})");
  EXPECT_EQ(languageOn("hr"), 7);
}

TEST(StartUp, ResetsTheJavaSidesSettingsOnDisk) {
  const ScratchFolder data;
  // SpineResetData names the key "1001", whose value "b" names the flag to clear. Flag "c" hangs
  // on key "1002" and has to survive.
  data.put("settings.json", R"({"SpineResetData": 1001, "1001": "b", "1002": "c", "SpineDataFlag_b": true,
                                "SpineDataFlag_c": true, "IsAppOpenFirsTime_Spine": true, "Scale_Ratio": 0.5})");
  const Child child({.data = data.path()});
  EXPECT_THAT(director().runningScene()->scale(), IsAbout(1, 1));

  // A second Settings reads the file afresh, so the checks see what reached the disk and not what
  // the running game holds.
  Settings stored;
  stored.open(data.path());
  EXPECT_FALSE(stored.getBool("SpineDataFlag_b"));
  EXPECT_TRUE(stored.getBool("SpineDataFlag_c"));
  EXPECT_FALSE(stored.getBool("IsAppOpenFirsTime_Spine"));
  EXPECT_TRUE(stored.getBool("Ad_Gravity_Bottom"));
  EXPECT_EQ(stored.getFloat("AdScaleRatio"), 1);
  EXPECT_EQ(stored.getInt("SpineIndex"), 1);
  EXPECT_EQ(stored.getInt("SpineResetData"), 1000);
}

TEST(LifeCycle, NoGameTimePassesInTheBackground) {
  const auto titleComesAt = [](float secondsAway) {
    Child child({.start = "splash"});
    child.background();
    child.wait(secondsAway);
    child.foreground();
    child.waitForScene("title");
    return child.time();
  };
  // The child's clock also counts the time away. The title comes a full 20 seconds later only if
  // the splash screen stood still meanwhile; had it run on, the difference would be smaller.
  EXPECT_NEAR(titleComesAt(20) - titleComesAt(0), 20, 0.001f);
}

TEST(LifeCycle, TheBackgroundPutsTheToolDownAndTakesNoInput) {
  Child child(1);
  child.wait(6);
  child.press(child.placeOf("Level_1_Tool3.png"));
  child.dragTo({400, 800});
  child.background();
  child.step();
  // Both the tap on the menu and the back key fall into the background time. Either would leave
  // the level if it were kept for later.
  child.tapAt(child.placeOf("menu.png"));
  child.back();
  child.foreground();
  child.wait(1);
  EXPECT_EQ(child.scene(), "level 1");
  EXPECT_TRUE(child.sees("Level_1_Tool3.png"));
}

TEST(LifeCycle, ALostContextIsAnnouncedAndLeavesTheSceneAlone) {
  Child child({.start = "title"});
  const Scene* before = director().runningScene();
  int announced = 0;
  director().observe("event_come_to_foreground", [&] { ++announced; });
  child.loseContext();
  child.step();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(director().runningScene(), before);
}

TEST(LifeCycle, ASceneChangeSettlesTheOldSceneAndGivesTheNewOneTheStoredScale) {
  Stage stage;
  Scene& old = *director().runningScene();
  old.run(scaleTo(1, {1, 0}));
  // Stops the squeeze halfway, so the old scene has an unfinished action and a changed scale to
  // settle.
  stage.wait(0.5f);
  settings().set("Scale_Ratio", 0.9f);
  const auto next = make<Scene>("next");
  director().replaceScene(next);
  EXPECT_THAT(old.scale(), IsAbout(1, 1));
  EXPECT_FALSE(old.isRunningActions());
  EXPECT_THAT(next->scale(), IsAbout(1, 0.9f));
}

}  // namespace
}  // namespace clinic
