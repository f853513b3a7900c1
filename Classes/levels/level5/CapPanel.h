// The panel of ten caps on two pages, which takes the tool panel's place until its done button is tapped.
#pragma once

#include "treatments/Ward.h"

namespace clinic {

class CapPanel : public Layer {
 public:
  /// Where a panel waits while the other one is in.
  static constexpr Vec2 kOut{-300, 0};

  /// `onChosen` gets the thumbnail of each cap that is tapped.
  CapPanel(Ward& ward, Node& toolPanel, std::function<void(const Sprite&)> onChosen);

  bool isIn() const { return in_; }
  /// Swaps the two panels, and then turns touch on.
  void cap_Panel_Action();
  /// False if the point is on nothing that answers.
  bool tap(Vec2 point);

 private:
  static constexpr std::size_t kCapsPerPage = 5;

  void finish();
  void turnTo(std::size_t page);
  void choose(std::size_t cap);

  Ward& ward_;
  Node& toolPanel_;
  std::function<void(const Sprite&)> onChosen_;
  Sprite* doneButton_ = nullptr;
  /// Each leads to its own page.
  std::array<Sprite*, 2> pageButtons_{};
  std::vector<Sprite*> caps_;
  std::size_t page_ = 0;
  bool in_ = false;
};

}  // namespace clinic
