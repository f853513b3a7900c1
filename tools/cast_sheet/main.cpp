// Draws a character through its animations with the game's own engine, a strip of frames for each, into one PNG.
#include <CLI/CLI.hpp>

#include "Engine.h"
#include "headless/Player.h"

namespace clinic {
namespace {

constexpr Size kCell{210, 270};
constexpr Vec2 kFeetInCell{kCell.width / 2, 22};
// With the feet at 22 the head is at 247, which leaves 23 of the cell's 270 for the caption.
constexpr float kFigureHeight = 225;
constexpr int kFramesPerStrip = 4;
constexpr int kStripsPerRow = 2;
constexpr Color kPaper{196, 216, 226};

/// In rig units, from the origin to the highest pixel: a rig doesn't know its own size.
float measureHeight(SkeletonAnimation& figure) {
  // At a quarter of its size, a figure up to 1200 units tall fits. Only the pose of the moment is
  // measured.
  constexpr Size kProbe{300, 300};
  constexpr float kProbeScale = 0.25f;
  figure.setPosition({kProbe.width / 2, 0});
  figure.setScale(kProbeScale);
  RenderTexture probe(kProbe);
  probe.begin(kTransparent);
  probe.draw(figure);
  probe.end();

  const Image& image = probe.image();
  const auto highest = std::ranges::find_if(image.pixels, [](Color pixel) { return pixel.a > 0; });
  // The pixels run from the top row down, so the first one with any alpha tells how many rows
  // above it are clear. With 100 clear rows the height is (300 - 100) / 0.25 = 800.
  const auto clearRows = (highest - image.pixels.begin()) / image.width;
  return static_cast<float>(image.height - clearRows) / kProbeScale;
}

void play(float seconds) {
  // The steps share the time evenly, so none is lost to rounding: at 60 frames a second, 0.12 s
  // makes 7 steps of about 0.017 s. Even the shortest time gets one step.
  const int steps = std::max(1, static_cast<int>(seconds * Player::kFramesPerSecond));
  for (int step = 0; step < steps; ++step) director().update(seconds / static_cast<float>(steps));
}

/// Each frame shows the middle of its share of the animation.
void drawStrip(RenderTexture& sheet, SkeletonAnimation& figure, const std::string& animation, Vec2 corner) {
  const float duration = figure.animationDuration(animation);
  figure.setAnimation(0, animation, false);
  for (int frame = 0; frame < kFramesPerStrip; ++frame) {
    // The first step is half a share, which puts the others in the middle too: 2 seconds are shown
    // at 0.25, 0.75, 1.25 and 1.75.
    play(duration / kFramesPerStrip / (frame == 0 ? 2.f : 1.f));
    figure.setPosition(corner + kFeetInCell + Vec2{static_cast<float>(frame) * kCell.width, 0});
    sheet.draw(figure);
  }

  const auto caption = make<Label>(fmt::format("{}  {:.2f} s", animation, duration), "Arial", 16);
  caption->setColor(kBlack);
  caption->setAnchor({0, 1});
  caption->setPosition(corner + Vec2{4, kCell.height});
  sheet.draw(*caption);
}

Image drawSheet(SkeletonAnimation& figure, const std::vector<std::string>& animations) {
  // The measuring sets a scale of its own, which this call then replaces.
  figure.setScale(kFigureHeight / measureHeight(figure));
  const int strips = static_cast<int>(animations.size());
  // Rounds up, so that five strips get three rows.
  const int rows = (strips + kStripsPerRow - 1) / kStripsPerRow;
  RenderTexture sheet({kCell.width * kFramesPerStrip * kStripsPerRow, kCell.height * static_cast<float>(rows)});
  sheet.begin(kPaper);
  for (int strip = 0; strip < strips; ++strip) {
    const int column = strip % kStripsPerRow * kFramesPerStrip;
    // y grows upwards, so the first strips take the highest row: of five strips, strip 0 is in row
    // 2 and strip 4 in row 0.
    const int row = rows - 1 - strip / kStripsPerRow;
    drawStrip(sheet, figure, animations[strip],
              {static_cast<float>(column) * kCell.width, static_cast<float>(row) * kCell.height});
  }
  sheet.end();
  return sheet.image();
}

int run(const std::string& character, const std::string& file, std::vector<std::string> animations) {
  // Declared before all that draws with it, and so destroyed after it.
  const HeadlessGl gl(kCell);
  Director stage({.assetFolder = Player::builtAssets()}, kCell);
  const auto scene = make<Scene>("cast sheet");
  auto* figure = scene->add<SkeletonAnimation>({}, character + ".json", character + ".atlas");
  // Playing an animation updates the director, which reaches the figure only through the running
  // scene.
  stage.replaceScene(scene);
  stage.update(0);

  if (animations.empty()) animations = figure->animationNames();
  // Known means longer than 0 seconds, so an animation without any length is turned away as well.
  const auto isKnown = [&](const std::string& name) { return figure->animationDuration(name) > 0; };
  // The check for an empty list is needed, because all_of is true for one.
  if (animations.empty() || !std::ranges::all_of(animations, isKnown)) {
    logInfo("cast-sheet: there is no character {}, or it lacks one of those animations", character);
    return 1;
  }
  if (!writeFile(file, drawSheet(*figure, animations).toPng())) {
    logInfo("cast-sheet: can't write {}", file);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace clinic

int main(int argc, char** argv) {
  CLI::App app("Draws a character through its animations.");
  std::string character;
  std::string file;
  std::vector<std::string> animations;
  app.add_option("character", character, "The rig's name, such as Kevi")->required();
  app.add_option("file", file, "The PNG to write")->required();
  app.add_option("animations", animations, "All of them unless some are named");
  // Returns from main at once after a wrong argument or a request for help.
  CLI11_PARSE(app, argc, argv);
  return clinic::run(character, file, animations);
}
