// The box under the plaster: four tabs, and for the chosen one a row of crayons, paint pots or stickers on two pages.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "app/Game.h"

namespace clinic {

class PlasterPalette : public Node {
 public:
  /// Reset has no row of its own.
  enum class Tab { Brush, Fill, Stickers, Reset };

  struct Hooks {
    std::function<void(Tab)> tabTapped;
    std::function<void(Color)> crayonTapped;
    std::function<void(Color)> potTapped;
    /// With the sticker's number, from 1, and its button's place.
    std::function<void(int, Vec2)> stickerTapped;
  };

  explicit PlasterPalette(Hooks hooks);

  /// What the first crayon and the first pot give: another colour each time.
  static Color surpriseColor();

  Tab currentTab() const { return current_; }
  /// False if the point is on no tab. The rows' buttons take their own touches.
  bool tapTabAt(Vec2 point);

 private:
  struct Swatches;
  enum class Page { First, Second };
  struct Row {
    Scale scale;
    std::vector<MenuItem*> buttons;
  };

  void addSwatches(Tab tab, const Swatches& swatches, const std::function<void(Color)>& tapped);
  void addStickerButtons();
  void press(Tab tab, std::size_t index);
  void navigate_method(Page page);
  void showRow(Tab tab, Page page);
  void growRow();

  Hooks hooks_;
  Menu* menu_ = nullptr;
  std::map<Tab, Row> rows_;
  std::map<Tab, Sprite*> tabs_;
  MenuItem* next_ = nullptr;
  MenuItem* previous_ = nullptr;
  Tab current_ = Tab::Brush;
};

}  // namespace clinic
