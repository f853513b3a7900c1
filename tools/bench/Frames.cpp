#include "Frames.h"

#include <GLES2/gl2.h>

namespace clinic {
namespace {

/// Drawing every frame of the whole game would take minutes and say no more.
constexpr int kDrawEvery = 3;
constexpr int kFloorEvery = 60;
constexpr int kOpeningFrames = 60;
/// A popup has grown by then, and most stay longer.
constexpr std::size_t kBackAfter = 45;

/// Each popup is known by a picture that only it has.
constexpr std::pair<const char*, const char*> kPopups[] = {
    {"progress", "comman_done_pop-up.png"}, {"keys", "Level_1_Keypopup_bg.png"},
    {"juice", "Level_1_Juice_POP-UP.png"},  {"tongue", "Level_2_background_tounge.png"},
    {"germs", "Level_2_background.png"},    {"potion", "Level_2_background_Mixing_Game.png"},
    {"laser", "level_3_inner-view.png"},    {"maze", "level3_bg_down.png"},
    {"ear canal", "Lvl4_inner-par.png"},    {"puzzle", "Laser_bg.png"},
    {"plaster", "ph5_pop-up.png"},          {"perfume", "level_7_mini_background.png"},
    {"languages", "PopUp_Box.png"},
};

Ref<Texture> veilPicture() {
  Image image(static_cast<int>(My_ScreenSize.width), static_cast<int>(My_ScreenSize.height));
  for (std::uint8_t shade = 0; Color & pixel : image.pixels) pixel = Color{++shade, 90, 200, 128}.premultiplied();
  return make<ImageTexture>(std::move(image));
}

}  // namespace

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

Frames::Frames(Child& child) : child_(child), veil_(veilPicture()) {
  veil_.setPosition(kCentre);
  timeFloor();
  child.aroundUpdate = [this](const std::function<void()>& update) { time(update); };
}

void Frames::time(const std::function<void()>& update) {
  const double updateTime = millisecondsOf(update);
  Row& row = currentRow();
  const bool isFirstFrame = row.updates.empty();
  row.updates.push_back(updateTime);
  if (isFirstFrame) openingEnds_ = frame_ + kOpeningFrames;
  const bool isBack = !row.back && row.updates.size() >= kBackAfter && !director().isChangingScene();
  if (++frame_ % kDrawEvery != 0 && frame_ > openingEnds_ && !isBack) return;

  // Before the game's frame, so that the game's is always the last one drawn, as on a phone.
  if (frame_ % kFloorEvery == 0 && !isBack) timeFloor();
  // As a phone does on most returns from the background.
  if (isBack) child_.loseContext();
  const double frameTime = updateTime + millisecondsOf([] {
                             director().draw();
                             glFinish();
                           });
  if (isBack) {
    row.back = frameTime;
    return;
  }
  if (isFirstFrame) {
    row.opening = firstFrame_ = frameTime;
  } else if (row.updates.size() < kOpeningFrames) {
    row.opening = std::max(row.opening, firstFrame_ + frameTime);
  }
  if (!isFirstFrame && !director().isChangingScene()) {
    row.frames.push_back(frameTime);
    row.drawCalls.push_back(renderer().drawCalls());
  }
}

void Frames::timeFloor() {
  floors_.push_back(millisecondsOf([this] {
    renderer().beginFrame(director().frameSize(), My_ScreenSize);
    veil_.visit(renderer(), {});
    renderer().endFrame();
    glFinish();
  }));
}

Frames::Row& Frames::currentRow() {
  std::string name = child_.scene();
  const auto popup = std::ranges::find_if(kPopups, [this](const auto& entry) { return child_.sees(entry.second); });
  const bool isPopup = popup != std::end(kPopups) && !director().isChangingScene();
  if (isPopup) name += fmt::format(": {}", popup->first);

  const auto row = std::ranges::find(rows_, name, &Row::name);
  return row != rows_.end() ? *row : rows_.emplace_back(Row{name, isPopup});
}

}  // namespace clinic
