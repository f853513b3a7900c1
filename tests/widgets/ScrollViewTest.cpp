/*
 * Scripted touches drive a list of numbered cells, and the tests check its offset, its taps and
 * its bar. The fixture puts both directions on one scale, turning a distance into a finger's
 * target and the offset back into a distance, so the same scroll figures serve columns and rows. A
 * pull leaves the finger down, so that a test can look at the drag before it lifts.
 */
#include <gtest/gtest.h>

#include "support/Child.h"
#include "widgets/ScrollView.h"

namespace clinic {
namespace {

using Direction = ScrollView::Direction;

/// A window of 400 by 400 in the middle of an empty screen, with cells of 100 by 100.
class ScrollViewTest : public testing::TestWithParam<Direction> {
 protected:
  ScrollViewTest() {
    director().replaceScene(Scene::of<Layer>("empty"));
    child.step();
    view = child.layer().add<ScrollView>({.at = kCentre}, GetParam());
    view->setViewSize({400, 400});
    view->onTap = [this](const Node& cell) { tapped.push_back(cell.tag()); };
  }

  void fill(int cells) {
    for (int tag = 0; tag < cells; ++tag) {
      const auto cell = make<Node>();
      cell->setSize({100, 100});
      cell->setTag(tag);
      view->addCell(cell);
    }
  }

  /// The point that a finger reaches from the centre by scrolling on.
  Vec2 onwards(float distance) const {
    // 150 onwards is 150 above the centre in a column and 150 left of it in a row.
    return kCentre + (GetParam() == Direction::Vertical ? Vec2{0, distance} : Vec2{-distance, 0});
  }
  // The axis that doesn't scroll stays at 0, so (0, 120) in a column and (-120, 0) in a row both
  // read as 120.
  float scrolled() const { return view->getContentOffset().y - view->getContentOffset().x; }
  void pull(float distance, int frames = 1) {
    child.down(kCentre);
    child.move(onwards(distance), static_cast<float>(frames) / Child::kFramesPerSecond);
  }

  Child child{Child::Options{}};
  ScrollView* view;
  std::vector<int> tapped;
};

TEST_P(ScrollViewTest, AFlickCoastsAndATapFindsTheCellThatCameIntoView) {
  fill(20);
  child.tap(onwards(150));
  pull(120, 10);
  child.up();
  child.wait(1);
  EXPECT_NEAR(scrolled(), 120 + 66, 0.01) << "11 + 10 + ... + 1 after a last move of 12";

  // 50 from the window's start plus 186 scrolled is 236, in the cell from 200 to 300. The flick
  // itself must not count as a tap.
  child.tap(onwards(150));
  EXPECT_EQ(tapped, (std::vector{0, 2}));
}

TEST_P(ScrollViewTest, ATouchThatBeginsOutsideNeitherDragsNorTaps) {
  fill(20);
  child.tap(onwards(-250));
  child.drag(onwards(-250), kCentre);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_TRUE(tapped.empty());
}

TEST_P(ScrollViewTest, ItResistsAndSpringsBackAtBothEnds) {
  fill(5);
  pull(-80, 2);
  // The first move of 40 starts in bounds and counts in full; the second starts 40 out and counts
  // 1 - 2 * 40 / 400 = 0.8 of itself, which is 32.
  EXPECT_NEAR(scrolled(), -40 - 32, 0.01);
  child.up();
  EXPECT_NEAR(scrolled(), -72 * 0.8, 0.01);
  child.wait(1);
  EXPECT_EQ(scrolled(), 0);

  pull(180);
  child.up();
  child.wait(1);
  EXPECT_EQ(scrolled(), 100);
}

TEST_P(ScrollViewTest, PastTheTopOfAColumnOrTheFarEndOfARowOnlyWholePointsResist) {
  fill(5);
  const bool vertical = GetParam() == Direction::Vertical;
  struct End {
    float scrolled;
    float outwards;
    bool wholePoints;
  };
  for (const auto& [start, outwards, wholePoints] : {End{0, -1, vertical}, End{100, 1, !vertical}}) {
    view->setContentOffset(vertical ? Vec2{0, start} : Vec2{-start, 0});
    child.down(kCentre);
    child.move(onwards(outwards * 0.5f), 1.f / Child::kFramesPerSecond);
    child.move(onwards(outwards * 10.5f), 1.f / Child::kFramesPerSecond);
    // An overshoot of 0.5 cut to whole points is 0 and damps nothing; uncut, it leaves 0.9975 of
    // the next 10.
    const float damping = wholePoints ? 1 : 1 - 2 * 0.5f / 400;
    EXPECT_NEAR(scrolled(), start + outwards * (0.5f + 10 * damping), 0.001f) << "from " << start;
    child.up();
    child.wait(1);
  }
}

TEST_P(ScrollViewTest, TheBarCrossesTheWindowAndFadesAfterTheTouch) {
  fill(8);
  pull(400);
  const Rect bar = child.nodes<NineSlice>().at(0)->box();
  // Eight cells are twice the window, so the bar is half as long as the window and, at the far
  // end, fills its last half.
  if (GetParam() == Direction::Vertical) {
    EXPECT_EQ(bar, (Rect{188.5f, -200, 11, 200}));
  } else {
    EXPECT_EQ(bar, (Rect{0, -199.5f, 200, 11}));
  }
  child.up();
  child.wait(1.1f);
  EXPECT_EQ(child.nodes<NineSlice>().at(0)->opacity(), 0);
}

TEST_P(ScrollViewTest, AnEmptyOrShortListFollowsTheFingerWithoutABar) {
  for (const int cells : {0, 1}) {
    fill(cells);
    pull(40);
    EXPECT_NEAR(scrolled(), 40, 0.01);
    EXPECT_TRUE(child.nodes<NineSlice>().empty());
    child.up();
    child.wait(1);
    EXPECT_EQ(scrolled(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, ScrollViewTest, testing::Values(Direction::Horizontal, Direction::Vertical));

}  // namespace
}  // namespace clinic
