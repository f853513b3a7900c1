#include <gtest/gtest.h>

#include "support/Child.h"

namespace clinic {
namespace {

TEST(StartUp, OnlyTallPortraitPhonesGetTheirOwnLayout) {
  for (const auto& [frame, tall] : {std::pair{Size{640, 1136}, true}, {{1136, 640}, false}, {{768, 1024}, false}}) {
    const Child child({.frameSize = frame});
    EXPECT_EQ(game.Changscal, tall) << frame.width;
    EXPECT_EQ(director().windowSize(), My_ScreenSize);
  }
}

}  // namespace
}  // namespace clinic
