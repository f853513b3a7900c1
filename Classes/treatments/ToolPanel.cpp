/*
 * Brings a board and five tool icons in from the left, each icon on its own delay, with an
 * optional pointing hand and a pulse on the first icon. The constructor places everything off
 * screen or at scale 0, slideIn starts the motions, and stopInviting ends the hand and the pulse
 * once a tool is taken.
 */
#include "treatments/ToolPanel.h"

#include "helpers/Motions.h"
#include "helpers/Sounds.h"

namespace clinic {
namespace {

constexpr float kOffScreenX = -200;
constexpr Vec2 kHandNear{231, 798};
constexpr Vec2 kHandFar{279, 818};

}  // namespace

ToolPanel::ToolPanel(Node& parent, Values values)
    : parent_(parent),
      values_(std::move(values)),
      board_(parent.addSprite(values_.board, {.at = Vec2{kOffScreenX, values_.boardPlace.y}, .z = values_.boardZ})) {
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    icons_[i] = parent.addSprite(values_.icons[i], {.at = values_.homes[i] + Vec2{kOffScreenX, 0}, .z = values_.iconZ});
  }
  if (values_.handDelay) {
    hand_ = parent.addSprite("Indication_Hand.png",
                             {.at = Vec2{299, 838}, .z = values_.handZ, .scale = 0, .rotation = -55});
  }
}

void ToolPanel::slideIn() {
  board_->run(later(values_.boardDelay, moveTo(values_.boardSeconds, values_.boardPlace, Ease::BackOut)));
  if (values_.boardSounds) board_->run(later(0.2f, popupOpenSound()));

  for (std::size_t i = 0; i < icons_.size(); ++i) {
    // With the defaults, index 2 starts at 0.5 + 0.1 * 2 = 0.7 s. The sounds have their own times
    // in entrySounds, so a changed iconGap must be matched there.
    const float wait = values_.firstIconDelay + values_.iconGap * static_cast<float>(i);
    icons_[i]->run(later(wait, moveTo(values_.iconSeconds, values_.homes[i], values_.iconEase)));
    board_->run(later(values_.entrySounds[i], SoundAction("tool entry.mp3", 0.16f)));
  }

  pulsing_ = values_.firstIconPulses;
  if (pulsing_) icons_[0]->run(later(0.5f, pulse()));
  if (hand_) hand_->run(later(*values_.handDelay, setScaleTo(1), forever(moveTo(1, kHandNear), moveTo(1, kHandFar))));
}

void ToolPanel::stopInviting() {
  if (hand_) hand_->setOpacity(0);
  // Clearing pulsing_ here makes later calls leave the first icon alone.
  if (std::exchange(pulsing_, false)) settle(*icons_[0]);
}

void ToolPanel::bringBack(ToolNumber tool, float wait) const {
  // The icon appears only after its move, so a hidden one travels home unseen.
  icon(tool).run(later(wait, moveTo(0.5f, home(tool)), appear(), scaleTo(0.2f, 1)));
}

}  // namespace clinic
