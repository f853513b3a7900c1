/*
 * Wraps an mpg123 decoder that moves forward through one file. Reading and skimming share its
 * position, so a reader that has skimmed must be rewound before it can read from the start.
 */
#include "audio/Mp3Reader.h"

#include <mpg123.h>

#include <array>

namespace engine {

Mp3Reader::Mp3Reader(const std::filesystem::path& file) : decoder_(mpg123_new(nullptr, nullptr), mpg123_delete) {
  mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  long rate = 0;
  // The encoding is fixed to 16 bits, since `read` takes the decoder's bytes as such samples.
  if (mpg123_open_fixed(decoder_.get(), file.c_str(), MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
      mpg123_getformat(decoder_.get(), &rate, &channels_, nullptr) == MPG123_OK) {
    rate_ = static_cast<int>(rate);
  } else {
    isDamaged_ = true;
  }
}

std::vector<std::int16_t> Mp3Reader::read(float seconds) {
  if (isDamaged_) return {};
  // Counts single samples, not pairs: 0.25 s of stereo at 44100 Hz makes 22050.
  const auto wanted = static_cast<std::size_t>(seconds * static_cast<float>(rate_ * channels_));
  std::vector<std::int16_t> samples;
  std::array<std::int16_t, 4096> chunk;
  for (int status = MPG123_OK; status == MPG123_OK && samples.size() < wanted;) {
    std::size_t bytes = 0;
    status = mpg123_read(decoder_.get(), chunk.data(), sizeof chunk, &bytes);
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + bytes / sizeof chunk[0]);
    // The end of the file also ends the loop, but is no damage.
    isDamaged_ = status != MPG123_OK && status != MPG123_DONE;
  }
  return isDamaged_ ? std::vector<std::int16_t>() : samples;
}

// The rate stays 0 if the file could not be opened, and such a reader stays damaged.
void Mp3Reader::rewind() {
  // A file damaged past its start plays again as far as it goes.
  if (rate_ > 0 && mpg123_seek(decoder_.get(), 0, SEEK_SET) >= 0) isDamaged_ = false;
}

bool Mp3Reader::skimsToTheEnd() {
  if (isDamaged_) return false;
  int status = MPG123_OK;
  while (status == MPG123_OK) status = mpg123_framebyframe_next(decoder_.get());
  return status == MPG123_DONE;
}

}  // namespace engine
