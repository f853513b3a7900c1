/*
 * Plays a close-up in which two lines are joined and then wound tight. Dragging from one end of a
 * line to the other joins it, and two taps on its markers take it from Joined through Wound to
 * Tight; the close-up is won when both are tight. Each line's tension decides which touches it
 * accepts, and dragged_ with otherEnd_ remembers the drag in progress.
 */
#include "levels/level2/TongueCleanerLayer.h"

namespace clinic {
namespace {

constexpr int kRingZ = 35;

// Accepts any finger position whose 100 by 100 square covers the end, so the touch needn't be
// exact.
bool isAtEnd(Vec2 finger, Vec2 end) { return Rect::around(finger, {100, 100}).contains(end); }

}  // namespace

struct TongueCleanerLayer::Layout {
  int number;
  Vec2 place;
  std::array<Vec2, 2> ends;
  std::array<Vec2, 2> markers;
  std::array<Vec2, 2> rings;
};

void TongueCleanerLayer::Line::setTension(Tension next) {
  // Set first, because takesTaps() below has to answer for the new state. The number of the
  // tension is also part of the picture's name, so the enum's values must match the pictures.
  tension = next;
  sprite->setPicture(fmt::format("Level_2_line _{}_{}.png", layout->number, static_cast<int>(next)));
  for (Sprite* marker : markers) marker->setOpacity(takesTaps() ? 255 : 254);
}

TongueCleanerLayer::TongueCleanerLayer(Ward& ward, HintAnimation& hint, Hooks hooks)
    : CloseUp(ward,
              {.board = "Level_2_background_tounge.png",
               .closeButtonPlace{668, 910},
               .request = "CAN YOU JOIN THIS PLEASE .mp3",
               .pause = 0.5f},
              std::move(hooks)),
      hint_(hint) {
  // Static because each line keeps a pointer to its layout long after the constructor has
  // returned.
  static constexpr std::array<Layout, 2> kLayouts{{
      {.number = 1,
       .place{388, 684},
       .ends{{{491, 633}, {244, 642}}},
       .markers{{{114, 778}, {648, 777}}},
       .rings{{{115, 778}, {648, 778}}}},
      {.number = 2,
       .place{373, 384},
       .ends{{{242, 304}, {506, 307}}},
       .markers{{{123, 444}, {642, 442}}},
       .rings{{{115, 443}, {642, 439}}}},
  }};

  setAnchor({0.69f, 0.49f});
  for (const Layout& layout : kLayouts) {
    Line& line = lines_.emplace_back(Line{&layout, add<Sprite>({.at = layout.place, .z = kPieceZ})});
    for (std::size_t side = 0; side < 2; ++side) {
      const std::string picture = fmt::format("Level_2_round_line _{}_{}.png", layout.number, side + 1);
      line.markers[side] = addSprite(picture, {.at = layout.markers[side], .z = kPieceZ});
      // Rings belong to the ward, not to this layer, so they don't vanish with it and shrink() has
      // to hide them.
      line.rings[side] = ward.add<HintAnimation>({.z = kRingZ});
    }
    line.setTension(Tension::Slack);
  }
}

void TongueCleanerLayer::grow() {
  hint_.OneWayHintAnimation(0.5f, {244, 592}, {491, 583}, HintAnimation::kEndless, 2);
  CloseUp::grow();
}

bool TongueCleanerLayer::play(Vec2 point) {
  // Stops at the first line that reacts, and tries markers before ends, so one touch does one
  // thing.
  return std::ranges::any_of(lines_, [&](Line& line) { return tapMarker(line, point) || takeEnd(line, point); });
}

bool TongueCleanerLayer::takeEnd(Line& line, Vec2 point) {
  const auto [one, other] = line.layout->ends;
  if (!isAtEnd(point, one) && !isAtEnd(point, other)) return false;
  TapSound();
  dragged_ = &line;
  // The drag has to reach the end that wasn't touched: starting near (491, 633) sets the goal to
  // (244, 642).
  otherEnd_ = isAtEnd(point, one) ? other : one;
  ward_.hideSettingPanal();
  hint_.HideHint();
  return true;
}

void TongueCleanerLayer::drag(Vec2 point) {
  const std::optional<Vec2> local = fromLevel(point);
  if (!isOpen() || !dragged_ || !local || !isAtEnd(*local, otherEnd_)) return;

  playEffect("PERFECT .mp3");
  playEffect("line joint.mp3");
  // Joining a line again must not undo its winding.
  if (dragged_->tension == Tension::Slack) dragged_->setTension(Tension::Joined);
  ward_.burst(dragged_->layout->place);
  // Comes after the burst, which still needs dragged_.
  release();
  // The rings ask for the taps only while both lines wait for them; a line that is tight already has none.
  if (std::ranges::all_of(lines_, &Line::takesTaps)) showRings();
}

bool TongueCleanerLayer::tapMarker(Line& line, Vec2 point) {
  if (!line.takesTaps()) return false;
  if (std::ranges::none_of(line.markers, [&](Sprite* marker) { return marker->box().contains(point); })) return false;

  TapSound();
  playEffect("line tight.mp3");
  hint_.HideHint();
  ward_.burst(line.layout->place);
  // The first tap turns Joined into Wound and the second turns Wound into Tight.
  line.setTension(line.tension == Tension::Joined ? Tension::Wound : Tension::Tight);
  // Hides this line's rings only; the other line may still need its taps.
  if (line.tension == Tension::Tight) std::ranges::for_each(line.rings, &HintAnimation::HideRoundHint);
  if (std::ranges::all_of(lines_, [](const Line& each) { return each.tension == Tension::Tight; })) win();
  return true;
}

void TongueCleanerLayer::showRings() {
  for (const Line& line : lines_) {
    for (std::size_t side = 0; side < 2; ++side) line.rings[side]->RoundHint(line.layout->rings[side]);
  }
}

void TongueCleanerLayer::shrink() {
  CloseUp::shrink();
  for (const Line& line : lines_) std::ranges::for_each(line.rings, &HintAnimation::HideRoundHint);
}

void TongueCleanerLayer::reset() {
  hint_.HideHint();
  // Both lines start over as slack, so winding from an earlier attempt isn't kept.
  for (Line& line : lines_) line.setTension(Tension::Slack);
}

}  // namespace clinic
