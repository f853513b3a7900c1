// The board at the left edge with a level's five tool icons, and the hand that points at the first of them.
#pragma once

#include "app/Game.h"
#include "treatments/ToolNumber.h"

namespace clinic {

class ToolPanel {
 public:
  /// Times count from slideIn.
  struct Values {
    std::vector<std::string> icons;
    PerTool<Vec2> homes{{{97, 770}, {97, 644}, {97, 516}, {97, 388}, {97, 264}}};
    int iconZ = 3;
    /// The first icon starts then, and each of the others `iconGap` after the one before.
    float firstIconDelay = 0.5f;
    float iconGap = 0.1f;
    float iconSeconds = 0.3f;
    Ease iconEase = Ease::BackInOut;
    PerTool<float> entrySounds{0.6f, 0.7f, 0.8f, 0.9f, 1};

    std::string board = "comman_pannle.png";
    Vec2 boardPlace{98, 512};
    int boardZ = 2;
    float boardDelay = 0;
    float boardSeconds = 0.5f;
    bool boardSounds = false;

    /// No hand without it.
    std::optional<float> handDelay;
    int handZ = 200;
    bool firstIconPulses = false;
  };

  /// Everything waits off screen, as children of `parent`.
  ToolPanel(Node& parent, Values values);

  void slideIn();
  /// The child has taken a tool: the hand goes, and the first icon's pulse ends, for good.
  void stopInviting();
  /// A tool has been put down: its icon goes home and shows again.
  void bringBack(ToolNumber tool, float wait = 0) const;

  Sprite& icon(ToolNumber tool) const { return *icons_[tool.index]; }
  Vec2 home(ToolNumber tool) const { return values_.homes[tool.index]; }
  /// The first tool whose icon holds the point.
  template <class Tool>
  std::optional<Tool> toolAt(Vec2 point) const {
    for (int number = 1; number <= kToolCount; ++number) {
      if (icon(number).box().contains(point)) return static_cast<Tool>(number);
    }
    return std::nullopt;
  }
  /// The layer that the board and the icons are on.
  Node& layer() const { return parent_; }

 private:
  Node& parent_;
  Values values_;
  Sprite* board_;
  PerTool<Sprite*> icons_{};
  Sprite* hand_ = nullptr;
  bool pulsing_ = false;
};

}  // namespace clinic
