/*
 * Loads a small rig of three bones and one slot, plays its animations and checks bone positions,
 * drawn colours and reported names. The fixture writes the rig and its atlas into the asset folder
 * and adds the figure to the stage, and the tests then move time on with wait. Reports are
 * compared only from the point where the fixture began loading. The last tests hang a sprite on a
 * bone and check that it follows.
 */
#include "helpers/SkeletonSprite.h"
#include "support/Matchers.h"

namespace clinic {
namespace {

using testing::ElementsAre;

// The winter skin has no "wide" picture, so that attachment has to come from the default skin.
// Both looks of the glove use 8 by 8 pieces of one page, stretched to the width and height given
// here.
constexpr const char* kRig = R"({
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 100, "y": 50, "rotation": 30},
            {"name": "hand", "parent": "arm", "x": 20}],
  "slots": [{"name": "glove", "bone": "root", "attachment": "plain"}],
  "skins": {"default": {"glove": {"plain": {"path": "red", "width": 20, "height": 20},
                                  "wide": {"path": "red", "width": 80, "height": 20}}},
            "winter": {"glove": {"plain": {"path": "blue", "width": 20, "height": 20}}}},
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 120}],
                               "scale": [{"time": 0, "x": 2, "curve": "stepped"}, {"time": 1, "x": 9}]}}},
    "hold": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -30}, {"time": 1, "angle": -30}]}}},
    "slide": {"bones": {"root": {"translate": [{"time": 0, "curve": [0.5, 0, 0.5, 0]}, {"time": 1, "x": 80}]}}},
    "spread": {"slots": {"glove": {"attachment": [{"time": 0.5, "name": "wide"}, {"time": 1, "name": null}],
                                   "color": [{"time": 0, "color": "80ffffff"}, {"time": 2, "color": "80ffffff"}]}}}}})";
constexpr const char* kAtlas = "page.png\nsize: 8,16\nred\n  xy: 0, 0\n  size: 8, 8\nblue\n  xy: 0, 8\n  size: 8, 8\n";
constexpr Vec2 kPlace{300, 300};

Image redOverBlue() {
  Image page(8, 16, {0, 0, 255});
  // The first 64 pixels are the top 8 rows of 8, just the area the atlas calls red.
  std::fill_n(page.pixels.begin(), 64, Color{255, 0, 0});
  return page;
}

class Skeleton : public testing::Test {
 protected:
  SkeletonAnimation* load(const std::string& json, const std::string& atlas = kAtlas, float scale = 1) {
    writeFile(director().host().assetFolder / "rig.json", json);
    writeFile(director().host().assetFolder / "rig.atlas", atlas);
    return stage.layer().add<SkeletonAnimation>({.at = kPlace}, "rig.json", "rig.atlas", scale);
  }

  Stage stage{{{"page.png", redOverBlue()}}};
  /// What the splash screen asked for in vain.
  std::size_t missingBefore = stage.missing().size();
  // Members are set up in the order they are declared: the stage has to exist first, the count of
  // missing names has to be taken before this load, and arm is looked up in the finished rig.
  SkeletonAnimation* rig = load(kRig);
  const Bone* arm = rig->findBone("arm");

  std::vector<std::string> missing() const {
    const std::vector<std::string> all = stage.missing();
    return {all.begin() + static_cast<long>(missingBefore), all.end()};
  }
};

TEST_F(Skeleton, ARigReadAheadIsTheSameAndOneThatIsMissingIsReportedWhenItIsMade) {
  writeFile(director().host().assetFolder / "ahead.json", kRig);
  rigs().readAhead("ahead.json", 1.5f);
  rigs().readAhead("gone.json");
  // Reading ahead says nothing about a missing file. The report comes when a figure asks for it.
  EXPECT_THAT(missing(), testing::IsEmpty());

  const auto* ahead = stage.layer().add<SkeletonAnimation>({.at = kPlace}, "ahead.json", "rig.atlas", 1.5f);
  // The scale applies to the bone's offsets: 100 * 1.5 = 150 and 50 * 1.5 = 75.
  EXPECT_THAT(ahead->findBone("arm")->world.shift, IsAbout(150, 75));
  stage.layer().add<SkeletonAnimation>({.at = kPlace}, "gone.json", "rig.atlas");
  EXPECT_THAT(missing(), ElementsAre("gone.json"));
}

