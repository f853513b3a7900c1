// A texture whose pixels stay in memory, to be read and written one at a time and then sent to the GPU in one go:
// only the box around what changed, once the GPU has the rest. Row 0 is the first in the buffer, which a sprite shows
// at its top.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/Game.h"

namespace clinic {

class Texture2DMutable : public Texture {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// Takes the buffer over. Null if it isn't the size that the other arguments say.
  static Ref<Texture2DMutable> initWithData(Bytes data, PixelFormat format, int width, int height);

  /// Transparent black outside the texture.
  Color pixelAt(Vec2 point) const;
  /// False outside the texture.
  bool setPixelAt(Vec2 point, Color color);
  void fill(Color color);
  /// Writes the source's pixels into this texture, moved by `offset`.
  void copy(const Texture2DMutable& source, Vec2 offset);
  /// Has the pixels written so far shown from the next draw on.
  void apply();

  /// A texture with pixels of its own, which is a Texture2DMutable only if asked for.
  Ref<Texture> copyMutable(bool isMutable) const;
  Ref<Texture2DMutable> copy() const { return initWithData(keepData(data_), format_, width_, height_); }

  std::span<const std::uint8_t> getTexData() const { return data_; }
  /// Hands back the old buffer. While the buffer is too short, the texture has no pixels to read, write or apply.
  Bytes setTexData(Bytes data);
  static Bytes keepData(std::span<const std::uint8_t> data) { return {data.begin(), data.end()}; }
  /// A buffer frees itself, so there is nothing to do.
  static void releaseData(const Bytes& /*data*/) {}
  /// Only logs: no earlier state is kept.
  void restore() const;

 private:
  Texture2DMutable(Bytes data, PixelFormat format, int width, int height);

  /// Pixels within the box around the changes, from its top left corner.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool isEmpty() const { return left >= right || top >= bottom; }
  };

  void upload() override;
  void uploadChanges() override;
  void markChanged(int x, int y);
  void markAllChanged() { changed_ = {0, 0, width_, height_}; }
  std::size_t byteCount() const { return offsetOf(0, height_); }
  std::size_t offsetOf(int x, int y) const { return static_cast<std::size_t>(y * width_ + x) * bytesPerPixel_; }
  bool hasPixels() const { return data_.size() >= byteCount(); }
  bool hasPixelAt(Vec2 point) const;
  template <class Visit>
  void forEachPoint(Visit visit) const;

  Bytes data_;
  PixelFormat format_;
  int width_;
  int height_;
  std::size_t bytesPerPixel_;
  Box changed_;
};

}  // namespace clinic
