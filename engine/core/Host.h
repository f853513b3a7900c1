// What the engine needs from whatever runs it: a Java activity, a desktop window or a test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "audio/Mixer.h"
#include "core/Ref.h"
#include "net/HttpClient.h"
#include "storage/Settings.h"

namespace engine {

/// Lets a host follow what the game does.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void sceneEntered(const std::string& /*name*/) {}
  virtual void effectPlayed(const std::string& /*file*/) {}
  virtual void musicPlayed(const std::string& /*file*/) {}
  virtual void foundMissing(const std::string& /*name*/) {}
};

struct Host {
  std::filesystem::path assetFolder;
  std::filesystem::path writableFolder;
  /// The device's two-letter language code.
  std::string language = "en";
  std::uint32_t seed = 0;
  Ref<Settings> settings = make<Settings>();
  Ref<Mixer> mixer = make<Mixer>();
  Ref<HttpClient> http = make<HttpClient>();
  Ref<Observer> observer = make<Observer>();
};

}  // namespace engine
