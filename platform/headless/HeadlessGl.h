// An OpenGL ES 2 context with an off-screen surface, current on the thread that makes it. It needs no display.
#pragma once

#include "render/Image.h"

namespace clinic {

class HeadlessGl {
 public:
  /// Throws std::runtime_error if there is no GL to be had.
  explicit HeadlessGl(engine::Size size);
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

  /// Replaces the context with an empty one, as a phone does to an app in the background.
  void loseContext();
  engine::Image readPixels() const;

 private:
  void createContext();
  void destroyContext();

  engine::Size size_;
  void* display_;
  void* config_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace clinic
