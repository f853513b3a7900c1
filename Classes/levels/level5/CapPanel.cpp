/*
 * Trades places with the tool panel, and turns taps into page turns and choices of a cap. Both
 * pages lie on the same five rows, with the one that isn't showing shrunk to nothing; page_
 * decides which caps and which page button answer. The done button locks touch until the panels
 * have swapped.
 */
#include "levels/level5/CapPanel.h"

namespace clinic {
namespace {

constexpr float kRows[] = {720, 595, 470, 345, 220};
constexpr float kThumbnailScale = 0.25f;
constexpr int kDimmed = 150;

Action press() { return scaleThrough(0.1f, {0.9f, 1}); }

Action squash(std::size_t number) {
  if (number >= 6 && number <= 8) return scaleThrough(0.2f, {{0.21f, 0.1f}, {0.2f, 0.11f}, 0.2f});
  return scaleThrough(0.2f, {{0.26f, 0.15f}, {0.25f, 0.16f}, kThumbnailScale});
}

}  // namespace

CapPanel::CapPanel(Ward& ward, Node& toolPanel, std::function<void(const Sprite&)> onChosen)
    : ward_(ward), toolPanel_(toolPanel), onChosen_(std::move(onChosen)) {
  setPosition(kOut);
  addSprite("comman_pannle.png", {.at = Vec2{100, 470}});
  doneButton_ = addSprite("ph5_done.png", {.at = Vec2{168, 828}});
  pageButtons_[1] = addSprite("ph5_next_cap.png", {.at = Vec2{96, 124}});
  pageButtons_[0] = addSprite("ph5_prvs_cap.png", {.at = Vec2{96, 820}, .opacity = kDimmed});
  for (const std::string& picture : numbered("ph5_cap_use_{}.png", 1, 10)) {
    // The sixth cap, index 5, is back on the first row at y 720, but at scale 0.
    const Vec2 place{95, kRows[caps_.size() % kCapsPerPage]};
    caps_.push_back(addSprite(picture, {.at = place, .scale = caps_.size() < kCapsPerPage ? kThumbnailScale : 0}));
  }
}

void CapPanel::cap_Panel_Action() {
  in_ = !in_;
  toolPanel_.run(moveTo(0.5f, in_ ? kOut : Vec2{}, Ease::BackOut));
  run(sequence(moveTo(0.5f, in_ ? Vec2{} : kOut, Ease::BackOut), call([this] { ward_.start_touch(); })));
}

bool CapPanel::tap(Vec2 point) {
  // With page 0 showing, only caps 0 to 4 and the button of page 1 are tested.
  const std::size_t otherPage = 1 - page_;
  const auto first = caps_.begin() + static_cast<std::ptrdiff_t>(page_ * kCapsPerPage);
  const auto last = first + kCapsPerPage;
  const auto cap = std::find_if(first, last, [point](const Sprite* each) { return each->box().contains(point); });

  if (doneButton_->box().contains(point)) {
    finish();
  } else if (pageButtons_[otherPage]->box().contains(point)) {
    turnTo(otherPage);
  } else if (cap != last) {
    choose(static_cast<std::size_t>(cap - caps_.begin()));
  } else {
    return false;
  }
  return true;
}

void CapPanel::finish() {
  // A second tap during the press would swap the panels twice and bring this one back in.
  ward_.setTouchEnabled(false);
  doneButton_->run(sequence(press(), call([this] { cap_Panel_Action(); })));
}

void CapPanel::turnTo(std::size_t page) {
  // exchange gives the old page: going from 0 to 1 lights button 0 and dims button 1.
  pageButtons_[std::exchange(page_, page)]->setOpacity(255);
  pageButtons_[page]->setOpacity(kDimmed);
  pageButtons_[page]->run(press());
  for (std::size_t i = 0; i < caps_.size(); ++i) {
    // Or a quick turn there and back would leave both pages showing.
    caps_[i]->stopActions();
    // The new page waits 0.2 seconds, until the old one has shrunk out of its rows.
    caps_[i]->run(i / kCapsPerPage == page ? later(0.2f, scaleTo(0.2f, kThumbnailScale)) : scaleTo(0.2f, 0));
  }
}

void CapPanel::choose(std::size_t cap) {
  caps_[cap]->run(squash(cap + 1));
  // Longer than the half-second flight to the head that NewCap starts from onChosen_.
  ward_.blockTouch(0.7f);
  onChosen_(*caps_[cap]);
}

}  // namespace clinic
