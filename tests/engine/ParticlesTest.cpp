/*
 * Writes particle files, lets them play on a stage and checks the drawn pixels or the number of
 * live particles.
 */
#include "support/Matchers.h"

namespace clinic {
namespace {

class Particles : public testing::Test {
 protected:
  ParticleSystem* emit(const std::map<std::string, std::string>& numbers) {
    std::string entries = "<key>textureFileName</key><string>dot.png</string>";
    // Values go in as plain text, so a test can also pass "nan" or a word.
    for (const auto& [key, value] : numbers) entries += fmt::format("<key>{}</key><real>{}</real>", key, value);
    writeFile(director().host().assetFolder / "test.plist", "<plist><dict>" + entries + "</dict></plist>");
    return stage.layer().add<ParticleSystem>({}, "test.plist");
  }

  Stage stage{{{"dot.png", Image(4, 4, kWhite)}}};
};

TEST_F(Particles, FlyFallAndChangeColourAsTheirFileSays) {
  emit({{"maxParticles", "1"},
        {"emissionRate", "100"},
        {"particleLifespan", "2"},
        {"sourcePositionx", "100"},
        {"sourcePositiony", "500"},
        {"speed", "200"},
        {"gravityy", "-400"},
        {"startParticleSize", "40"},
        {"finishColorRed", "0"}});
  stage.wait(1);
  // After one second the particle is at x 100 + 200 = 300 and y 500 - 400 / 2 = 300. Half its life
  // is over, so red has gone from 255 to 128. Still 40 wide it would reach 320, so black at 315
  // shows that it has shrunk.
  EXPECT_THAT(stage.colorAt({300, 300}), IsColor(128, 255, 255));
  EXPECT_THAT(stage.colorAt({315, 300}), IsColor(0, 0, 0));
}

TEST_F(Particles, ComeForTheirDurationAndAgainAfterAReset) {
  ParticleSystem* system = emit({{"maxParticles", "120"}, {"particleLifespan", "2"}, {"duration", "0.5"}});
  for (int round = 0; round < 2; ++round, system->resetSystem()) {
    stage.wait(1);
    // Without a rate of its own the system emits 120 / 2 = 60 a second, which makes 30 in half a
    // second. The last of them dies at 2.5 seconds, before the second check at 3.
    EXPECT_NEAR(system->particleCount(), 30, 1);
    stage.wait(2);
    EXPECT_EQ(system->particleCount(), 0u);
  }
}

TEST_F(Particles, AbsurdNumbersStayHarmless) {
  // 3e38 just fits a float, so adding speed and variance can overflow, while 1e99 does not fit at
  // all.
  for (const char* value : {"-1", "3e38", "-3e38", "1e99", "nan", "many"}) {
    ParticleSystem* system = emit({{"maxParticles", value},
                                   {"emissionRate", value},
                                   {"particleLifespan", value},
                                   {"speed", value},
                                   {"speedVariance", value},
                                   {"startColorRed", value},
                                   {"duration", "-1"}});
    stage.wait(0.1f);
    stage.screenshot();
    EXPECT_LE(system->particleCount(), 2000u) << value;
  }
}

}  // namespace
}  // namespace clinic
