/*
 * Sets up EGL without a display server and keeps a small off-screen surface to draw on. The
 * display, configuration and surface last as long as the object, while `loseContext` can replace
 * the context on its own. `readPixels` copies what has been drawn into an image.
 */
#include "headless/HeadlessGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <stdexcept>

namespace clinic {

HeadlessGl::HeadlessGl(engine::Size size)
    : size_(size), display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  const EGLint wanted[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_BUFFER_SIZE, 24, EGL_NONE};
  EGLint found = 0;
  // `eglChooseConfig` succeeds even if nothing matches, so the count has to be checked as well.
  if (!eglInitialize(display_, nullptr, nullptr) || !eglChooseConfig(display_, wanted, &config_, 1, &found) ||
      found == 0) {
    throw std::runtime_error("No OpenGL ES 2: EGL has no off-screen surface to offer");
  }
  const EGLint extent[] = {EGL_WIDTH, static_cast<EGLint>(size.width), EGL_HEIGHT, static_cast<EGLint>(size.height),
                           EGL_NONE};
  surface_ = eglCreatePbufferSurface(display_, config_, extent);
  createContext();
}

HeadlessGl::~HeadlessGl() {
  destroyContext();
  eglDestroySurface(display_, surface_);
}

void HeadlessGl::createContext() {
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // It shares with no other context, so textures and programs die with it.
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
  if (!context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
    throw std::runtime_error("No OpenGL ES 2: EGL can't make a context");
  }
}

void HeadlessGl::destroyContext() {
  // EGL puts off destroying a context while it is current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void HeadlessGl::loseContext() {
  destroyContext();
  createContext();
}

engine::Image HeadlessGl::readPixels() const {
  engine::Image image(static_cast<int>(size_.width), static_cast<int>(size_.height));
  // GL's row 0 is the bottom one. Reading row by row relies only on the pixels within a row being
  // adjacent.
  for (int y = 0; y < image.height; ++y) glReadPixels(0, y, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
  return image;
}

}  // namespace clinic
