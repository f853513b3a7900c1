#include "render/TextureCache.h"

#include "core/Services.h"
#include "storage/Files.h"

namespace engine {
namespace {

template <class T>
std::optional<T> readPng(const std::string& file, std::optional<T> (*decode)(std::string_view)) {
  const std::optional<std::string> bytes = files().readAsset(file);
  if (!bytes) return std::nullopt;
  std::optional<T> result = decode(*bytes);
  if (!result) reportMissing(file, "damaged picture");
  return result;
}

/// Reads its file again whenever its pixels are needed, so that they are in memory only once.
class FileTexture : public Texture {
 public:
  FileTexture(std::string file, Size size) : Texture(size), file_(std::move(file)) {}

 private:
  void upload() override { uploadImage(loadImage(file_).value_or(Image(1, 1))); }

  std::string file_;
};

}  // namespace

std::optional<Image> loadImage(const std::string& file) { return readPng(file, &Image::fromPng); }

Ref<Texture> TextureCache::load(const std::string& file) {
  const auto [entry, isNew] = textures_.try_emplace(file);
  if (isNew) {
    if (const std::optional<Size> size = readPng(file, &Image::sizeOfPng))
      entry->second = make<FileTexture>(file, *size);
  }
  return entry->second;
}

void TextureCache::dropUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
