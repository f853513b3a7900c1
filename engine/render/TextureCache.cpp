#include "render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/Services.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr unsigned kMostThreads = 4;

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

/// A picture that is being decoded ahead, by whichever thread comes to it first.
class Decoding {
 public:
  explicit Decoding(std::filesystem::path path) : path_(std::move(path)), result_(promise_.get_future()) {}

  void run() {
    if (!hasBegun_.exchange(true)) promise_.set_value(decode(path_));
  }
  /// Decodes it here, unless another thread has begun, and then waits for that one.
  Decoded take() {
    run();
    return result_.get();
  }

 private:
  std::filesystem::path path_;
  std::atomic<bool> hasBegun_ = false;
  std::promise<Decoded> promise_;
  std::future<Decoded> result_;
};

/// Decodes pictures in the order asked for, a few at a time.
class DecodingThreads {
 public:
  DecodingThreads() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostThreads);
    for (unsigned thread = 0; thread < count; ++thread) threads_.emplace_back([this] { work(); });
  }

  ~DecodingThreads() {
    {
      const std::scoped_lock lock(mutex_);
      isStopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  std::shared_ptr<Decoding> decode(std::filesystem::path path) {
    auto decoding = std::make_shared<Decoding>(std::move(path));
    {
      const std::scoped_lock lock(mutex_);
      waiting_.push_back(decoding);
    }
    wake_.notify_one();
    return decoding;
  }

 private:
  void work() {
    for (;;) {
      std::shared_ptr<Decoding> decoding;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
        if (isStopping_) return;
        decoding = std::move(waiting_.front());
        waiting_.pop_front();
      }
      // Nobody wants the pixels of a texture that has gone.
      if (decoding.use_count() > 1) decoding->run();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Decoding>> waiting_;
  bool isStopping_ = false;
  std::vector<std::thread> threads_;
};

/// Reads its file again whenever its pixels are needed, so that they are in memory only once.
class FileTexture : public Texture {
 public:
  FileTexture(std::string file, Size size)
      : Texture(size), file_(std::move(file)), path_(files().findAsset(file_).value_or("")) {}

  float pixelCount() const { return size().width * size().height; }

  void decodeAhead(DecodingThreads& threads) {
    if (!std::exchange(wasAskedFor_, true)) ahead_ = threads.decode(path_);
  }

 private:
  void upload() override {
    wasAskedFor_ = true;
    Decoded decoded = ahead_ ? std::exchange(ahead_, nullptr)->take() : decode(path_);
    if (!decoded.image) reportMissing(file_, "damaged picture");
    uploadImage(std::move(decoded.image).value_or(Image(1, 1)), std::move(decoded.coverage));
  }

  std::string file_;
  std::filesystem::path path_;
  std::shared_ptr<Decoding> ahead_;
  bool wasAskedFor_ = false;
};

std::optional<Image> loadImage(const std::string& file) { return readPng(file, &Image::fromPng); }

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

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
  std::vector<FileTexture*> inUse;
  for (const auto& [file, texture] : textures_) {
    if (texture.use_count() > 1) inUse.push_back(texture.get());
  }
  // The largest take longest, so they go first: the frame waits for the last to end.
  std::ranges::stable_sort(inUse, std::greater(), [](const FileTexture* texture) { return texture->pixelCount(); });
  for (FileTexture* texture : inUse) texture->decodeAhead(threads());
}

Ref<Texture> TextureCache::prepare(const std::string& file) {
  if (!files().hasAsset(file)) return nullptr;
  load(file);
  const Ref<FileTexture>& texture = textures_.at(file);
  if (texture) texture->decodeAhead(threads());
  return texture;
}

void TextureCache::keep(const std::string& file) {
  if (kept_.insert(file).second) prepare(file);
}

void TextureCache::dropUnused() {
  std::erase_if(textures_,
                [this](const auto& entry) { return entry.second.use_count() <= 1 && !kept_.contains(entry.first); });
}

DecodingThreads& TextureCache::threads() {
  if (!threads_) threads_ = std::make_unique<DecodingThreads>();
  return *threads_;
}

}  // namespace engine
