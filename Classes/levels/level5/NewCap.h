// The cap on Brumo's head. A new one, dragged there, replaces the damaged one and brings in the panel of others.
#pragma once

#include "levels/level5/BrumosTool.h"
#include "levels/level5/CapPanel.h"

namespace clinic {

class NewCap : public BrumosTool {
 public:
  /// `onChosen` hears of each cap that is chosen from the panel.
  NewCap(const Setting& setting, Node& toolPanel, std::function<void()> onChosen);

  void take(Vec2 touch) override;
  bool drag(Vec2 touch) override;
  void putBack() override;

  CapPanel& panel() const { return *panel_; }

 private:
  void putOn();
  void flyToHead(const Sprite& thumbnail);
  void delay_action_apply(const std::string& picture) { worn_->setPicture(picture); }

  std::function<void()> onChosen_;
  SkeletonSprite* worn_;
  CapPanel* panel_;
  Sprite* cap_;
  Sprite* marker_;
  Sprite* ring_;
};

}  // namespace clinic
