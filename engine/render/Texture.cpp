/*
 * Keeps a GL texture up to date with pixels that subclasses supply. bind is the centre: it makes a
 * name if this context has none, then runs a full upload, an upload of changes or neither, as the
 * flags stale_ and changed_ tell. An upload may also set the coverage, so coverage binds first if
 * either flag is raised.
 */
#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "core/Services.h"
#include "render/Renderer.h"

namespace engine {
namespace {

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

void setFilter(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

Texture::~Texture() {
  // In a new context the same number may name another texture, which this would delete.
  if (name_ != 0 && context_ == renderer().contextNumber()) glDeleteTextures(1, &name_);
}

void Texture::setAliased() {
  aliased_ = true;
  // The filter is set only with a full upload, so one is forced.
  stale_ = true;
}

unsigned Texture::bind() {
  // context_ starts at 0 and the renderer's number at 1, so the first bind makes a name as well.
  if (std::exchange(context_, renderer().contextNumber()) != renderer().contextNumber()) {
    glGenTextures(1, &name_);
    stale_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  frame_ = renderer().frameNumber();
  if (std::exchange(stale_, false)) {
    // A full upload brings the changes too.
    changed_ = false;
    setFilter(aliased_ ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload();
  } else if (std::exchange(changed_, false)) {
    uploadChanges();
  }
  return name_;
}

bool Texture::isInLastFrame() const { return frame_ != 0 && frame_ == renderer().frameNumber(); }

const Coverage& Texture::coverage() {
  if (stale_ || changed_) bind();
  return coverage_;
}

void Texture::uploadImage(const Image& image, Coverage coverage) {
  if (image.pixels.size() == 1) setFilter(GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  coverage_ = std::move(coverage);
}

void Texture::uploadPixels(PixelFormat format, const void* pixels) {
  const auto [channels, type] = glLayout(format);
  // Rows have no padding: at the default of 4, A8 rows 5 pixels wide would be read as 8 bytes
  // each.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), static_cast<GLsizei>(size_.width),
               static_cast<GLsizei>(size_.height), 0, channels, type, pixels);
}

void Texture::uploadPixels(PixelFormat format, const void* pixels, int x, int y, int width, int height) {
  const auto [channels, type] = glLayout(format);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, channels, type, pixels);
}

}  // namespace engine
