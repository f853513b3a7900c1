/*
 * Checks rules that hold across the levels: when the back key works, and that a new level starts
 * with the shared flags in game cleared.
 */
#include <gmock/gmock.h>

#include "support/Child.h"

namespace clinic {
namespace {

TEST(EveryLevel, TheBackKeyLeadsToTheMapFromTheFifthSecondOn) {
  for (int level = 1; level <= kLevelCount; ++level) {
    Child child(level);
    // The key is pressed at 4.9 seconds, when it must do nothing, and again at 5.1.
    child.wait(4.9f);
    child.back();
    EXPECT_FALSE(director().isChangingScene()) << level;
    child.wait(0.2f);
    child.back();
    const float pressed = child.time();
    child.waitForScene("map");
    EXPECT_NEAR(child.time() - pressed, level == 1 || level == 2 || level == 5 ? 1.5f : 0.5f, 0.01f) << level;
  }
}

TEST(EveryLevel, StartsWithTheGatesClearAlsoIfTheOneBeforeOpensAPopupBehindTheIris) {
  const std::array gates{&game.paint_popup,       &game.isPopupTouch, &game.ismedicinelayeropen, &game.WhichPopUpOpen,
                         &game.isnoticeboardopen, &game.tooldone,     &game.thumbScale};
  Child child(1);
  child.wait(2.1f);
  // Sets the flags half a second later, when the tap below has already started the change to level
  // 2.
  child.layer().after(0.5f, [&] {
    for (bool* gate : gates) *gate = true;
  });
  child.tapAt(child.placeOf("next.png"));
  child.waitForScene("level 2");
  EXPECT_THAT(gates, testing::Each(testing::Pointee(false)));
}

}  // namespace
}  // namespace clinic
