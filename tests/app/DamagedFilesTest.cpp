#include <gmock/gmock.h>

#include "headless/CheckingMixer.h"
#include "playthroughs/Playthroughs.h"
#include "screens/LanguageSelection.h"
#include "support/Readings.h"
#include "support/RefusedThreads.h"
#include "support/Scratch.h"

namespace clinic {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Emptied, CutShort, Corrupted };
constexpr std::array kDamages{Damage::Missing, Damage::Emptied, Damage::CutShort, Damage::Corrupted};
constexpr std::array kPlaythroughs{playLevel1, playLevel2, playLevel3, playLevel4, playLevel5,
                                   playLevel6, playLevel7, playLevel8, playLevel9};

void spoil(const ScratchFolder& folder, const std::string& name, Damage damage, std::mt19937& random) {
  if (damage == Damage::Missing) return folder.remove(name);
  std::string bytes = readFile(folder.path() / name).value();
  if (damage == Damage::Corrupted) {
    for (int flips = 0; flips < 8; ++flips) bytes[random() % bytes.size()] ^= static_cast<char>(1 << random() % 8);
  } else {
    bytes.resize(damage == Damage::CutShort ? bytes.size() / 2 : 0);
  }
  folder.put(name, bytes);
}

std::set<std::string> assetNames() {
  std::set<std::string> names;
  for (const auto& file : fs::directory_iterator(Player::builtAssets())) {
    if (file.is_regular_file()) names.insert(file.path().filename());
  }
  return names;
}

/// The director updates its mixer late in a frame, so a frame that the game left by an exception is not counted.
struct FrameCounter : CheckingMixer {
  void update() override { ++frames; }
  long frames = -1;  // The launch takes a frame of no time.
};

class EveryFile : public testing::TestWithParam<Damage> {};

TEST_P(EveryFile, IsLoggedOnceAndEveryScreenGoesOnWithoutIt) {
  const ScratchAssets assets;
  std::mt19937 random(1);
  for (const std::string& name : assetNames()) spoil(assets, name, GetParam(), random);

  std::set<std::string> kinds;
  for (const std::string screen : {"splash", "map", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    const LogBook log;
    Child child({.start = screen, .assets = assets.path(), .mixer = make<CheckingMixer>()});
    child.wait(5.1f);
    if (screen == "map") child.layer().add<LanguageSelection>();
    for (int drag = 0; drag < 10; ++drag) child.drag({97, 130.f * (drag % 5 + 2)}, {500, 100.f * drag});
    child.screenshot();
    child.back();
    child.wait(2);

    for (const std::string& name : child.missing()) {
      EXPECT_EQ(log.linesWith('"' + name + '"'), 1) << name;
      kinds.insert(fs::path(name).extension());
    }
  }
  EXPECT_THAT(kinds, testing::IsSupersetOf({".png", ".json", ".plist"}));
  // Half a sound or font still works as far as it goes, and so may one with a few wrong bits.
  if (GetParam() == Damage::Missing || GetParam() == Damage::Emptied) {
    EXPECT_THAT(kinds, testing::IsSupersetOf({".mp3", ".ttf", ".atlas"}));
  }
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, EveryFile, testing::ValuesIn(kDamages));

class Playing : public testing::TestWithParam<int> {
 protected:
  void play(Child& child) const { kPlaythroughs.at(GetParam() - 1)(child); }
};

// With most files whole, the child gets deep into the popups before she meets a gap.
TEST_P(Playing, SomeDamagedFilesMayStopTheChildButNeverTheGame) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const ScratchAssets assets;
    std::mt19937 random(seed);
    for (const std::string& name : assetNames()) {
      if (random() % 12 == 0) spoil(assets, name, kDamages[random() % kDamages.size()], random);
    }
    const LogBook log;
    const auto mixer = make<FrameCounter>();
    Child child({.start = std::to_string(GetParam()), .seed = seed, .assets = assets.path(), .mixer = mixer});
    try {
      play(child);
    } catch (const std::exception& error) {
      ASSERT_EQ(mixer->frames, std::lround(child.time() * Player::kFramesPerSecond)) << seed << ": " << error.what();
    }
    child.screenshot();
  }
}

