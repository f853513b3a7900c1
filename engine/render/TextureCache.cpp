#include "render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/ReadingHook.h"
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
  /// Why there is no image.
  const char* failure = nullptr;
};

/// Uses none of the engine's services, so any thread may run it. A picture that can't be decoded for any reason, be
/// it its bytes or the memory that its pixels need, is one that failed.
Decoded decode(const std::filesystem::path& path) noexcept {
  try {
    callReadingHook(path.filename());
    std::optional<Image> image = Image::fromPng(readFile(path).value_or(""));
    if (!image) return {.failure = "damaged picture"};
    Coverage coverage = Coverage::of(*image);
    // A veil of one colour needs no more than one pixel.
    const Color first = image->pixels.front();
    if (std::ranges::all_of(image->pixels, [first](Color pixel) { return pixel == first; })) image = Image(1, 1, first);
    return {std::move(image), std::move(coverage)};
  } catch (...) {
    return {.failure = "decoding failed"};
  }
}

}  // namespace

/// A picture that is being decoded ahead, by whichever thread comes to it first.
class Decoding {
 public:
  explicit Decoding(std::filesystem::path path) : path_(std::move(path)), result_(promise_.get_future()) {}

  void run() noexcept {
    State waiting = State::Waiting;
    if (!state_.compare_exchange_strong(waiting, State::Running)) return;
    Decoded decoded = decode(path_);
    // Before the value, so that whoever has the value sees how it ended.
    failure_ = decoded.failure;
    state_ = decoded.image ? State::Decoded : State::Failed;
    promise_.set_value(std::move(decoded));
  }
  /// Decodes it here, unless another thread has begun, and then waits for that one.
  Decoded take() {
    run();
    return result_.get();
  }
  /// The same, but leaves the result to be taken.
  void finish() {
    if (hasEnded()) return;
    run();
    result_.wait();
  }
  /// Nobody wants the pixels of a texture that has gone.
  void abandon() {
    State waiting = State::Waiting;
    state_.compare_exchange_strong(waiting, State::Abandoned);
  }

  bool hasEnded() const { return state_ >= State::Decoded; }
  /// Null unless it has failed.
  const char* failure() const { return state_ == State::Failed ? failure_ : nullptr; }

 private:
  enum class State { Waiting, Running, Decoded, Failed, Abandoned };

  std::filesystem::path path_;
  std::atomic<State> state_ = State::Waiting;
  const char* failure_ = nullptr;
  std::promise<Decoded> promise_;
  std::future<Decoded> result_;
};

/// Decodes pictures in the order asked for, a few at a time.
class DecodingThreads {
 public:
  DecodingThreads() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostThreads);
    try {
      for (unsigned thread = 0; thread < count; ++thread) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error& error) {
      // Those that could be started do the work, or else the game's thread does it as it draws.
      logInfo("Pictures are decoded on {} threads of {}: {}", threads_.size(), count, error.what());
    }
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
    if (threads_.empty()) return decoding;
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
      decoding->run();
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
  ~FileTexture() override {
    if (ahead_) ahead_->abandon();
  }
  FileTexture(const FileTexture&) = delete;
  FileTexture& operator=(const FileTexture&) = delete;

  const std::string& file() const { return file_; }
  float pixelCount() const { return size().width * size().height; }

  /// Null if its pixels were asked for before.
  std::shared_ptr<Decoding> decodeAhead(DecodingThreads& threads) {
    if (std::exchange(wasAskedFor_, true)) return nullptr;
    return ahead_ = threads.decode(path_);
  }
  /// The GPU has lost the pixels, which will be asked for again.
  void forgetUpload() {
    if (!ahead_) wasAskedFor_ = false;
  }

 private:
  void upload() override {
    wasAskedFor_ = true;
    Decoded decoded = ahead_ ? std::exchange(ahead_, nullptr)->take() : decode(path_);
    if (!decoded.image) reportMissing(file_, decoded.failure);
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
  // The first frame back from a lost context has the threads to itself; the rest follow from the next frame on.
  if (std::exchange(isFirstFrameBack_, false)) return;
  if (!std::exchange(hasNewTextures_, false)) return;
  std::vector<FileTexture*> inUse;
  for (const auto& [file, texture] : textures_) {
    if (texture && (texture.use_count() > 1 || kept_.contains(file))) inUse.push_back(texture.get());
  }
  // The largest take longest, so they go first: the frame waits for the last to end.
  std::ranges::stable_sort(inUse, std::greater(), [](const FileTexture* texture) { return texture->pixelCount(); });
  for (FileTexture* texture : inUse) decodeAhead(*texture);
}

void TextureCache::decodeAgain() {
  std::vector<FileTexture*> wanted;
  for (const auto& [file, texture] : textures_) {
    if (!texture) continue;
    texture->forgetUpload();
    if (texture->isInLastFrame()) wanted.push_back(texture.get());
  }
  // The next frame shows what the last one did. The popups yet to open wait for the frame after it, as they do when
  // a screen opens, and so does the iris, kept for the next change of scene.
  std::ranges::stable_sort(wanted, std::greater(), [](const FileTexture* texture) { return texture->pixelCount(); });
  for (FileTexture* texture : wanted) decodeAhead(*texture);
  hasNewTextures_ = true;
  isFirstFrameBack_ = true;
}

void TextureCache::reportFailures() {
  std::erase_if(underWay_, [](const auto& entry) {
    const std::shared_ptr<Decoding> decoding = entry.second.lock();
    if (const char* failure = decoding ? decoding->failure() : nullptr) reportMissing(entry.first, failure);
    return !decoding || decoding->hasEnded();
  });
}

void TextureCache::finishDecoding() {
  for (const auto& [file, weak] : underWay_) {
    if (const std::shared_ptr<Decoding> decoding = weak.lock()) decoding->finish();
  }
}

void TextureCache::decodeAhead(FileTexture& texture) {
  if (std::shared_ptr<Decoding> decoding = texture.decodeAhead(threads())) {
    underWay_.emplace_back(texture.file(), std::move(decoding));
  }
}

Ref<Texture> TextureCache::prepare(const std::string& file) {
  if (!files().hasAsset(file)) return nullptr;
  load(file);
  const Ref<FileTexture>& texture = textures_.at(file);
  if (texture) decodeAhead(*texture);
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
