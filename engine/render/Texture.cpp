#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/Services.h"
#include "render/Renderer.h"

namespace engine {
namespace {

Rect findInk(const Image& image) {
  int left = image.width, right = 0, bottom = image.height, top = 0;
  for (int y = 0; y < image.height; ++y) {
    int first = 0, last = image.width;
    while (first < last && image.at(first, y).a == 0) ++first;
    while (first < last && image.at(last - 1, y).a == 0) --last;
    if (first == last) continue;
    left = std::min(left, first);
    right = std::max(right, last);
    bottom = std::min(bottom, y);
    top = y + 1;
  }
  if (top == 0) return {};
  // Filtering spreads each pixel into its neighbours.
  const Rect grown{left - 1.f, bottom - 1.f, right - left + 2.f, top - bottom + 2.f};
  return grown.overlap(Rect::at({}, image.size()));
}

/// GL's format and type.
std::pair<GLenum, GLenum> glLayout(PixelFormat format) {
  switch (format) {
    case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case PixelFormat::RGBA8888: break;
  }
  return {GL_RGBA, GL_UNSIGNED_BYTE};
}

bool canMipmapAnySize() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

}  // namespace

Texture::~Texture() {
  if (name_ != 0 && context_ == renderer().contextNumber()) glDeleteTextures(1, &name_);
}

void Texture::setAliased() {
  aliased_ = true;
  stale_ = true;
}

unsigned Texture::bind() {
  if (std::exchange(context_, renderer().contextNumber()) != renderer().contextNumber()) {
    glGenTextures(1, &name_);
    stale_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  if (std::exchange(stale_, false)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, aliased_ ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, aliased_ ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload();
    hasMipmaps_ = false;
  }
  if (shrunk_ && !hasMipmaps_ && canMipmapAnySize()) {
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
  }
  if (hasMipmaps_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  return name_;
}

void Texture::uploadImage(const Image& image) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  ink_ = findInk(image);
  opaque_ = std::all_of(image.pixels.begin(), image.pixels.end(), [](Color pixel) { return pixel.a == 255; });
}

void Texture::uploadPixels(PixelFormat format, const void* pixels) {
  const auto [channels, type] = glLayout(format);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), static_cast<GLsizei>(size_.width),
               static_cast<GLsizei>(size_.height), 0, channels, type, pixels);
}

void Texture::forgetInk() {
  ink_ = Rect::at({}, size_);
  opaque_ = false;
}

}  // namespace engine
