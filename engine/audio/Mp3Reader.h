// Decodes an MP3 file to 16-bit samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct mpg123_handle_struct;

namespace engine {

class Mp3Reader {
 public:
  explicit Mp3Reader(const std::filesystem::path& file);

  int rate() const { return rate_; }
  int channels() const { return channels_; }

  /// Up to `seconds` of interleaved samples; none at the end, or from a damaged file, even one whose start is whole.
  std::vector<std::int16_t> read(float seconds);
  void rewind();
  /// Goes through the frames from here to the end without decoding them, and tells whether all of them hold together
  /// as far as the decoder can tell: a file that passes has no fault that `read` would meet.
  bool skimsToTheEnd();

 private:
  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder_;
  int rate_ = 0;
  int channels_ = 0;
  bool isDamaged_ = false;
};

}  // namespace engine
