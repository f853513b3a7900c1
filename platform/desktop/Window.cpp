/*
 * Opens an SDL window with an OpenGL ES 2 context and drives the game from it at a steady frame
 * rate. Each turn of `run` first hands the waiting events to `handle`, then draws and swaps a
 * frame unless the window is minimised. Fingers and the mouse both end in the first `touch`, which
 * turns shares of the window into design coordinates. The constructor's steps depend on their
 * order: hints, SDL, GL attributes, window, context.
 */
#include "Window.h"

#include <thread>

namespace clinic {
namespace {

/// A touch screen's fingers count from 0.
constexpr int kMouseFinger = -1;

// SDL's own error text is added, so call this straight after the SDL call that it checks.
void require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, unless the user has asked for just that.
bool showsNothing(std::string_view driver) {
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The design size, or as much of it as fits on the screen beside a title bar.
Size openingSize() {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return My_ScreenSize;
  // The height gets only 92% of the screen, which leaves room for the title bar.
  const float share = std::min({1.f, 0.92f * static_cast<float>(screen.h) / My_ScreenSize.height,
                                static_cast<float>(screen.w) / My_ScreenSize.width});
  // Whole quarters keep the shape at exactly 3:4 in whole units. If a screen 1080 high sets the
  // limit, 993.6 are left, a quarter is 248 and the window is 744 by 992.
  const float quarter = std::floor(share * My_ScreenSize.height / 4);
  return {3 * quarter, 4 * quarter};
}

/// `across` and `down` are shares of the window, from its upper-left corner.
void touch(Input::Phase phase, int finger, float across, float down) {
  // Shares count down from the top but the game's y counts up from the bottom, hence `1 - down`.
  director().input().touch(phase, finger, {across * My_ScreenSize.width, (1 - down) * My_ScreenSize.height});
}

void touch(Input::Phase phase, const SDL_TouchFingerEvent& finger) {
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is never negative and
  // can't be taken for the mouse.
  touch(phase, static_cast<int>(finger.fingerId & INT32_MAX), finger.x, finger.y);
}

}  // namespace

Window::Window() {
  // Otherwise SDL would also report a touch as a mouse event, and the game would get it twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front counts as a touch too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  require(SDL_Init(SDL_INIT_VIDEO) == 0, "there is no display to open a window on");
  if (showsNothing(SDL_GetCurrentVideoDriver())) throw std::runtime_error("there is no display to open a window on");

  // SDL reads these attributes when it makes the window and the context, so they must be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Size size = openingSize();
  window_ = SDL_CreateWindow("Doctor Brumo's Clinic", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.width), static_cast<int>(size.height),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window leaves the context null as well, so one check covers both.
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  require(context_, "this display has no OpenGL ES 2");
  SDL_SetWindowMinimumSize(window_, 192, 256);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// In pixels, which on a high-density screen can outnumber the units of the window's size.
Size Window::frameSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::run(Clinic& clinic) {
  using Clock = std::chrono::steady_clock;
  const auto interval =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(director().frameInterval()));
  // Rubbing counts one move a frame, so a faster screen must not get more frames.
  for (Clock::time_point due = Clock::now(); open_; std::this_thread::sleep_until(due)) {
    // A late frame moves the schedule on instead of causing a rush to catch up. With an interval
    // of 16 ms and a frame due at 100, starting at 105 makes the next due at 116, but starting at
    // 150 makes it due at 150.
    due = std::max(due + interval, Clock::now());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, clinic);
    if (minimised_) continue;
    // Asked anew for each frame, since the window can be resized.
    director().setFrameSize(frameSize());
    clinic.runFrame();
    SDL_GL_SwapWindow(window_);
  }
}

void Window::handle(const SDL_Event& event, Clinic& clinic) {
  using enum Input::Phase;
  switch (event.type) {
    case SDL_QUIT: open_ = false; break;
    case SDL_FINGERDOWN: touch(Began, event.tfinger); break;
    case SDL_FINGERMOTION: touch(Moved, event.tfinger); break;
    case SDL_FINGERUP: touch(Ended, event.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        mouse(event.button.state == SDL_PRESSED ? Began : Ended, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // A mouse that moves with its button up is no finger.
      if (event.motion.state & SDL_BUTTON_LMASK) mouse(Moved, event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) director().input().backKey();
      break;
    case SDL_WINDOWEVENT:
      // Whatever the window event was, the flags tell the present state, and `setMinimised`
      // ignores a state that hasn't changed.
      setMinimised(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN), clinic);
      break;
  }
}

// Mouse positions come in window units, so they are divided by the window's size and not by
// `frameSize`.
void Window::mouse(Input::Phase phase, int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  touch(phase, kMouseFinger, static_cast<float>(x) / static_cast<float>(width),
        static_cast<float>(y) / static_cast<float>(height));
}

void Window::setMinimised(bool minimised, Clinic& clinic) {
  // `exchange` stores the new state and returns the old one, so the application hears of each
  // change once.
  if (std::exchange(minimised_, minimised) == minimised) return;
  if (minimised) {
    clinic.application().applicationDidEnterBackground();
  } else {
    clinic.application().applicationWillEnterForeground();
  }
}

}  // namespace clinic
