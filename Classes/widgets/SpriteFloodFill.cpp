/*
 * Paints on a picture by flood fill or brush. Two images of equal size steer it: pattern_ holds
 * the pixels that painting reveals, and canvas_ remembers a colour for each cell, by which a fill
 * finds its region. Both work through paint, which updates canvas_ and the shown texture together,
 * and apply follows once per operation. createTexture has to succeed first, as the others rely on
 * the texture and size that it sets.
 */
#include "widgets/SpriteFloodFill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "helpers/Sounds.h"

namespace clinic {
namespace {

constexpr Size kLargestPicture{1030, 770};
constexpr Color kFirstFillColor{255, 50, 50};
/// A fill that takes fewer steps into a lower row is a mere speck, and silent.
constexpr int kAudibleSteps = 4;

bool sameIgnoringAlpha(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// Multiplies each channel but alpha by the tint's, through a table for each, since a picture has many pixels.
void tint(Image& image, Color tint) {
  using Table = std::array<std::uint8_t, 256>;
  const auto tableOf = [](int factor) {
    Table table{};
    for (int value = 0; value < 256; ++value) {
      // Adding 127 rounds to the nearest: 200 tinted by 50 gives 10127 / 255 = 39. A factor of 255
      // changes nothing, and black stays black.
      table[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>((value * factor + 127) / 255);
    }
    return table;
  };
  const Table r = tableOf(tint.r), g = tableOf(tint.g), b = tableOf(tint.b);
  for (Color& pixel : image.pixels) pixel = {r[pixel.r], g[pixel.g], b[pixel.b], pixel.a};
}

}  // namespace

SpriteFloodFill::SpriteFloodFill()
    : display_(add<Sprite>({.anchor = Vec2{0, 0}})), brush_(Sprite("Pencil_Brush_Main.png").size()) {
  TouchOn();
}

bool SpriteFloodFill::createTexture(const std::string& picture) {
  const Image* image = plainPicture(picture);
  // Both refusals come before the shown texture is replaced, so the former painting stays.
  if (!image) return false;
  if (image->size().width > kLargestPicture.width || image->size().height > kLargestPicture.height) {
    logInfo("{} is too large to paint on: {} x {}", picture, image->width, image->height);
    return false;
  }
  shown_ = Texture2DMutable::initWithData(Texture2DMutable::Bytes(image->pixels.size() * sizeof(Color)),
                                          PixelFormat::RGBA8888, image->width, image->height);
  display_->setTexture(shown_);
  display_->setFlipY(true);  // Cells count from the bottom, a texture's rows from the top.
  fillColor_ = kFirstFillColor;
  showPlain(*image);
  return true;
}

void SpriteFloodFill::Change_Texture(const std::string& picture, Color color) {
  fillColor_ = color;
  // Pixels painted earlier keep their look, since the new pattern shows just where paint runs
  // next.
  pattern_ = cellsOf(picture);
  tint(pattern_, color);
}

void SpriteFloodFill::ClearAll(const std::string& picture) {
  if (!shown_) return;
  // This makes the plain picture the pattern too, so a tint has to be chosen again with
  // Change_Texture.
  showPlain(cellsOf(picture));
  TouchOff();
  scheduleOnce(&SpriteFloodFill::TouchOn, 0);
}

const Image* SpriteFloodFill::plainPicture(const std::string& picture) {
  // Keeps the last picture loaded. The pointer given out holds until another name is asked for; a
  // failed load is tried again at the next call.
  if (!plain_ || plainName_ != picture) {
    plain_ = loadImage(picture);
    plainName_ = picture;
  }
  return plain_ ? &*plain_ : nullptr;
}

/// The picture, cut or padded to the canvas's size.
Image SpriteFloodFill::cellsOf(const std::string& picture) {
  const Image* image = plainPicture(picture);
  if (image && image->size() == canvas_.size()) return *image;
  // The pattern must match the canvas, because paint reads both at the same place. A missing
  // picture gives a blank one.
  Image cells(canvas_.width, canvas_.height);
  if (!image) return cells;
  for (int y = 0; y < std::min(cells.height, image->height); ++y) {
    for (int x = 0; x < std::min(cells.width, image->width); ++x) cells.at(x, y) = image->at(x, y);
  }
  return cells;
}

void SpriteFloodFill::showPlain(Image picture) {
  canvas_ = pattern_ = std::move(picture);
  for (int y = 0; y < canvas_.height; ++y) {
    for (int x = 0; x < canvas_.width; ++x) paint(x, y, pattern_.at(x, y));
  }
  shown_->apply();
}

// The remembered colour can differ from the shown one: a fill stores its flat colour while the
// shaded pattern appears, so the region counts as one colour and can be filled again as a whole.
void SpriteFloodFill::paint(int x, int y, Color remembered) {
  canvas_.at(x, y) = remembered;
  shown_->setPixelAt({static_cast<float>(x), static_cast<float>(y)}, pattern_.at(x, y));
}

void SpriteFloodFill::fillFromPoint(Vec2 world) {
  const std::optional<Vec2> point = toLocal(world);
  const Size size = canvas_.size();
  // Checked before the casts, which would turn -0.5 into cell 0. In this form NaN is turned away
  // too.
  if (!point || !(point->x >= 0 && point->y >= 0 && point->x < size.width && point->y < size.height)) return;

  const int x = static_cast<int>(point->x), y = static_cast<int>(point->y);
  seed_ = canvas_.at(x, y);
  // Black cells are not filled, so black outlines stay and part the regions.
  if (sameIgnoringAlpha(seed_, kBlack)) return;

  if (fillRegion(x, y) >= kAudibleSteps) playEffect("Color fill tap.mp3");
  shown_->apply();
}

int SpriteFloodFill::fillRegion(int x, int y) {
  // Colour alone can't tell what is done: if the fill colour equals the seed's, painted cells
  // would still match and the loop would not end.
  visited_.assign(canvas_.pixels.size(), false);
  fillSpan(x, y);

  int stepsDown = 0;
  while (!spans_.empty()) {
    const Span span = spans_.back();
    spans_.pop_back();
    for (int column = span.left; column <= span.right; ++column) {
      if (span.y > 0 && awaitsFill(column, span.y - 1)) {
        // Counts new spans entered in a lower row, not cells. A region one row high gives 0 and
        // stays silent.
        ++stepsDown;
        fillSpan(column, span.y - 1);
      }
      if (span.y + 1 < canvas_.height && awaitsFill(column, span.y + 1)) fillSpan(column, span.y + 1);
    }
  }
  return stepsDown;
}

bool SpriteFloodFill::awaitsFill(int x, int y) const {
  return !visited_[indexOf(x, y)] && sameIgnoringAlpha(canvas_.at(x, y), seed_);
}

// Expects a cell that awaits filling. It grows both ways to the first cell that doesn't, paints
// the run, and stacks it so that fillRegion looks at the rows below and above.
void SpriteFloodFill::fillSpan(int x, int y) {
  Span span{x, x, y};
  while (span.left > 0 && awaitsFill(span.left - 1, y)) --span.left;
  while (span.right + 1 < canvas_.width && awaitsFill(span.right + 1, y)) ++span.right;
  for (int column = span.left; column <= span.right; ++column) {
    paint(column, y, fillColor_);
    visited_[indexOf(column, y)] = true;
  }
  spans_.push_back(span);
}

void SpriteFloodFill::onTouchesMoved(const Touches& touches) {
  const auto touch = std::ranges::find_if(touches, &Touch::changed);
  if (game.Selected_Section != PaintMode::Brush || !shown_ || touch == touches.end()) return;

  const std::optional<Vec2> from = toLocal(touch->previous), to = toLocal(touch->location);
  if (from && to) stroke(*from, *to);
}

// The stamps lie one unit apart and stop short of `to`, where the next stroke begins.
void SpriteFloodFill::stroke(Vec2 from, Vec2 to) {
  const float length = (to - from).length();
  // This also keeps the division below from a zero length.
  if (!(length > 1)) return;

  // While the view grows from nothing a stroke can be of any length, so only its part near the canvas is walked.
  const Vec2 direction = (to - from) / length, toCentre = canvas_.size().centre() - from;
  // How far along the stroke the canvas's centre is passed. For a canvas of 200 x 200, a brush of
  // 20 x 20 and a stroke from {-5000, 100} to {5000, 100}, it is 5100 and the reach about 181, so
  // 362 stamps start at step 4918 instead of 10000 from the beginning.
  const float nearest = toCentre.x * direction.x + toCentre.y * direction.y;
  const float reach = canvas_.size().centre().length() + brush_.width + brush_.height;
  const float first = std::max(0.f, std::floor(nearest - reach));
  const auto stamps = static_cast<int>(std::clamp(std::floor(length) - first, 0.f, 2 * reach));

  for (int n = 0; n < stamps; ++n) stamp(from + direction * (first + static_cast<float>(n)));
  shown_->apply();
}

void SpriteFloodFill::stamp(Vec2 corner) {
  const Rect square = Rect::at(corner, brush_).overlap(Rect::at({}, canvas_.size()));
  if (square.width <= 0 || square.height <= 0) return;

  // Rounding outwards takes in cells that are partly covered: from 3.5 to 7.5 it paints columns 3
  // to 7.
  const int right = std::min(canvas_.width, static_cast<int>(std::ceil(square.right())));
  const int top = std::min(canvas_.height, static_cast<int>(std::ceil(square.top())));
  for (int y = static_cast<int>(square.y); y < top; ++y) {
    // Unlike a fill, the brush remembers the pattern's own pixel, so black lines in the pattern
    // still bound later fills.
    for (int x = static_cast<int>(square.x); x < right; ++x) paint(x, y, pattern_.at(x, y));
  }
}

}  // namespace clinic
