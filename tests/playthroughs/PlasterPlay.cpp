/*
 * Decorates the plaster by touch: colours, a line, two stickers, then the close button. Each
 * helper first taps the button of its own tool, so they do not rely on which tool was chosen
 * before. The places on the plaster are fixed numbers, which have to change if the drawing does.
 */
#include "playthroughs/PlasterPlay.h"

namespace clinic {
namespace {

void tapButton(Child& child, const std::string& picture) {
  child.tapAt(child.placeOf(picture));
  child.wait(0.6f);
}

void tapSwatch(Child& child, const std::string& picture, std::size_t index) {
  // The swatches share one picture, so they are told apart by their index, from 0, in the order
  // that allSeen gives.
  child.tapAt(child.placeOf(*child.allSeen(picture).at(index)));
}

void fillRegions(Child& child) {
  constexpr const char* kPot = "ph5_grayscal_2.png";
  tapButton(child, "ph5_thumb_2.png");
  tapSwatch(child, kPot, 5);
  // One pick of a pot serves several taps, here three regions.
  for (const Vec2 region : {Vec2{340, 640}, {215, 780}, {470, 480}}) child.tapAt(region);
  tapSwatch(child, kPot, 2);
  child.tapAt({294, 590});
  tapButton(child, "ph5_next.png");
  // Picked again because the last choice was index 2.
  tapSwatch(child, kPot, 5);
  for (const Vec2 region : {Vec2{383, 684}, {430, 525}, {225, 735}}) child.tapAt(region);
  child.look("popup-plaster-filled");
}

void drawLine(Child& child) {
  tapButton(child, "ph5_thumb_1.png");
  tapSwatch(child, "ph5_grayscal_1.png", 2);
  child.drag({230, 770}, {330, 830});
  child.look("popup-plaster-drawn");
}

void addStickers(Child& child) {
  tapButton(child, "ph5_thumb_3.png");
  tapButton(child, "panel_ph5_pan_sticker_4.png");
  // The button tapped just before brings out the sticker, whose picture has the same name without
  // "panel_". The drag starts from wherever it then shows.
  child.drag(child.placeOf("ph5_pan_sticker_4.png"), {370, 500});
  tapButton(child, "panel_ph5_pan_sticker_5.png");
  child.drag(child.placeOf("ph5_pan_sticker_5.png"), {280, 660});
  child.look("popup-plaster-stickers");
}

}  // namespace

void decoratePlaster(Child& child) {
  child.waitToSee("ph5_pop-up.png");
  child.wait(0.3f);
  child.look("popup-plaster");
  fillRegions(child);
  drawLine(child);
  addStickers(child);
  tapButton(child, "Level_1_Keypopup_close-button.png");
}

}  // namespace clinic
