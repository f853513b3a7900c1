// The whole game with its real assets and no window, on a clock that moves only when asked, 1/60 s a frame.
// It touches the screen like a child and notes what the game does. The same seed gives the same run.
#pragma once

#include <map>

#include "Clinic.h"
#include "headless/HeadlessGl.h"

namespace clinic {

class Player {
 public:
  static constexpr int kFramesPerSecond = 60;

  struct Event {
    float time;
    /// "scene", "sound", "music", "java" or "missing".
    std::string kind;
    std::string name;
  };

  struct Options {
    std::string start = "splash";
    std::uint32_t seed = 1;
    /// The writable folder. Without one it is a temporary folder that goes with the player.
    std::filesystem::path data;
    /// Without one it is the build's.
    std::filesystem::path assets;
    Size frameSize = My_ScreenSize;
    std::string language = "en";
    /// Silent and offline unless these are given.
    Ref<Mixer> mixer = make<Mixer>();
    Ref<HttpClient> http = make<HttpClient>();
    /// Each frame first waits for the pictures that are being decoded ahead, so that a failure is reported at the same
    /// frame in every run. Only a benchmark leaves them to run alongside the frames, as they do on a phone.
    bool waitsForDecoding = true;
    /// Hears of each event as it happens, in place of `events()`.
    std::function<void(const Event&)> onEvent;
  };

  explicit Player(Options options);
  ~Player();

  void step();
  /// If set, each step calls this in place of the update, and hands it the update to call.
  std::function<void(const std::function<void()>& update)> aroundUpdate;
  void wait(float seconds);
  float time() const { return static_cast<float>(frame_) / kFramesPerSecond; }

  /// Points are in window coordinates. down, up and back take one frame each.
  void down(Vec2 point, int finger = 0);
  /// In a straight line, one event a frame.
  void move(Vec2 to, float seconds, int finger = 0);
  void up(int finger = 0);
  void tap(Vec2 point);
  bool isDown(int finger) const { return fingers_.contains(finger); }
  void back();

  /// Going to the background cancels the drags under way; the game hears no more of those fingers.
  void background();
  void foreground();
  void loseContext();

  /// Draws a frame and waits until GL has drawn it, as a phone's swap waits once a frame or two are queued. A driver
  /// that is never told to draw keeps every texture of the frames waiting, even those deleted since, and one that is
  /// never made to wait queues frames without end.
  void draw();
  Image screenshot();
  const std::vector<Event>& events() const { return events_; }
  /// The scene that came on stage last: "splash", "title", "map" or "level N".
  const std::string& scene() const { return scene_; }
  const std::filesystem::path& dataFolder() const { return options_.data; }

  static std::filesystem::path builtAssets();

 private:
  class Witness;

  void note(const std::string& kind, const std::string& name);

  Options options_;
  bool ownsDataFolder_;
  long frame_ = 0;
  std::map<int, Vec2> fingers_;
  std::vector<Event> events_;
  std::string scene_;
  Ref<Witness> witness_;
  HeadlessGl gl_;
  std::optional<Clinic> clinic_;
};

/// Makes a new, empty folder under the system's temporary one.
std::filesystem::path makeTemporaryFolder();

}  // namespace clinic
