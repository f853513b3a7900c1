// The Java side's natives run on one thread while the game runs on another. It is a program of its own, so that
// ThreadSanitizer can watch it without the other tests having to be built that way too.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/AndroidJNI.h"
#include "app/Screens.h"
#include "net/CurlHttpClient.h"
#include "support/Child.h"

namespace clinic {
namespace {

TEST(NativesThread, TheLastRequestWinsAndNoSettingIsLost) {
  Child child({.start = "map", .http = make<CurlHttpClient>()});
  JavaSide java;
  AndroidJNI natives(java, settings());
  std::atomic<bool> done = false;
  std::thread app([&] {
    for (int percent = 0; percent < 80; ++percent) {
      natives.AdColonyVideoShown();
      AndroidJNI::ScaleMyView(std::to_string(percent));
      natives.isAdColonyAdAvailable();
      AndroidJNI::saveShareCallback();
    }
    done = true;
  });

  int frames = 0;
  do {
    settings().set("frames", ++frames);
    settings().flush();
    if (frames % 20 == 0) director().replaceScene(screens.map());
    child.step();
  } while (!done);
  app.join();
  child.wait(1);

  EXPECT_FLOAT_EQ(child.layer().scale().y, 0.8f);
  Settings stored;
  stored.open(child.dataFolder());
  EXPECT_TRUE(stored.getBool("isAdColonyAdAvailable"));
  EXPECT_EQ(stored.getInt("frames"), frames);
}

}  // namespace
}  // namespace clinic
