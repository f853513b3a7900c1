// A picture on the GPU. It is uploaded when it is first drawn, and again after the GL context was lost, so every
// kind of texture must be able to give its pixels at any time.
#pragma once

#include <string>

#include "core/Geometry.h"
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
  /// While it is drawn far below its size, mipmaps keep thin lines from sparkling. At other times they would blur it.
  void setShrunk(bool shrunk) { shrunk_ = shrunk; }

  /// Binds it to GL_TEXTURE_2D, with its pixels up to date, and gives its GL name.
  unsigned bind();
  /// Outside this part every pixel is transparent. Known once the texture has been bound.
  const Rect& inkBounds() const { return ink_; }
  bool isOpaque() const { return opaque_; }

 protected:
  explicit Texture(Size size) : size_(size), ink_(Rect::at({}, size)) {}

  /// Fills the bound texture, top row first.
  virtual void upload() = 0;
  /// For upload: sends the image and notes where it is transparent, which saves drawing those parts.
  void uploadImage(const Image& image);
  /// For upload: sends rows that follow one another without padding.
  void uploadPixels(PixelFormat format, const void* pixels);
  /// The pixels have changed: upload runs again before the next draw.
  void invalidate() { stale_ = true; }
  void forgetInk();

 private:
  Size size_;
  Rect ink_;
  bool opaque_ = false;
  bool aliased_ = false;
  bool shrunk_ = false;
  bool hasMipmaps_ = false;
  bool stale_ = true;
  unsigned name_ = 0;
  unsigned context_ = 0;
};

/// Keeps its pixels in memory.
class ImageTexture : public Texture {
 public:
  explicit ImageTexture(Image image) : Texture(image.size()), image_(std::move(image)) {}

  const Image& image() const { return image_; }

 protected:
  void upload() override { uploadImage(image_); }

  Image image_;
};

}  // namespace engine
