/*
 * Tests the language chooser over the title and the map: picking a language, keeping it over a
 * restart, closing, the clipping of the list and the reading of LanguageName.plist. openChooser
 * brings it up by its button and waits until it can be touched. A pick sets game.LanguageID and
 * leads to the title, while closing leaves the opener's scene running.
 */
#include <gmock/gmock.h>

#include "screens/LanguageSelection.h"
#include "support/Child.h"
#include "widgets/ScrollView.h"

namespace clinic {
namespace {

constexpr Vec2 kCloseButton{700, 800};

/// No player can reach the language button, so this brings it onto the screen first.
void openChooser(Child& child) {
  child.wait(5.1f);
  Sprite& button = *child.all("Main_Screen_mulity.png").at(0);
  button.setPosition({700, 965});
  button.setScale(1);
  child.tapAt(button.position());
  child.wait(3.1f);
}

bool isOpen(const Child& child) { return !child.nodes<LanguageSelection>().empty(); }

TEST(LanguageChooser, APickLeadsToTheTitleAndOutlastsARestart) {
  const auto data = makeTemporaryFolder();
  {
    // The first game is gone at the end of this block, so the second starts afresh on the same
    // data folder.
    Child child({.start = "map", .data = data});
    openChooser(child);
    for (int swipe = 0; swipe < 2; ++swipe) child.drag({384, 300}, {384, 700}, 2);
    child.look("popup-languages");
    child.wait(1);
    child.tapAt(child.placeOf("FlagNo_12.png"));
    child.waitForScene("title");

    EXPECT_EQ(child.timesOf("java", "call_multilang").size(), 2);
    EXPECT_FALSE(game.isMultiLanguagePopupOpen);
    EXPECT_THAT(child.missing(), testing::IsEmpty());
  }
  const Child restarted({.data = data});
  // Flag pictures count from 1 and languages from 0: FlagNo_12 is language 11.
  EXPECT_EQ(game.LanguageID, 11);
  std::filesystem::remove_all(data);
}

TEST(LanguageChooser, ItsRowsAreInTheOrderOfTheLanguageNumbers) {
  const std::vector<std::string> codes = [] {
    const Child child({.start = "splash"});
    return Plist::load("LanguageName.plist").value().texts("LanguageCode");
  }();
  ASSERT_EQ(codes.size(), 55);
  for (const int row : {0, 12, 22, 39, 54}) {
    const Child child({.language = codes[row]});
    EXPECT_EQ(game.LanguageID, row);
  }
}

TEST(LanguageChooser, ItCoversItsOpenerUntilTheButtonOrTheBackKeyClosesIt) {
  for (const std::string screen : {"title", "map"}) {
    for (const bool byBackKey : {false, true}) {
      SCOPED_TRACE(screen + (byBackKey ? ", back key" : ", button"));
      Child child({.start = screen});
      openChooser(child);
      child.tapAt({590, 140});  // Play on the title, and board 1 on the map.
      child.wait(3);
      ASSERT_TRUE(isOpen(child));

      byBackKey ? child.back() : child.tapAt(kCloseButton);
      EXPECT_FALSE(isOpen(child) || game.isMultiLanguagePopupOpen);
      EXPECT_EQ(child.scene(), screen);
      // Left alone, either screen makes this call once; the second one belongs to the chooser's
      // coming and going.
      EXPECT_EQ(child.timesOf("java", "showMore").size(), 2);
      EXPECT_EQ(child.timesOf("java", "mainScreenTrue").size(), screen == "title" ? 2 : 0);
    }
  }
}

TEST(LanguageChooser, RowsShowInsideTheListOnlyOnAnySurface) {
  for (const Size surface : {Size{768, 1024}, {360, 780}, {1200, 1600}}) {
    Child child({.start = "map", .frameSize = surface});
    openChooser(child);
    child.nodes<ScrollView>().at(0)->setContentOffset({0, 200});
    const Image screen = child.screenshot();
    const auto isRowAt = [&](float y) {
      // Heights are given for a screen of 1024 units: 256 becomes pixel row 195 on a surface 780
      // high.
      const Color pixel = screen.at(screen.width * 8 / 10, static_cast<int>(y * surface.height / 1024));
      return pixel.b > pixel.r + 50;
    };
    // The list's edges lie between 240 and 256 and between 768 and 780, so a row must show just
    // inside them and be cut off just outside.
    EXPECT_TRUE(isRowAt(256) && isRowAt(768)) << surface.width;
    EXPECT_FALSE(isRowAt(240) || isRowAt(780)) << surface.width;
  }
}

TEST(LanguageChooser, AMissingOrShortListGivesTheRowsThatItHas) {
  const auto assets = makeTemporaryFolder();
  // Each call starts a new game, so it reads the folder as it is at that moment.
  const auto rows = [&assets] {
    Child child({.assets = assets});
    child.layer().add<LanguageSelection>();
    child.tapAt(kCentre);
    return child.nodes<ScrollView>().at(0)->getAllCells().size();
  };
  EXPECT_EQ(rows(), 0);

  writeFile(assets / "LanguageName.plist", R"(<plist><dict>
    <key>LanguageCode</key><array><string>ad</string><string>af</string><string>ar</string></array>
    <key>Name</key><array><string>Andorran</string><string>Afrikaans</string></array></dict></plist>)");
  // Three codes but two names: a row needs both, so the shorter array sets the count.
  EXPECT_EQ(rows(), 2);
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace clinic