TEST_F(Skeleton, BonesFollowTheirKeysAndParentsWithoutBeingDrawn) {
  rig->setAnimation(0, "wave", true);
  rig->setAnimation(1, "slide", true);
  // Both animations last 1 second and loop, so 2.5 seconds puts them at their middle.
  stage.wait(2.5f);
  // The curve makes the movement start slowly: halfway in time it has covered 0.5 cubed, an eighth
  // of 80. A straight line would give 40.
  EXPECT_NEAR(rig->findBone("root")->world.shift.x, 10, 0.1f);
  // The arm stands at 30 + 60 = 90 degrees, and its stepped scale holds 2 until the next key, so
  // the hand's 20 becomes 40 straight up.
  EXPECT_THAT(rig->findBone("hand")->world.shift - arm->world.shift, IsAbout(0, 40));
  EXPECT_THAT(rig->findBone("hand")->worldScale, IsAbout(2, 1));
  EXPECT_THAT(load(kRig, kAtlas, 1.5f)->findBone("arm")->world.shift, IsAbout(150, 75));
}

TEST_F(Skeleton, AHigherTrackOverridesOnlyWhatItKeysAndOnlyWhileItPlays) {
  rig->setAnimation(1, "hold", false);
  rig->setAnimation(0, "wave", true);
  stage.wait(0.5f);
  // Track 1 wins the rotation, 30 - 30 = 0, though it was set first. It has no scale keys, so the
  // 2 of track 0 shows through.
  EXPECT_NEAR(arm->local.rotation, 0, 0.01f);
  EXPECT_THAT(arm->local.scale, IsAbout(2, 1));
  stage.wait(1);
  // "hold" ended after 1 second, and the looping wave is at its middle again: 30 + 60 = 90.
  EXPECT_NEAR(arm->local.rotation, 90, 0.01f);
  rig->clearTracks();
  stage.wait(0.5f);
  // With no track left the arm goes back to the angle it has in the rig.
  EXPECT_NEAR(arm->local.rotation, 30, 0.01f);
}

TEST_F(Skeleton, QueuedAnimationsPlayInTurn) {
  rig->setAnimation(0, "wave", false);
  rig->addAnimation(0, "slide", false);
  // The delay counts from the start of "slide": that begins at 1 second, so "hold" takes over at
  // 1.4, before "slide" is through. The looks below fall at 0.9, 1.1, 1.5 and 6.5 seconds.
  rig->addAnimation(0, "hold", true, 0.4f);
  std::vector<std::string> seen;
  for (const float seconds : {0.9f, 0.2f, 0.4f, 5.f}) {
    stage.wait(seconds);
    seen.push_back(rig->currentAnimation(0));
  }
  EXPECT_THAT(seen, ElementsAre("wave", "slide", "hold", "hold"));
}

TEST_F(Skeleton, ShowsWhatItsSkinSlotsAndKeysSay) {
  // 30 to the side lies outside the plain glove, which reaches 10, and inside the wide one, which
  // reaches 40.
  const Vec2 beside = kPlace + Vec2{30, 0};
  EXPECT_THAT(stage.colorAt(kPlace), IsColor(255, 0, 0));
  EXPECT_THAT(stage.colorAt(beside), IsColor(0, 0, 0));
  rig->setSkin("winter");
  EXPECT_THAT(stage.colorAt(kPlace), IsColor(0, 0, 255));

  rig->setSlotAlpha("glove", 0.5f);
  rig->setAnimation(0, "spread", false);
  stage.wait(0.75f);
  // The alpha set by hand and the one from the keys multiply: 0.5 * 0.5 of 255 is about 64. Red
  // shows that the default skin stepped in for winter.
  EXPECT_THAT(stage.colorAt(beside), IsColor(64, 0, 0));
  stage.wait(0.5f);
  // From 1 second on the attachment's name is null, so the slot is empty.
  EXPECT_THAT(stage.colorAt(kPlace), IsColor(0, 0, 0));
}

TEST_F(Skeleton, UnknownNamesAreReportedOnceAndChangeNothing) {
  rig->setAnimation(0, "wave", true);
  for (int time = 0; time < 2; ++time) {
    rig->setAnimation(0, "dance", true);
    rig->setSkin("summer");
    rig->setSlotAlpha("hat", 0);
    EXPECT_EQ(rig->findBone("tail"), nullptr);
  }
  EXPECT_EQ(rig->currentAnimation(0), "wave");
  EXPECT_THAT(missing(), ElementsAre("dance", "summer", "hat", "tail"));
}

