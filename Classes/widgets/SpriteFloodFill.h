// The paint layer: a picture that the child colours in, by filling a region or by dragging a square brush.
// Both uncover the pattern, which is the same picture tinted, so its black lines outlast any amount of paint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "widgets/Texture2DMutable.h"

namespace clinic {

class SpriteFloodFill : public Layer {
 public:
  SpriteFloodFill();

  /// Makes the picture the canvas, one pixel to a unit from the layer's origin. False if it is missing or too large.
  bool createTexture(const std::string& picture);
  /// Chooses the colour of the fills and strokes to come.
  void Change_Texture(const std::string& picture, Color color);
  /// Fills the region of one colour around a point of the world, unless that colour is black.
  void fillFromPoint(Vec2 world);
  /// Puts the plain picture back, as the canvas and as the pattern.
  void ClearAll(const std::string& picture);

  void TouchOn() { setTouchEnabled(true); }
  void TouchOff() { setTouchEnabled(false); }
  void onTouchesMoved(const Touches& touches) override;

 private:
  /// A painted run of cells whose neighbouring rows are still to be looked at.
  struct Span {
    int left;
    int right;
    int y;
  };

  /// Decoded once for all the fills and clears to come. Null if the file is missing or damaged.
  const Image* plainPicture(const std::string& picture);
  Image cellsOf(const std::string& picture);
  void showPlain(Image picture);
  void paint(int x, int y, Color remembered);

  /// Gives the number of steps that it took into a lower row.
  int fillRegion(int x, int y);
  bool awaitsFill(int x, int y) const;
  void fillSpan(int x, int y);
  std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * canvas_.width + x); }

  void stroke(Vec2 from, Vec2 to);
  void stamp(Vec2 corner);

  std::string plainName_;
  std::optional<Image> plain_;
  /// What tells regions apart. A filled cell holds the fill colour here, whatever shade of it the pattern shows.
  Image canvas_;
  Image pattern_;
  Ref<Texture2DMutable> shown_;
  Sprite* display_;
  Size brush_;
  Color fillColor_;

  // Of the running fill. They are members so that their memory serves every fill.
  Color seed_;
  std::vector<std::uint8_t> visited_;
  std::vector<Span> spans_;
};

}  // namespace clinic
