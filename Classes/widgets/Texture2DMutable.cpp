/*
 * Keeps a picture as raw bytes and turns single pixels into colours and back through load and
 * store, whichever format the buffer has. Writes go through setPixelAt, which also widens the box
 * changed_. Nothing reaches the GPU until apply asks for it; uploadChanges then sends that box and
 * empties it, while upload sends the whole picture. hasPixels guards both ways, since setTexData
 * may swap in a buffer that is too short.
 */
#include "widgets/Texture2DMutable.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace clinic {
namespace {

// The formats that fall through to 2 are the ones that load and store treat as 16-bit words.
std::size_t bytesPerPixel(PixelFormat format) {
  if (format == PixelFormat::RGBA8888) return 4;
  return format == PixelFormat::A8 ? 1 : 2;
}

Color colorOf(int r, int g, int b, int a) {
  const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

// Widens a stored pixel to 8 bits a channel. A 4-bit channel is multiplied by 17, so 15 becomes
// 255, but 5 and 6 bits are only shifted, so a full red in RGB565 reads back as 31 << 3 = 248.
Color load(const std::uint8_t* pixel, PixelFormat format) {
  const auto bits = [pixel](int lowest, int count) {
    // Copied rather than cast, as the byte buffer promises no alignment for a 16-bit read.
    std::uint16_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return (word >> lowest) & ((1 << count) - 1);
  };
  switch (format) {
    case PixelFormat::RGBA8888: return {pixel[0], pixel[1], pixel[2], pixel[3]};
    case PixelFormat::A8: return {255, 255, 255, pixel[0]};
    case PixelFormat::RGB565: return colorOf(bits(11, 5) << 3, bits(5, 6) << 2, bits(0, 5) << 3, 255);
    case PixelFormat::RGBA4444: return colorOf(bits(12, 4) * 17, bits(8, 4) * 17, bits(4, 4) * 17, bits(0, 4) * 17);
    case PixelFormat::RGB5A1: return colorOf(bits(11, 5) << 3, bits(6, 5) << 3, bits(1, 5) << 3, bits(0, 1) * 255);
  }
  return kTransparent;
}

// The reverse of load, dropping the low bits that the format has no room for: in RGBA4444 a
// channel of 200 is kept as 12 and reads back as 204. Comparing a pixel with the colour written to
// it therefore works for certain only in RGBA8888.
void store(std::uint8_t* pixel, PixelFormat format, Color color) {
  const auto storeWord = [pixel](int bits) {
    const auto word = static_cast<std::uint16_t>(bits);
    std::memcpy(pixel, &word, sizeof word);
  };
  const auto [r, g, b, a] = color;
  switch (format) {
    case PixelFormat::RGBA8888: std::memcpy(pixel, &color, sizeof color); break;
    case PixelFormat::A8: *pixel = a; break;
    case PixelFormat::RGB565: storeWord((r >> 3) << 11 | (g >> 2) << 5 | b >> 3); break;
    case PixelFormat::RGBA4444: storeWord((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | a >> 4); break;
    // One bit of alpha: anything above 0 reads back as 255.
    case PixelFormat::RGB5A1: storeWord((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | (a != 0 ? 1 : 0)); break;
  }
}

}  // namespace

Ref<Texture2DMutable> Texture2DMutable::initWithData(Bytes data, PixelFormat format, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const Ref<Texture2DMutable> texture(new Texture2DMutable(std::move(data), format, width, height));
  // Checked after construction because byteCount needs the members. The size must match exactly,
  // though hasPixels later accepts a longer buffer.
  return texture->data_.size() == texture->byteCount() ? texture : nullptr;
}

Texture2DMutable::Texture2DMutable(Bytes data, PixelFormat format, int width, int height)
    : Texture({static_cast<float>(width), static_cast<float>(height)}),
      data_(std::move(data)),
      format_(format),
      width_(width),
      height_(height),
      bytesPerPixel_(bytesPerPixel(format)) {}

// Compares before the cast to int, which would turn -0.5 into 0 and let a point outside the edge
// through.
bool Texture2DMutable::hasPixelAt(Vec2 point) const {
  return point.x >= 0 && point.y >= 0 && point.x < size().width && point.y < size().height && hasPixels();
}

Color Texture2DMutable::pixelAt(Vec2 point) const {
  if (!hasPixelAt(point)) return kTransparent;
  return load(&data_[offsetOf(static_cast<int>(point.x), static_cast<int>(point.y))], format_);
}

bool Texture2DMutable::setPixelAt(Vec2 point, Color color) {
  if (!hasPixelAt(point)) return false;
  const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
  store(&data_[offsetOf(x, y)], format_, color);
  markChanged(x, y);
  return true;
}

void Texture2DMutable::markChanged(int x, int y) {
  if (changed_.isEmpty()) {
    // An empty box is replaced, not widened, or its zeros would stretch every box to the top left
    // corner.
    changed_ = {x, y, x + 1, y + 1};
    return;
  }
  // Right and bottom lie one past the last pixel: after (2, 3) and (5, 1) the box is 2, 1, 6, 4.
  changed_ = {std::min(changed_.left, x), std::min(changed_.top, y), std::max(changed_.right, x + 1),
              std::max(changed_.bottom, y + 1)};
}

template <class Visit>
void Texture2DMutable::forEachPoint(Visit visit) const {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) visit(Vec2{static_cast<float>(x), static_cast<float>(y)});
  }
}

void Texture2DMutable::fill(Color color) {
  forEachPoint([&](Vec2 point) { setPixelAt(point, color); });
}

void Texture2DMutable::copy(const Texture2DMutable& source, Vec2 offset) {
  // The points are those of this texture, not of the source. Reading outside the source gives
  // transparent black, and setPixelAt drops what the offset moves outside.
  forEachPoint([&](Vec2 point) { setPixelAt(point + offset, source.pixelAt(point)); });
}

void Texture2DMutable::apply() {
  if (hasPixels() && !changed_.isEmpty()) invalidateChanges();
}

// Without pixels the GPU gets nothing, so once they are back all of them must go.
void Texture2DMutable::upload() {
  if (!hasPixels()) return markAllChanged();
  changed_ = {};
  uploadPixels(format_, data_.data());
}

void Texture2DMutable::uploadChanges() {
  // Emptied before the upload, so that later writes start a new box.
  const Box box = std::exchange(changed_, {});
  if (!hasPixels() || box.isEmpty()) return;
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width == width_ && height == height_) return uploadPixels(format_, data_.data());
  const std::uint8_t* first = &data_[offsetOf(box.left, box.top)];
  // Rows of full width follow one another in the buffer, so they can go without being packed.
  if (width == width_) return uploadPixels(format_, first, box.left, box.top, width, height);