TEST_F(Skeleton, AnAtlasThatLostItsLastPieceIsReportedByItsName) {
  const std::string atlas = kAtlas;
  // Cutting at the last size line leaves the blue piece with a position but no size.
  writeFile(director().host().assetFolder / "short.atlas", atlas.substr(0, atlas.rfind("  size")));
  stage.layer().add<SkeletonAnimation>({}, "rig.json", "short.atlas");
  EXPECT_THAT(missing(), ElementsAre("short.atlas"));
}

TEST_F(Skeleton, ARigIsReadOnceAndSharedByItsFigures) {
  // With the file gone, the second figure can only come from the rig already read.
  std::filesystem::remove(director().host().assetFolder / "rig.json");
  const SkeletonAnimation* again = stage.layer().add<SkeletonAnimation>({}, "rig.json", "rig.atlas");
  EXPECT_EQ(again->animationNames(), rig->animationNames());
  EXPECT_TRUE(missing().empty());
}

TEST(SkeletonFile, IsRefusedIfItDoesNotHoldTogether) {
  // In turn: a bone that is its own parent, a name that is a number, a value too large for a
  // float, a slot on an unknown bone, a skin for an unknown slot, a curve with too few numbers,
  // and a key without a time after one at 1.
  for (const char* json : {
           R"({"bones": [{"name": "a", "parent": "a"}]})",
           R"({"bones": [{"name": 7}]})",
           R"({"bones": [{"name": "a", "x": 1e99}]})",
           R"({"bones": [], "slots": [{"name": "s", "bone": "a"}]})",
           R"({"bones": [], "skins": {"default": {"s": {"x": {}}}}})",
           R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"curve": [1]}]}}}}})",
           R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"time": 1}, {}]}}}}})",
       }) {
    EXPECT_FALSE(SkeletonData::parse(json, 1)) << json;
  }
  // Nesting this deep must be turned down without exhausting the stack.
  EXPECT_FALSE(SkeletonData::parse(std::string(100000, '[') + std::string(100000, ']'), 1));
}

TEST_F(Skeleton, AWornSpriteFollowsItsBoneWithItsOffsets) {
  SkeletonSprite* worn = SkeletonSprite::create("page.png", *rig)->AttachBone("arm", {10, -5});
  worn->SetOffsetScale(0.2f);
  worn->SetOffsetRotation(55);
  stage.step();
  // The position is the bone's plus the offset, 100 + 10 and 50 - 5, in the rig's own coordinates,
  // so kPlace does not enter into it.
  EXPECT_THAT(worn->position(), IsAbout(110, 45));
  EXPECT_THAT(worn->scale(), IsAbout(1.2f, 1.2f));
  // Bones turn anticlockwise and sprites clockwise, so the bone's 30 is taken off the offset of
  // 55.
  EXPECT_FLOAT_EQ(worn->rotation(), 25);

  worn->CanUpdateRotation(false);
  worn->SetOffsetScale(-1);
  rig->setAnimation(0, "wave", true);
  rig->setAnimation(1, "slide", true);
  stage.wait(0.5f);
  // The root slides on in every frame, so this holds only if the sprite is placed after the bones
  // have moved.
  EXPECT_EQ(worn->position(), (arm->world.shift + Vec2{10, -5})) << "it lags a frame behind";
  // The offset is added to the bone's scale of (2, 1) on both axes.
  EXPECT_THAT(worn->scale(), IsAbout(1, 0));
  EXPECT_FLOAT_EQ(worn->rotation(), 25);
}

TEST_F(Skeleton, AWornSpriteWithoutItsBoneStaysWhereItIs) {
  SkeletonSprite* worn = SkeletonSprite::create("page.png", *rig)->AttachBone("tail", {10, 10});
  worn->setPosition({1, 2});
  stage.step();
  EXPECT_THAT(worn->position(), IsAbout(1, 2));
  EXPECT_THAT(stage.log(), testing::HasSubstr("Argument must be non-NULL, Can not find Bone"));
}

}  // namespace
}  // namespace clinic
