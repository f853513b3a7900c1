/*
 * Turns the texture into the renderer's target between begin and end, through a framebuffer that
 * lasts only that long.
 */
#include "render/RenderTexture.h"

#include <GLES2/gl2.h>

#include "core/Services.h"
#include "render/Renderer.h"
#include "scene/Node.h"

namespace engine {

void RenderTexture::begin(std::optional<Color> clear) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bind(), 0);
  renderer().beginTexture(size(), clear);
}

void RenderTexture::draw(Node& node) { node.visit(renderer(), {}); }

void RenderTexture::end() {
  renderer().endFrame();
  // Must follow endFrame, which draws what was queued, and come before the old framebuffer is
  // bound again. Upside-down drawing puts the top row first, as Image wants it.
  glReadPixels(0, 0, image_.width, image_.height, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outerFramebuffer_));
  glDeleteFramebuffers(1, &framebuffer_);
  setCoverage(Coverage::of(image_));
}

}  // namespace engine
