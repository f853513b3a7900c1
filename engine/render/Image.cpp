#include "render/Image.h"

#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr unsigned kLongestSide = 4096;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Codec openPng(std::string_view file, spng_ihdr& header, int flags = 0) {
  Codec codec(spng_ctx_new(flags), spng_ctx_free);
  spng_set_image_limits(codec.get(), kLongestSide, kLongestSide);
  if (spng_set_png_buffer(codec.get(), file.data(), file.size()) || spng_get_ihdr(codec.get(), &header)) codec.reset();
  return codec;
}

}  // namespace

std::optional<Size> Image::sizeOfPng(std::string_view file) {
  spng_ihdr header{};
  const bool isWhole = file.size() > 12 && file.substr(file.size() - 8, 4) == "IEND";
  if (!isWhole || !openPng(file, header)) return std::nullopt;
  return Size{static_cast<float>(header.width), static_cast<float>(header.height)};
}

bool Image::isWholePng(std::string_view file) {
  if (!file.starts_with(kSignature)) return false;
  // A chunk is its length, its type, its data and the checksum of the type and data.
  for (std::string_view rest = file.substr(kSignature.size()); rest.size() >= 12;) {
    const std::uint32_t length = bigEndian(rest);
    if (length > rest.size() - 12) return false;
    const std::string_view typeAndData = rest.substr(4, 4 + length);
    // The decoder passes over a damaged chunk that it can do without, whose type starts with a small letter.
    const bool isNeeded = typeAndData.front() >= 'A' && typeAndData.front() <= 'Z';
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    if (isNeeded && checksum != bigEndian(rest.substr(8 + length))) return false;
    if (typeAndData.starts_with("IEND")) return rest.size() == 12 + length;
    rest.remove_prefix(12 + length);
  }
  return false;
}

std::optional<Image> Image::fromPng(std::string_view file) {
  spng_ihdr header{};
  // The checksums of the chunks hold the data whole, so the pixels' own checksum, which costs a quarter of the time
  // of decoding them, is left out.
  const Codec codec = openPng(file, header, SPNG_CTX_IGNORE_ADLER32);
  if (!codec) return std::nullopt;

  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  const std::size_t bytes = image.pixels.size() * sizeof(Color);
  if (spng_decode_image(codec.get(), image.pixels.data(), bytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) return std::nullopt;
  for (Color& pixel : image.pixels) {
    if (pixel.a != 255) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
  }
  return image;
}

std::string Image::toPng() const {
  std::vector<Color> straight = pixels;
  for (Color& pixel : straight) {
    if (pixel.a != 255) pixel = pixel.unpremultiplied();
  }

  const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{};
  header.width = static_cast<unsigned>(width);
  header.height = static_cast<unsigned>(height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(codec.get(), &header);
  spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1);
  // The child is waiting, so speed counts for more than size.
  spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
  spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
  int error = spng_encode_image(codec.get(), straight.data(), straight.size() * sizeof(Color), SPNG_FMT_PNG,
                                SPNG_ENCODE_FINALIZE);
  if (error) return {};

  std::size_t length = 0;
  const std::unique_ptr<void, decltype(&std::free)> file(spng_get_png_buffer(codec.get(), &length, &error), std::free);
  return file ? std::string(static_cast<const char*>(file.get()), length) : std::string();
}

}  // namespace engine
