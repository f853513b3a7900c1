// The desktop window that stands in for a phone: the mouse is a finger, Escape is the back key, and minimising it
// sends the game to the background.
#pragma once

#include <SDL.h>

#include "Clinic.h"

namespace clinic {

class Window {
 public:
  /// Makes its GL context current. Throws std::runtime_error if there is no display or no GL.
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Size frameSize() const;
  /// Until the window is closed.
  void run(Clinic& clinic);

 private:
  void handle(const SDL_Event& event, Clinic& clinic);
  void mouse(Input::Phase phase, int x, int y) const;
  void setMinimised(bool minimised, Clinic& clinic);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool open_ = true;
  bool minimised_ = false;
};

}  // namespace clinic