  // Rows of the box alone, one after the other.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel_;
  Bytes packed(rowBytes * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    // The source moves on by a whole row of the texture, the target by a row of the box. For a box
    // 3 wide in an RGBA8888 texture 100 wide that is 400 bytes against 12.
    std::memcpy(&packed[rowBytes * static_cast<std::size_t>(row)], first + offsetOf(0, row), rowBytes);
  }
  uploadPixels(format_, packed.data(), box.left, box.top, width, height);
}

Ref<Texture> Texture2DMutable::copyMutable(bool isMutable) const {
  // Without pixels the result is null either way, as initWithData refuses a short buffer.
  if (isMutable || !hasPixels()) return copy();
  Image image(width_, height_);
  auto pixel = image.pixels.begin();
  forEachPoint([&](Vec2 point) { *pixel++ = pixelAt(point); });
  return make<ImageTexture>(std::move(image));
}

Texture2DMutable::Bytes Texture2DMutable::setTexData(Bytes data) {
  // The new buffer may differ anywhere, so all of it counts as changed; it still takes an apply to
  // show it.
  markAllChanged();
  return std::exchange(data_, std::move(data));
}

void Texture2DMutable::restore() const { logInfo("Assertion failed: restoring a mutable texture is disabled"); }

}  // namespace clinic
