// Textures of picture files, shared by name.
#pragma once

#include <map>
#include <string>

#include "core/Ref.h"
#include "render/Texture.h"

namespace engine {

class TextureCache {
 public:
  /// Null for a missing or damaged file. Only the size is read now; the pixels wait until they are drawn.
  Ref<Texture> load(const std::string& file);
  /// Textures in use stay with their users, but every file will be read anew.
  void clear() { textures_.clear(); }
  void dropUnused();

 private:
  std::map<std::string, Ref<Texture>> textures_;
};

/// The pixels of a picture file; nothing if it is missing or damaged.
std::optional<Image> loadImage(const std::string& file);

}  // namespace engine
