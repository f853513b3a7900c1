// A picture on the GPU. It is uploaded when it is first drawn, and again after the GL context was lost, so every
// kind of texture must be able to give its pixels at any time.
#pragma once

#include <string>

#include "core/Geometry.h"
#include "render/Coverage.h"
#include "render/Image.h"

namespace engine {

enum class PixelFormat { RGBA8888, RGB565, A8, RGBA4444, RGB5A1 };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  Size size() const { return size_; }
  /// Nearest-pixel filtering in place of linear.
  void setAliased();

  /// Binds it to GL_TEXTURE_2D, with its pixels up to date, and gives its GL name.
  unsigned bind();
  /// Uploads the pixels if need be, since it is found from them.
  const Coverage& coverage();
  /// Whether the frame being drawn, or the last one, has drawn it.
  bool isInLastFrame() const;

 protected:
  explicit Texture(Size size) : size_(size), coverage_(Coverage::unknown(size)) {}

  /// Fills the bound texture, top row first.
  virtual void upload() = 0;
  /// Sends what changed since the last upload into the bound texture, which holds the rest already.
  virtual void uploadChanges() { upload(); }
  /// For upload.
  void uploadImage(const Image& image, Coverage coverage);
  /// For upload: sends rows that follow one another without padding.
  void uploadPixels(PixelFormat format, const void* pixels);
  /// For uploadChanges: the same into a part of the texture, `x` and `y` from its top left corner.
  void uploadPixels(PixelFormat format, const void* pixels, int x, int y, int width, int height);
  /// The pixels have changed: upload runs again before the next draw.
  void invalidate() { stale_ = true; }
  /// Some pixels have changed: before the next draw uploadChanges runs, or upload if the GPU has none of them yet.
  void invalidateChanges() { changed_ = true; }
  void setCoverage(Coverage coverage) { coverage_ = std::move(coverage); }

 private:
  Size size_;
  Coverage coverage_;
  bool aliased_ = false;
  bool stale_ = true;
  bool changed_ = false;
  unsigned name_ = 0;
  unsigned context_ = 0;
  unsigned frame_ = 0;
};

/// Keeps its pixels in memory.
class ImageTexture : public Texture {
 public:
  explicit ImageTexture(Image image) : Texture(image.size()), image_(std::move(image)) {}

  const Image& image() const { return image_; }

 protected:
  void upload() override { uploadImage(image_, Coverage::of(image_)); }

  Image image_;
};

}  // namespace engine
