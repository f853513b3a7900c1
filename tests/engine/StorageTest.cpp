/*
 * Checks how Settings keep their values in settings.json and what file access refuses. A test
 * usually changes one store, flushes it and reads the result through a second one opened on the
 * same folder, as a restarted game would. The fixture's log shows how often trouble was reported.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "support/Scratch.h"

namespace clinic {
namespace {

class Storage : public testing::Test {
 protected:
  Ref<Settings> opened() const {
    auto store = make<Settings>();
    store->open(folder.path());
    return store;
  }

  ScratchFolder folder;
  LogBook log;
};

TEST_F(Storage, SettingsComeBackAfterAFlushWithTheirTypes) {
  const Ref<Settings> before = opened();
  before->set("flag", true);
  before->set("count", -7);
  before->set("ratio", 1.f);
  before->set("name", "Zoë \"Z\"");
  before->flush();

  const Ref<Settings> after = opened();
  EXPECT_TRUE(after->getBool("flag"));
  EXPECT_EQ(after->getInt("count"), -7);
  EXPECT_EQ(after->getFloat("ratio"), 1);
  EXPECT_EQ(after->getString("name"), "Zoë \"Z\"");
  // Asking for a value as another type gives the default and does not convert it.
  EXPECT_EQ(after->getInt("name"), 0);
  EXPECT_EQ(after->getString("nothing"), "");
}

TEST_F(Storage, WhatIsSetBeforeTheFolderIsKnownWinsOverTheFile) {
  folder.put("settings.json", R"({"early": 1, "stored": 2})");
  Settings store;
  store.set("early", 3);
  // There is no folder to write to yet, and this flush must not lose the value.
  store.flush();
  store.open(folder.path());
  store.flush();
  EXPECT_EQ(opened()->getInt("early"), 3);
  EXPECT_EQ(opened()->getInt("stored"), 2);
}

TEST_F(Storage, DamagedSettingsReadAsDefaultsAndAreReplaced) {
  long damaged = 0;
  // Empty, cut short, not an object, and not valid text. Each adds one line to the log, and the
  // reopening after the repair adds none.
  for (const std::string text : {"", R"({"count": 5)", "[5]", "\xff\xfe"}) {
    folder.put("settings.json", text);
    const Ref<Settings> store = opened();
    EXPECT_EQ(store->getInt("count"), 0);
    store->set("count", 1);
    store->flush();
    EXPECT_EQ(opened()->getInt("count"), 1);
    EXPECT_EQ(log.linesWith("settings.json"), ++damaged);
  }
}

TEST_F(Storage, ANumberTooLargeForItsTypeReadsAsTheDefault) {
  // 4294967297 is 2^32 + 1 and would wrap round to 1 if it were simply cut to 32 bits. The lowest
  // int still fits.
  folder.put("settings.json", R"({"ratio": 1e300, "count": 4294967297, "lowest": -2147483648})");
  EXPECT_EQ(opened()->getFloat("ratio"), 0);
  EXPECT_EQ(opened()->getInt("count"), 0);
  EXPECT_EQ(opened()->getInt("lowest"), -2147483648);
}

TEST_F(Storage, AFullDiskLeavesTheOldSettingsWholeUntilThereIsRoomAgain) {
  const Ref<Settings> store = opened();
  store->set("count", 1);
  store->flush();

  // Unlike permissions, a limit on the size of files holds for root too.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may not grow past 5 bytes. The hard limit stays as it is, so that the soft one can be
  // raised again.
  const rlimit tight{5, usual.rlim_max};
  // Going over the limit raises a signal that would end the process. Ignored, it leaves the write
  // to fail with an error.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  for (const int count : {2, 3}) {
    store->set("count", count);
    store->flush();
  }
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_EQ(opened()->getInt("count"), 1);
  // Two flushes failed, but only one line is logged.
  EXPECT_EQ(log.linesWith("settings.json"), 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft was left behind";
  // Nothing was set since the failure, so the store must still know that 3 is unsaved.
  store->flush();
  EXPECT_EQ(opened()->getInt("count"), 3);
}

TEST_F(Storage, TwoThreadsLoseNoneOfEachOthersSettings) {
  const Ref<Settings> store = opened();
  const auto count = [&](const std::string& key) {
    for (int i = 1; i <= 2000; ++i) store->set(key + std::to_string(i), i);
    store->flush();
  };
  std::thread other(count, "a");
  count("b");
  other.join();
  // Each thread flushes while the other may still be setting values. The last key of each holds
  // 2000.
  EXPECT_EQ(opened()->getInt("a2000") + opened()->getInt("b2000"), 4000);
}

TEST_F(Storage, WritingNeverReplacesADeviceOrAPipe) {
  const auto pipe = folder.path() / "pipe";
  // Nobody reads from this pipe, so simply opening it for writing would block.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(writeFile(pipe, "bytes"));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(Storage, AnAssetsNameCannotLeadOutOfItsFolder) {
  folder.put("secret", "text");
  const Player player({});
  // Joining a folder with an absolute path gives just the absolute path, so this has to be refused
  // as much as the relative way out below.
  EXPECT_FALSE(files().readAsset(folder.path() / "secret"));
  EXPECT_FALSE(files().readAsset(std::filesystem::relative(folder.path() / "secret", Player::builtAssets())));
}

}  // namespace
}  // namespace clinic
