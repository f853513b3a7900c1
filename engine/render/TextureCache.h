// Textures of picture files, shared by name.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "render/Texture.h"

namespace engine {

class FileTexture;
class Decoding;
class DecodingThreads;

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Null for a missing file, or one whose header is damaged. Only the size is read now, and the file is checked whole;
  /// the pixels wait until something is drawn.
  Ref<Texture> load(const std::string& file);
  /// Starts decoding the pictures loaded since the last call, on threads of their own, so that they are ready by the
  /// time that the iris opens or their popup grows. One that is drawn before a thread takes it is decoded there and
  /// then.
  void decodeAhead();
  /// Loads a picture for a screen yet to come and starts decoding it now: hold on to it until that screen has loaded
  /// it. Null for one that isn't there, which is left to be reported when it is loaded.
  Ref<Texture> prepare(const std::string& file);
  /// For a picture that many scenes show: it is prepared now, and its texture stays when the scene changes, so that
  /// it is decoded once.
  void keep(const std::string& file);
  /// The GL context has gone, and the pixels with it: the pictures of the last frame start decoding ahead again now,
  /// and the rest in use from the frame after the next.
  void decodeAgain();
  /// Reports each picture whose decoding ahead has failed since the last call.
  void reportFailures();
  /// Waits until every picture that is being decoded ahead is ready, for a game on a clock of its own: what it reports
  /// then comes at the same frame in every run.
  void finishDecoding();
  /// Textures in use stay with their users, but every file will be read anew.
  void clear() { textures_.clear(); }
  void dropUnused();

 private:
  DecodingThreads& threads();
  void decodeAhead(FileTexture& texture);

  std::map<std::string, Ref<FileTexture>> textures_;
  std::vector<std::pair<std::string, std::weak_ptr<Decoding>>> underWay_;
  std::set<std::string> kept_;
  std::unique_ptr<DecodingThreads> threads_;
  bool hasNewTextures_ = false;
  bool isFirstFrameBack_ = false;
};

/// The pixels of a picture file; nothing if it is missing or damaged.
std::optional<Image> loadImage(const std::string& file);

}  // namespace engine
