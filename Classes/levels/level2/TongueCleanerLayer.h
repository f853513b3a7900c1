// Two slack lines hang across Kevi's tongue. The child joins the ends of each and winds it tight with two taps.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/CloseUp.h"

namespace clinic {

class TongueCleanerLayer : public CloseUp {
 public:
  /// `hint` is the level's own, whose hand shows the first join.
  TongueCleanerLayer(Ward& ward, HintAnimation& hint, Hooks hooks);

  /// The point is in the level's coordinates.
  void drag(Vec2 point);
  void release() { dragged_ = nullptr; }

 private:
  /// In the order of their pictures.
  enum class Tension { Slack = 1, Joined, Wound, Tight };
  struct Layout;
  struct Line {
    const Layout* layout;
    Sprite* sprite;
    std::array<Sprite*, 2> markers{};
    std::array<HintAnimation*, 2> rings{};
    Tension tension = Tension::Slack;

    void setTension(Tension next);
    /// Joined and not yet tight: its markers answer taps.
    bool takesTaps() const { return tension == Tension::Joined || tension == Tension::Wound; }
  };

  void grow() override;
  bool play(Vec2 point) override;
  void shrink() override;
  void reset() override;
  bool tapMarker(Line& line, Vec2 point);
  bool takeEnd(Line& line, Vec2 point);
  void showRings();

  HintAnimation& hint_;
  std::vector<Line> lines_;
  Line* dragged_ = nullptr;
  Vec2 otherEnd_;
};

}  // namespace clinic
