// The popup in which the child decorates the plaster with crayons, paint and stickers. It is closed, at scale 0,
// until it is opened, and when it closes it hands the decorated plaster to its opener.
#pragma once

#include "popups/PlasterPalette.h"

namespace clinic {

class PlasterStickers;
class SpriteFloodFill;

class PlasterOpener {
 public:
  virtual ~PlasterOpener() = default;

  /// The view has closed, by its button or by `close`. The picture is the right way up and clear around the plaster.
  virtual void plasterDecorated(Ref<Texture> plaster) = 0;
};

class Plaster_view_Xdoctor : public Layer {
 public:
  /// The opener is the view's parent, or otherwise outlives it.
  explicit Plaster_view_Xdoctor(PlasterOpener& opener);

  /// Sets `paint_popup` at once; the view itself appears half a second later. A view is opened only once.
  void open();
  /// Clears `paint_popup`, saves the plaster and hands it over. For the opener's back key too.
  void close();

  void onTouchesBegan(const Touches& touches) override;
  void onTouchesMoved(const Touches& touches) override;
  void onTouchesEnded(const Touches& touches) override;
  void keyBackClicked() override;

 private:
  struct Photo {
    Ref<Texture> picture;
    bool isSaved;
  };

  /// This is slow enough to be kept out of the level's start.
  void prepareCanvas();
  void startKeyBack();

  void paint_method(Color color) { choosePaint(PaintMode::Brush, color); }
  void flood_fill_method(Color color) { choosePaint(PaintMode::Fill, color); }
  void stricker_method(int number, Vec2 from);
  void choosePaint(PaintMode mode, Color color);
  void chooseTab(PlasterPalette::Tab tab);
  void wipeClean();

  /// Takes a picture of the whole view, without its opener's squeeze, and writes it to the writable folder.
  Photo Save_Photo();
  /// Cuts the plaster out of that picture, writes it as well and hands it to the opener.
  void Get_Photo(const Photo& photo);

  PlasterOpener& opener_;
  Sprite* background_ = nullptr;
  Sprite* closeButton_ = nullptr;
  Sprite* beltMask_ = nullptr;
  PlasterPalette* palette_ = nullptr;
  SpriteFloodFill* paint_ = nullptr;
  PlasterStickers* stickers_ = nullptr;
  /// Nothing has been chosen since the last wipe.
  bool wiped_ = false;
};

}  // namespace clinic
