/*
 * Every swatch and sticker button is created up front in one menu; choosing a tab or turning a
 * page only changes which of them are visible. A tap on a button plays its dip and reports through
 * a hook. Tabs are plain sprites, so their taps come in through `tapTabAt`. `current_` is the row
 * on show, which the arrows page through and `growRow` animates. The palette paints nothing
 * itself: its owner acts on the hooks.
 */
#include "popups/PlasterPalette.h"

#include "helpers/Motions.h"
#include "helpers/Sounds.h"

namespace clinic {
namespace {

constexpr Scale kPanelScale{0.88f, 0.8f};
constexpr Scale kSwatchScale{0.88f, 0.8f};
constexpr float kStickerButtonScale = 0.4f;
constexpr float kButtonScale = 0.8f;

constexpr std::size_t kSwatchesPerPage = 8;
constexpr std::size_t kStickersPerPage = 5;

// The first colour only tints the surprise swatch, whose paint is drawn at random on each tap. The
// first eight belong to page one and the rest to page two.
constexpr std::array<Color, 2 * kSwatchesPerPage> kSwatchColors{{
    {255, 0, 0},
    {0, 64, 175},
    {170, 0, 136},
    {176, 0, 16},
    {171, 0, 166},
    {0, 178, 47},
    {0, 165, 165},
    {86, 117, 85},
    {190, 0, 255},
    {231, 0, 255},
    {255, 0, 221},
    {255, 0, 220},
    {255, 101, 0},
    {255, 191, 0},
    {185, 255, 0},
    {0, 255, 180},
}};

/// No channel of a paint is quite 0.
Color paintOf(Color shown) {
  // Only an exact 0 is lifted, to 11: the swatch {0, 64, 175} paints with {11, 64, 175}.
  const auto lifted = [](std::uint8_t channel) { return channel == 0 ? std::uint8_t{11} : channel; };
  return {lifted(shown.r), lifted(shown.g), lifted(shown.b)};
}

// The columns start again on the second page: index 3 and index 11 both lie at x = 343. Two
// buttons can share a place because `showRow` never shows both pages at once.
Vec2 swatchPlace(std::size_t index) { return {193 + 50 * static_cast<float>(index % kSwatchesPerPage), 188}; }
Vec2 stickerPlace(std::size_t index) { return {200 + 90 * static_cast<float>(index % kStickersPerPage), 204}; }

// Ends at the resting scale, so the row's own scale has to be passed in: a sticker button goes to
// 0.3 and back to 0.4.
Action dip(Scale rest) { return scaleThrough(0.2f, {rest - 0.1f, rest}); }

}  // namespace

/// A swatch is tinted as a whole; its trim lies on it in colours of its own.
struct PlasterPalette::Swatches {
  const char* picture;
  const char* trim;
  const char* surprisePicture;
  const char* surpriseTrim;
  Vec2 surprisePlace;
};

PlasterPalette::PlasterPalette(Hooks hooks) : hooks_(std::move(hooks)) {
  constexpr Swatches kCrayons{"ph5_grayscal_1.png",
                              "plaster_crayon_trim.png",
                              "ph5_white_1.png",
                              "plaster_surprise_crayon_trim.png",
                              {178, 188}};
  constexpr Swatches kPots{
      "ph5_grayscal_2.png", "plaster_pot_trim.png", "ph5_white_2.png", "plaster_surprise_pot_trim.png", {193, 198}};

  addSprite("ph5_up-side-pannle.png", {.at = Vec2{377, 204}, .scale = kPanelScale});
  menu_ = add<Menu>();
  addSwatches(Tab::Brush, kCrayons, hooks_.crayonTapped);
  addSwatches(Tab::Fill, kPots, hooks_.potTapped);
  addStickerButtons();

  addSprite("ph5_down-side-pannle.png", {.at = Vec2{378, 111}, .scale = kPanelScale});
  for (const Tab tab : {Tab::Brush, Tab::Fill, Tab::Stickers, Tab::Reset}) {
    const int index = static_cast<int>(tab);
    tabs_[tab] = addSprite(fmt::format("ph5_thumb_{}.png", index + 1),
                           {.at = Vec2{212 + 110 * static_cast<float>(index), 109}, .scale = kButtonScale});
  }
  // The arrows reach over the lower panel's rim, so they come after it.
  auto* pager = add<Menu>();
  next_ = pager->addItem("ph5_next.png", [this] { navigate_method(Page::Second); },
                         {.at = Vec2{628, 200}, .scale = kButtonScale});
  previous_ = pager->addItem("ph5_prvs.png", [this] { navigate_method(Page::First); },
                             {.at = Vec2{128, 200}, .scale = kButtonScale});
  showRow(Tab::Brush, Page::First);
  growRow();
}

Color PlasterPalette::surpriseColor() {
  const auto channel = [] { return static_cast<std::uint8_t>(50 + randomBelow(201)); };
  return {channel(), channel(), channel()};
}

void PlasterPalette::addSwatches(Tab tab, const Swatches& swatches, const std::function<void(Color)>& tapped) {
  rows_[tab].scale = kSwatchScale;
  for (std::size_t index = 0; index < kSwatchColors.size(); ++index) {
    const bool isSurprise = index == 0;
    // `tapped` is copied into the closure, so the button doesn't depend on the reference passed
    // in. The surprise colour is drawn at the tap, not when the button is made.
    const auto choose = [=, this] {
      press(tab, index);
      tapped(isSurprise ? surpriseColor() : paintOf(kSwatchColors[index]));
    };
    MenuItem* swatch = menu_->addItem(isSurprise ? swatches.surprisePicture : swatches.picture, choose,
                                      {.at = isSurprise ? swatches.surprisePlace : swatchPlace(index)});
    swatch->setColor(kSwatchColors[index]);
    swatch->addSprite(isSurprise ? swatches.surpriseTrim : swatches.trim, {.at = swatch->size().centre()});
    // `press` finds a button by its index, so the buttons must be added in index order.
    rows_[tab].buttons.push_back(swatch);
  }
}

void PlasterPalette::addStickerButtons() {
  Row& row = rows_[Tab::Stickers];
  row.scale = kStickerButtonScale;
  for (std::size_t index = 0; index < 2 * kStickersPerPage; ++index) {
    const int number = static_cast<int>(index) + 1;
    const auto choose = [=, this] {
      press(Tab::Stickers, index);
      hooks_.stickerTapped(number, stickerPlace(index));
    };
    row.buttons.push_back(
        menu_->addItem(fmt::format("panel_ph5_pan_sticker_{}.png", number), choose, {.at = stickerPlace(index)}));
  }
}

void PlasterPalette::press(Tab tab, std::size_t index) {
  TapSound();
  rows_[tab].buttons[index]->run(dip(rows_[tab].scale));
}

bool PlasterPalette::tapTabAt(Vec2 point) {
  const auto hit =
      std::ranges::find_if(tabs_, [point](const auto& entry) { return entry.second->box().contains(point); });
  if (hit == tabs_.end()) return false;

  const auto [tab, sprite] = *hit;
  sprite->run(dip(kButtonScale));
  TapSound();
  if (tab != Tab::Reset) {
    // Compared before `showRow` overwrites `current_`. A tap on the open tab turns back to its
    // first page without growing the row again.
    const bool isAnotherRow = tab != current_;
    showRow(tab, Page::First);
    if (isAnotherRow) growRow();
  }
  // Called last, so that `currentTab` already gives the new row; on Reset it still gives the old
  // one.
  hooks_.tabTapped(tab);
  return true;
}

void PlasterPalette::navigate_method(Page page) {
  TapSound();
  showRow(current_, page);
  growRow();
}

void PlasterPalette::showRow(Tab tab, Page page) {
  current_ = tab;
  for (const auto& [owner, row] : rows_) {
    for (std::size_t index = 0; index < row.buttons.size(); ++index) {
      // The halves come from the row's own length: of 16 swatches 0 to 7 are on the first page, of
      // 10 stickers 0 to 4.
      const Page home = index < row.buttons.size() / 2 ? Page::First : Page::Second;
      row.buttons[index]->setVisible(owner == tab && home == page);
    }
  }
  next_->setVisible(page == Page::First);
  previous_->setVisible(page == Page::Second);
}

// The hidden page's buttons grow too, so a later `showRow` alone can bring them up at full size.
void PlasterPalette::growRow() {
  const Row& row = rows_[current_];
  for (MenuItem* button : row.buttons) {
    settle(*button, 0);
    button->run(scaleTo(0.5f, row.scale, Ease::BackOut));
  }
}

}  // namespace clinic
