/*
 * Follows the title screen from the splash to the map: its timed sounds, music, java calls and
 * requests, its two sound switches, the spoken lettering and the back key. The child's log gives
 * the second at which each thing happened, and the tests compare those times within 0.06 s. A game
 * started on the title is half a second ahead of one started on the splash, so the title's line
 * comes at 1 s instead of 1.5 s.
 */
#include <gmock/gmock.h>

#include "support/Child.h"

namespace clinic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTitleLine = "DOCTOR BRUMO'S CLINIC .mp3";
constexpr Vec2 kTitle{418, 781};
constexpr Vec2 kPlay{565, 160};
constexpr Vec2 kMusicSwitch{409, 140};
constexpr Vec2 kVoiceSwitch{160, 965};

auto near(float seconds) { return testing::FloatNear(seconds, 0.06f); }

/// Notes the address of every request.
struct Collector : HttpClient {
  void send(HttpRequest request) override { hits.push_back(request.url); }
  std::vector<std::string> hits;
};

TEST(Title, TheSplashLeadsByWayOfPlayToTheMapWithEachCallAtItsTime) {
  const auto collector = make<Collector>();
  Child child({.http = collector});
  child.look("splash");
  child.wait(3.8f);
  // At 3.8 s the title does not take touches yet; the tap at about 4 s counts, and the map follows
  // at 5.45 s.
  child.tapAt(kPlay);
  child.look("title");
  child.wait(0.2f);
  child.tapAt(kPlay);
  child.wait(4);

  EXPECT_THAT(child.timesOf("scene", "title"), ElementsAre(near(0.5f)));
  EXPECT_THAT(child.timesOf("sound", kTitleLine), ElementsAre(near(1.5f)));
  EXPECT_THAT(child.timesOf("scene", "map"), ElementsAre(near(5.45f))) << "the first tap came too early";
  EXPECT_THAT(child.timesOf("music", "MAIN  SCREEN MUSIC.mp3"), ElementsAre(near(1.5f), near(5.45f)));
  EXPECT_THAT(child.timesOf("java", "mainScreenTrue"), ElementsAre(near(1.5f)));
  EXPECT_THAT(child.timesOf("java", "mainScreenFalse"), ElementsAre(0, near(5.45f)));
  EXPECT_THAT(child.timesOf("java", "hideMore"), ElementsAre(0, near(4.05f)));
  EXPECT_THAT(child.timesOf("java", "showMore"), ElementsAre(near(3), near(6.95f)));
  EXPECT_THAT(child.timesOf("java", "showInterstitialAd"), ElementsAre(near(6.95f)));
  EXPECT_THAT(collector->hits,
              ElementsAre(testing::HasSubstr("VKT_MainScreen"), testing::HasSubstr("VKT_Levelscreen")));
  // The title began at 0.5 s, so its five-second timer falls due at 5.5 s, just after the map
  // came. It is now about 8 s, and the map's own key is not due until after 10 s.
  EXPECT_FALSE(game.keyback_enable) << "the title's timer must not open the map's back key early";
}

TEST(Title, EachSwitchSilencesItsOwnSoundAndShowsIt) {
  Child child({.start = "title"});
  child.waitForTouch();
  const auto volumes = [] { return std::pair{audio().backgroundMusicVolume(), audio().effectsVolume()}; };

  child.tapAt(kMusicSwitch);
  EXPECT_EQ(volumes(), std::pair(0.f, 1.f));
  child.tapAt(kVoiceSwitch);
  EXPECT_EQ(volumes(), std::pair(0.f, 0.f));
  EXPECT_EQ(child.heard("Other button.mp3"), 1);

  child.tapAt(kPlay);
  child.waitForScene("map");
  child.waitForTouch();
  child.tapAt(child.placeOf("home.png"));
  child.waitForScene("title");
  child.waitForTouch();
  child.look("switched-off");
  // Still the one from before the switches: coming back with the voice off adds no line.
  EXPECT_EQ(child.heard(kTitleLine), 1);
  EXPECT_EQ(child.timesOf("music", "MAIN  SCREEN MUSIC.mp3").size(), 1);

  child.tapAt(child.placeOf("Main_Screen_sound-off.png"));
  child.tapAt(child.placeOf("Main_Screen_vocal-off.png"));
  EXPECT_EQ(volumes(), std::pair(1.f, 1.f));
  EXPECT_TRUE(child.sees("Main_Screen_sound-on.png") && child.sees("Main_Screen_vocal-on.png"));
}

TEST(Title, TheLetteringSaysItsNameButNotOverItself) {
  Child child({.start = "title"});
  for (const float wait : {5.f, 2.f, 0.6f}) {
    child.wait(wait);
    child.tapAt(kTitle);
  }
  // The taps fall at about 5, 7 and 7.7 s. The second comes while the line from 5 s is still being
  // spoken and is dropped.
  EXPECT_THAT(child.timesOf("sound", kTitleLine), ElementsAre(near(1), near(5), near(7.7f)));
}

TEST(Title, TheBackKeyGoesToTheActivityOnceItIsOn) {
  Child child({.start = "title"});
  for (const float wait : {4.8f, 0.3f}) {
    child.wait(wait);
    child.back();
  }
  child.wait(2);
  EXPECT_THAT(child.timesOf("java", "getInstance"), ElementsAre(near(5.1f)));
  EXPECT_EQ(child.scene(), "title");
}

TEST(Title, LeftAloneItFindsEveryAnimationAndKeepsItsButtonsInShape) {
  Child child({.start = "title"});
  child.wait(300);
  EXPECT_THAT(child.missing(), IsEmpty());
  // A point 40 units off the usual tap, both ways, must still hit, which a button left shrunken by
  // its animations could miss.
  EXPECT_TRUE(child.find("Main_Screen_play.png").box().contains(kPlay + Vec2{40, 40}));
}

}  // namespace
}  // namespace clinic