TEST_P(Playing, ALevelEndsAlthoughNothingCanBeSaved) {
  // Root may write anywhere, but not below a file.
  const ScratchFolder folder;
  folder.put("file", "");
  const LogBook log;
  Child child({.start = std::to_string(GetParam()), .data = folder.path() / "file/data"});
  play(child);
  EXPECT_THAT(child.missing(), testing::IsEmpty());
  EXPECT_EQ(log.linesWith("settings.json"), 1);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, Playing, testing::Range(1, kLevelCount + 1));

// The title's characters are read ahead on a thread of their own, its background and the potion kitchen decoded ahead
// on the decoding threads, and level 2's background where it is first drawn.
TEST(DamagedFiles, AFileWhoseReadingThrowsOnAnyThreadIsReportedOnceAndTheGameGoesOn) {
  const Readings readings(
      {"Character_brumo.json", "Main_Screen_Bg.png", "Level_2_background_Mixing_Game.png", "Level_2_i-pad.png"});
  const auto reportedOnce = [](const Child& child, const LogBook& log) {
    for (const std::string& name : child.missing()) EXPECT_EQ(log.linesWith('"' + name + '"'), 1) << name;
  };
  {
    const LogBook log;
    Child child(Player::Options{});
    child.waitForScene("title");
    child.wait(0.1f);
    EXPECT_THAT(child.missing(), testing::IsSupersetOf({"Character_brumo.json", "Main_Screen_Bg.png"}));
    child.screenshot();
    child.wait(6);
    child.tapAt(child.placeOf("Main_Screen_play.png"));
    child.waitForScene("map");
    reportedOnce(child, log);
  }
  {
    const LogBook log;
    Child child(2);
    child.wait(0.1f);
    EXPECT_THAT(child.missing(), testing::ElementsAre("Level_2_background_Mixing_Game.png"));
    child.screenshot();
    playLevel2(child);
    EXPECT_THAT(child.missing(), testing::ElementsAre("Level_2_background_Mixing_Game.png", "Level_2_i-pad.png"));
    reportedOnce(child, log);
  }
}

TEST(DamagedFiles, ACharacterReadAheadIsReadOnceAndNotOnTheGameThread) {
  const Readings readings;
  Child child(Player::Options{});
  child.waitForScene("title");
  EXPECT_EQ(readings.begun().count("Character_brumo.json"), 1);
  EXPECT_EQ(readings.begunOnTheGameThread().count("Character_brumo.json"), 0);
}

// On a phone with no thread to spare, the pictures are decoded and the characters read on the game's own thread.
TEST(DamagedFiles, AGameThatCanStartNoThreadOfItsOwnDoesItsReadingItselfAndPlaysOn) {
  const Readings readings;
  const RefusedThreads refused;
  {
    Child child(Player::Options{});
    child.waitForScene("title");
    child.screenshot();
    child.wait(6);
    child.tapAt(child.placeOf("Main_Screen_play.png"));
    child.waitForScene("map");
    child.screenshot();
    EXPECT_THAT(child.missing(), testing::IsEmpty());
  }
  {
    Child child(2);
    child.screenshot();
    playLevel2(child);
    EXPECT_THAT(child.missing(), testing::IsEmpty());
  }
  EXPECT_THAT(readings.begun(),
              testing::IsSupersetOf({"Character_brumo.json", "Main_Screen_Bg.png", "Level_2_i-pad.png"}));
  EXPECT_EQ(readings.begunOnTheGameThread(), readings.begun());
  EXPECT_GT(refused.refusals(), 0);
}

TEST(DamagedFiles, SettingsOfAnyTypeOrSizeLetTheGameStart) {
  const ScratchFolder data;
  for (const char* text : {R"({"Scale_Ratio": 0.)", R"({"SpineResetData": 2147483647, "Scale_Ratio": "wide"})",
                           R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": -99999999999})"}) {
    data.put("settings.json", text);
    const LogBook log;
    Child child({.data = data.path()});
    child.waitForScene("title");
    EXPECT_EQ(director().runningScene()->scale(), Scale(1)) << text;
  }
}

}  // namespace
}  // namespace clinic
