/*
 * Sets germs going in endless loops, one habit for each, and lets a tap blast a visible one.
 * Visibility is the only record of which germs are gone: play() hides the one it hits and calls
 * win() when none is left in sight. reset() starts the loops, first from the constructor.
 */
#include "treatments/GermsCleaningLayer.h"

namespace clinic {
namespace {

constexpr Vec2 kCrossing{480, 0};

Action thereAndBack(Action there, Action back) {
  return forever(flipX(false), std::move(there), flipX(true), std::move(back));
}

// The scale goes to 0 before the jump, so the germ is never seen moving from one spot to the
// other.
Action popUpAt(Vec2 point) {
  return sequence(setScaleTo(0), place(point), scaleTo(0.5f, 1), delay(0.1f), scaleTo(0.5f, 0));
}

// The crossing is relative, from x 130 to 610 and back, so the germ has to start from a fixed
// place: a reset may have stopped it halfway.
void crawl(Sprite& germ) {
  germ.setPosition({130, 794});
  germ.run(thereAndBack(moveBy(1.5f, kCrossing), moveBy(1.5f, -kCrossing)));
}

void hop(Sprite& germ) {
  germ.setPosition({134, 140});
  germ.run(thereAndBack(jumpBy(1.5f, kCrossing, 100, 4), jumpBy(1.5f, -kCrossing, 100, 4)));
}

void dangle(Sprite& germ) {
  germ.setPosition({365, 510});
  germ.setAnchor({0.5f, 1});
  germ.setFlipY(true);
  // The swing turns by relative angles, so a tilt left by a stopped swing would stay for good.
  germ.setRotation(0);
  // Between its blinks it is gone, and each blink fades it in from nothing.
  germ.hide();
  germ.setOpacity(0);
  // The turns of -5, 10 and -5 add up to 0, so the three swings end upright. A round shows the
  // germ for 0.2 + 3 * 0.8 + 0.2 = 2.8 s and hides it for 2 s.
  const Action swing = sequence(rotateBy(0.2f, -5), rotateBy(0.4f, 10), rotateBy(0.2f, -5));
  germ.run(forever(appear(), fadeIn(0.2f), repeat(3, swing), fadeOut(0.2f), vanish(), delay(2)));
}

void peekFromCheeks(Sprite& germ) { germ.run(thereAndBack(popUpAt({582, 460}), popUpAt({132, 460}))); }

void sproutOnTongue(Sprite& germ) {
  germ.setAnchor({0.5f, 0});
  germ.run(thereAndBack(popUpAt({219, 262}), popUpAt({519, 262})));
}

// The order is that of the numbered pictures, and the length sets how many germs are made, so
// reset() can use one index for both.
constexpr std::array kHabits{crawl, hop, dangle, peekFromCheeks, sproutOnTongue};

}  // namespace

GermsCleaningLayer::GermsCleaningLayer(Ward& ward, Hooks hooks)
    : CloseUp(ward,
              {.board = "Level_2_background.png",
               .closeButtonPlace{668, 875},
               .closeButtonZ = kPieceZ,
               .request = "THERE ARE GERMS IN MY MOUTH GET RID OF THEM .mp3",
               .pause = 1},
              std::move(hooks)),
      blast_(addSprite("Level_2_blast_1.png", {.z = 7})) {
  for (const std::string& picture : numbered("Level_Germs_2_{}.png", 1, kHabits.size())) {
    germs_.push_back(addSprite(picture, {.z = kPieceZ}));
  }
  reset();
}

void GermsCleaningLayer::reset() {
  for (std::size_t i = 0; i < germs_.size(); ++i) {
    germs_[i]->stopActions();
    kHabits[i](*germs_[i]);
  }
}

bool GermsCleaningLayer::play(Vec2 point) {
  // Hidden germs must be skipped, or a tap on an empty spot could hit one again. Where boxes
  // overlap, the first in the list is taken, so a tap blasts one germ at most.
  const auto hit =
      std::ranges::find_if(germs_, [&](Sprite* germ) { return germ->isVisible() && germ->box().contains(point); });
  if (hit == germs_.end()) return false;

  Sprite& germ = **hit;
  playEffect("germs kill.mp3");
  GermBlastAnimation(germ.position());
  germ.stopActions();
  germ.hide();
  ward_.burst(germ.position());

  if (std::ranges::none_of(germs_, &Sprite::isVisible)) {
    // The dangling one may only be hiding, and must not come back once all are said to be gone.
    for (Sprite* other : germs_) other->stopActions();
    playEffect("YES ALL OF THEM ARE GONE .mp3");
    win();
  }
  return true;
}

void GermsCleaningLayer::GermBlastAnimation(Vec2 point) {
  blast_->setPosition(point);
  blast_->run(animate(0.1f, numbered("Level_2_blast_{}.png", 1, 3)));
}

}  // namespace clinic
