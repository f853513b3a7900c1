/*
 * Sets up an empty scene for a single widget, with pictures written as PNG files to a temporary
 * folder if the test brings its own, and gathers the log until the stage goes.
 */
#include "support/Stage.h"

namespace clinic {
namespace {

std::filesystem::path folderOf(const std::map<std::string, Image>& pictures) {
  // An empty path tells the destructor that there is no folder to delete.
  if (pictures.empty()) return {};
  const std::filesystem::path folder = makeTemporaryFolder();
  for (const auto& [name, picture] : pictures) writeFile(folder / name, picture.toPng());
  return folder;
}

}  // namespace

Stage::Stage(const std::map<std::string, Image>& pictures) : Stage(folderOf(pictures)) {}

// The base is built first, from a copy, so moving the path into the member afterwards is harmless.
Stage::Stage(std::filesystem::path ownAssets) : Child({.assets = ownAssets}), ownAssets_(std::move(ownAssets)) {
  setLogSink([this](const std::string& line) { log_ += line + '\n'; });
  director().replaceScene(Scene::of<Layer>("stage"));
  step();
}

Stage::~Stage() {
  // The sink holds `this` and must not outlast it.
  setLogSink({});
  if (std::error_code ignored; !ownAssets_.empty()) std::filesystem::remove_all(ownAssets_, ignored);
}

Color Stage::colorAt(Vec2 point) {
  const Vec2 pixel = toWindow(point);
  return screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

}  // namespace clinic
