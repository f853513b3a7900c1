#include "popups/Plaster_view_Xdoctor.h"

#include "app/demoClass.h"
#include "helpers/Motions.h"
#include "helpers/Sounds.h"
#include "popups/PlasterStickers.h"
#include "widgets/Mask_For_Nail.h"
#include "widgets/SpriteFloodFill.h"

namespace clinic {
namespace {

constexpr const char* kBelt = "ph5_paint_belt_white.png";
constexpr const char* kViewFile = "Image_Save_Plaster.png";
constexpr Vec2 kBeltPlace{335, 633};
constexpr Vec2 kCanvasCorner{110, 360};
constexpr float kBeltScale = 0.9f;
constexpr Scale kBoardScale{0.88f, 0.87f};

/// A sprite that lies exactly on the canvas, to cut the belt's shape with.
Ref<Sprite> beltStencil() {
  const auto stencil = make<Sprite>(kBelt);
  stencil->setPosition(kBeltPlace);
  stencil->setScale(kBeltScale);
  return stencil;
}

bool save(const RenderTexture& picture, const std::string& file) {
  return writeFile(files().writablePath(file), picture.image().toPng());
}

Ref<Texture> readBack(const std::string& file) {
  std::optional<Image> image = Image::fromPng(readFile(files().writablePath(file)).value_or(""));
  if (image) return make<ImageTexture>(std::move(*image));
  logInfo("Can't read {} back", file);
  return nullptr;
}

/// The part of a picture of the window that lies under the mask, in a texture of the mask's unscaled size.
Ref<RenderTexture> maskedSpriteWithSprite(Sprite& picture, Sprite& mask) {
  picture.setPosition(picture.size().centre() - mask.position() + mask.size().centre());
  picture.setBlend({BlendFactor::DstAlpha, BlendFactor::Zero});
  mask.setPosition(mask.size().centre());
  mask.setBlend(kBlendReplace);
  if (mask.texture()) mask.texture()->setAliased();

  const auto cutOut = make<RenderTexture>(mask.size());
  cutOut->begin();
  cutOut->draw(mask);
  cutOut->draw(picture);
  cutOut->end();
  return cutOut;
}

/// On the arm the plaster is a third of its size or less, and drawn so from the whole picture its lines would sparkle.
Ref<Texture> halved(const Ref<Texture>& texture) {
  Sprite picture(texture);
  picture.setAnchor({0, 0});
  picture.setScale(0.5f);
  const auto half = make<RenderTexture>(picture.box().size());
  half->begin();
  half->draw(picture);
  half->end();
  return half;
}

}  // namespace

Plaster_view_Xdoctor::Plaster_view_Xdoctor(PlasterOpener& opener) : opener_(opener) {
  demoClass::setMultiTouchOn(true);
  scheduleOnce(&Plaster_view_Xdoctor::startKeyBack, 5);
  setTouchEnabled(true);
  setScale(0);

  background_ = addSprite("ph5_bg_ipad.png", {.at = kCentre, .scale = Scale{1, 1.2f}});
  addSprite("ph5_hand-uper-part_panel.png", {.at = Vec2{165, 855}, .scale = 0.9f});
  // The plain belt lies under the paint, and its twin rubs the background out there.
  addSprite(kBelt, {.at = kBeltPlace, .z = 1, .scale = kBeltScale});
  beltMask_ = addSprite(kBelt, {.at = kBeltPlace, .scale = kBeltScale});
  paint_ = add<SpriteFloodFill>({.at = kCanvasCorner, .z = 1, .scale = kBeltScale, .anchor = Vec2{0, 0}});
  stickers_ = add<PlasterStickers>({.z = 5});
  palette_ = add<PlasterPalette>(
      {.z = 10},
      PlasterPalette::Hooks{.tabTapped = [this](PlasterPalette::Tab tab) { chooseTab(tab); },
                            .crayonTapped = [this](Color color) { paint_method(color); },
                            .potTapped = [this](Color color) { flood_fill_method(color); },
                            .stickerTapped = [this](int number, Vec2 from) { stricker_method(number, from); }});
  addSprite("ph5_pop-up.png", {.at = Vec2{377, 608}, .z = 16, .scale = kBoardScale});
  addSprite("level5_hand.png", {.at = Vec2{519, 451}, .z = 20});
  addSprite("ph5_hand-uper-part_panel.png", {.at = Vec2{165, 845}, .z = 20, .scale = 0.9f});
  closeButton_ =
      addSprite("Level_1_Keypopup_close-button.png", {.at = Vec2{620, 908}, .z = 10000, .scale = kBoardScale});
}

// The background is drawn once more above paint and stickers, with a hole, so that they show on the belt alone.
void Plaster_view_Xdoctor::prepareCanvas() {
  paint_->createTexture(kBelt);
  paint_->Change_Texture(kBelt, PlasterPalette::surpriseColor());
  const Ref<Node> background = background_->shared_from_this();
  const auto beltMask = std::static_pointer_cast<Sprite>(beltMask_->shared_from_this());
  addChild(Mask_For_Nail::createMaskForObject(background, background, beltMask), {.z = 7})->mask();
}

void Plaster_view_Xdoctor::open() {
  game.paint_popup = true;
  prepareCanvas();
  run(later(0.5f, scaleTo(0.2f, 1)));
}

void Plaster_view_Xdoctor::close() {
  game.paint_popup = false;
  // The back key can come before the view has its full size, and the photo needs all of it.
  settle(*this);
  Get_Photo(Save_Photo());
  stickers_->letGo();
  setScale(0);
}

void Plaster_view_Xdoctor::startKeyBack() {
  game.keyback_enable = true;
  setKeypadEnabled(true);
}

void Plaster_view_Xdoctor::keyBackClicked() { audio().stopAllEffects(); }

void Plaster_view_Xdoctor::onTouchesBegan(const Touches& touches) {
  const Vec2 location = touches.front().location;
  const std::optional<Vec2> point = toLocal(location);
  if (!point) return;

  if (closeButton_->box().contains(*point) && closeButton_->opacity() > 250) {
    closeButton_->setOpacity(245);
    TapSound();
    close();
    return;
  }
  if (palette_->currentTab() == PlasterPalette::Tab::Fill && game.Selected_Section == PaintMode::Fill) {
    paint_->fillFromPoint(location);
  }
  if (!palette_->tapTabAt(*point)) stickers_->pickAt(*point);
}

void Plaster_view_Xdoctor::onTouchesMoved(const Touches& touches) { stickers_->follow(touches); }

void Plaster_view_Xdoctor::onTouchesEnded(const Touches& /*touches*/) { stickers_->letGo(); }

// The crayons' and the pots' tabs leave the mode as it is, until one of their swatches is tapped.
void Plaster_view_Xdoctor::chooseTab(PlasterPalette::Tab tab) {
  if (tab == PlasterPalette::Tab::Reset) return wipeClean();
  wiped_ = false;
  if (tab == PlasterPalette::Tab::Stickers) game.Selected_Section = PaintMode::Stickers;
}

void Plaster_view_Xdoctor::choosePaint(PaintMode mode, Color color) {
  game.Selected_Section = mode;
  wiped_ = false;
  paint_->Change_Texture(kBelt, color);
}

void Plaster_view_Xdoctor::stricker_method(int number, Vec2 from) {
  game.Selected_Section = PaintMode::Stickers;
  wiped_ = false;
  stickers_->addSticker(number, from);
}

void Plaster_view_Xdoctor::wipeClean() {
  if (std::exchange(wiped_, true)) return;
  paint_->ClearAll(kBelt);
  stickers_->removeAll();
}

Plaster_view_Xdoctor::Photo Plaster_view_Xdoctor::Save_Photo() {
  const auto picture = make<RenderTexture>(My_ScreenSize);
  picture->begin();
  picture->draw(*this);
  picture->end();
  return {picture, save(*picture, kViewFile)};
}

void Plaster_view_Xdoctor::Get_Photo(const Photo& photo) {
  // After a failed write the file may still hold the plaster of an earlier visit.
  const Ref<Texture> fromFile = photo.isSaved ? readBack(kViewFile) : nullptr;
  Sprite picture(fromFile ? fromFile : photo.picture);
  const Ref<RenderTexture> plaster = maskedSpriteWithSprite(picture, *beltStencil());
  save(*plaster, fmt::format("Photo_click_{}.png", settings().getInt("Photo_main")));
  opener_.plasterDecorated(halved(plaster));
}

}  // namespace clinic
