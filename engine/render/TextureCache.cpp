#include "render/TextureCache.h"

#include <algorithm>
#include <future>
#include <utility>

#include "core/Services.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr float kFewestPixelsForAThread = 256 * 256;

template <class T>
std::optional<T> readPng(const std::string& file, std::optional<T> (*decode)(std::string_view)) {
  const std::optional<std::string> bytes = files().readAsset(file);
  if (!bytes) return std::nullopt;
  std::optional<T> result = decode(*bytes);
  if (!result) reportMissing(file, "damaged picture");
  return result;
}

struct Decoded {
  std::optional<Image> image;
  Coverage coverage;
};

/// Uses none of the engine's services, so any thread may run it.
Decoded decode(const std::filesystem::path& path) {
  std::optional<Image> image = Image::fromPng(readFile(path).value_or(""));
  if (!image) return {};
  Coverage coverage = Coverage::of(*image);
  // A veil of one colour needs no more than one pixel.
  const Color first = image->pixels.front();
  if (std::ranges::all_of(image->pixels, [first](Color pixel) { return pixel == first; })) image = Image(1, 1, first);
  return {std::move(image), std::move(coverage)};
}

}  // namespace

/// Reads its file again whenever its pixels are needed, so that they are in memory only once.
class FileTexture : public Texture {
 public:
  FileTexture(std::string file, Size size)
      : Texture(size), file_(std::move(file)), path_(files().findAsset(file_).value_or("")) {}

  void decodeAhead() {
    if (std::exchange(wasAskedFor_, true) || size().width * size().height < kFewestPixelsForAThread) return;
    ahead_ = std::async(std::launch::async, decode, path_);
  }

 private:
  void upload() override {
    wasAskedFor_ = true;
    Decoded decoded = ahead_.valid() ? ahead_.get() : decode(path_);
    if (!decoded.image) reportMissing(file_, "damaged picture");
    uploadImage(std::move(decoded.image).value_or(Image(1, 1)), std::move(decoded.coverage));
  }

  std::string file_;
  std::filesystem::path path_;
  std::future<Decoded> ahead_;
  bool wasAskedFor_ = false;
};

std::optional<Image> loadImage(const std::string& file) { return readPng(file, &Image::fromPng); }

Ref<Texture> TextureCache::load(const std::string& file) {
  const auto [entry, isNew] = textures_.try_emplace(file);
  if (isNew) {
    if (const std::optional<std::string> bytes = files().readAsset(file)) {
      const std::optional<Size> size = Image::sizeOfPng(*bytes);
      // One damaged past its header keeps its size, and so its place and its hit box, but draws as nothing. It is
      // reported now rather than when it is first drawn, so that a run that draws nothing finds it too.
      if (!size || !Image::isWholePng(*bytes)) reportMissing(file, "damaged picture");
      if (size) entry->second = make<FileTexture>(file, *size);
    }
    hasNewTextures_ = true;
  }
  return entry->second;
}

void TextureCache::decodeAhead() {
  if (!std::exchange(hasNewTextures_, false)) return;
  for (const auto& [file, texture] : textures_) {
    if (texture.use_count() > 1) texture->decodeAhead();
  }
}

void TextureCache::dropUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
