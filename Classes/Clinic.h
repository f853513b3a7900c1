// The whole game, put together and launched: what a host makes once it has a GL context.
#pragma once

#include <chrono>

#include "app/ClinicAppDelegate.h"
#include "app/JavaSide.h"

namespace clinic {

class Clinic {
 public:
  /// `start` is "splash", "title", "map" or a level's number.
  Clinic(Host host, JavaSide& java, Size frameSize, const std::string& start = "splash");
  ~Clinic();

  Director& director() { return director_; }
  Application& application() { return delegate_; }

  /// One frame for a host that runs on the real clock.
  void runFrame();

 private:
  Director director_;
  ClinicAppDelegate delegate_;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace clinic
