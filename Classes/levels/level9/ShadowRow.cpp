/*
 * Builds one window of the game and keeps it supplied with shadows: a number from the shared
 * draws_ dresses both the visible shadow and the hidden marker, and each match adds a star until
 * the second one completes the row.
 */
#include "levels/level9/ShadowRow.h"

#include "helpers/Motions.h"
#include "treatments/Expressions.h"

namespace clinic {

ShadowRow::ShadowRow(const Values& values, Draws& draws) : draws_(draws) {
  Sprite* panel = addSprite("level_9_Character-panel.png", {.at = values.panelPlace});
  character_ = panel->add<SkeletonAnimation>({.at = Vec2{85, 30}, .scale = values.characterScale},
                                             values.character.json(), values.character.atlas());

  Sprite* base = addSprite("level_9_part.png", {.at = values.basePlace});
  tick_ = base->addSprite("level_9_tikmark.png", {.at = Vec2{60, 52}, .visible = false});
  stars_ = {base->addSprite("level_9_star.png", {.at = Vec2{135, 40}, .visible = false}),
            base->addSprite("level_9_star.png", {.at = Vec2{135, 65}, .visible = false})};

  shadow_ = add<Sprite>({.at = values.slot});
  marker_ = add<Sprite>({.at = values.slot, .visible = false});
  new_rendom_no_one();
}

void ShadowRow::new_rendom_no_one() {
  target_ = draws_.getRandom();
  shadow_->setPicture(fmt::format("level_9_main_object_shadow_{}.png", *target_));
  shadow_->show();
  marker_->setPicture(fmt::format("level_9_panel_object_{}.png", *target_));
}

// It can be called twice at most, once for each star. Clearing target_ first makes isShadowUnder
// false at once, so nothing else matches during the glide.
void ShadowRow::match(float glideSeconds) {
  target_.reset();
  shadow_->run(later(glideSeconds, vanish()));
  stars_[matches_++]->run(later(glideSeconds, appear()));
  if (isComplete()) {
    tick_->run(later(glideSeconds, appear()));
  } else {
    // A glide longer than this 1 second would let the delayed vanish hide the next shadow.
    scheduleOnce(&ShadowRow::new_rendom_no_one, 1);
  }
  perform(*character_, {"Happy"});
}

}  // namespace clinic
