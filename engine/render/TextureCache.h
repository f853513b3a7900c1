// Textures of picture files, shared by name.
#pragma once

#include <map>
#include <string>

#include "core/Ref.h"
#include "render/Texture.h"

namespace engine {

class FileTexture;

class TextureCache {
 public:
  /// Null for a missing file, or one whose header is damaged. Only the size is read now, and the file is checked whole;
  /// the pixels wait until something is drawn.
  Ref<Texture> load(const std::string& file);
  /// Starts decoding the large pictures loaded since the last call, each on a thread of its own, so that they are
  /// ready by the time that the iris opens or their popup grows.
  void decodeAhead();
  /// Textures in use stay with their users, but every file will be read anew.
  void clear() { textures_.clear(); }
  void dropUnused();

 private:
  std::map<std::string, Ref<FileTexture>> textures_;
  bool hasNewTextures_ = false;
};

/// The pixels of a picture file; nothing if it is missing or damaged.
std::optional<Image> loadImage(const std::string& file);

}  // namespace engine
