/*
 * Runs the game frame by frame with no real clock: time is the number of steps taken, divided by
 * the frame rate. The touch methods and `back` pass their input to the director and then call
 * `step`, so the game reacts in that same frame. What the game does comes back through the
 * `Witness`, which hands it to `note`.
 */
#include "headless/Player.h"

#include <GLES2/gl2.h>

#include <cstdlib>

namespace clinic {
namespace {

// Rounds to the nearest frame, so 0.01 s is one frame and 0.008 s is none.
long framesIn(float seconds) { return std::lround(seconds * Player::kFramesPerSecond); }

}  // namespace

// Stands in for both the observer and the Java side, and turns their calls into events of the
// player.
class Player::Witness : public Observer, public JavaSide {
 public:
  explicit Witness(Player& player) : player_(player) {}

  // The assignment happens before `note` runs, so a listener that asks for `scene()` gets the new
  // one.
  void sceneEntered(const std::string& name) override { player_.note("scene", player_.scene_ = name); }
  void effectPlayed(const std::string& file) override { player_.note("sound", file); }
  void musicPlayed(const std::string& file) override { player_.note("music", file); }
  void foundMissing(const std::string& name) override { player_.note("missing", name); }
  void call(const JavaCall& call) override { player_.note("java", call.method); }

 private:
  Player& player_;
};

std::filesystem::path makeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "brumo-clinic-XXXXXX";
  // `mkdtemp` overwrites the six X's in place, so `path` then holds the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("Can't make a temporary folder");
  return path;
}

std::filesystem::path Player::builtAssets() { return CLINIC_ASSETS; }

Player::Player(Options options)
    : options_(std::move(options)),
      ownsDataFolder_(options_.data.empty()),
      witness_(make<Witness>(*this)),
      gl_(options_.frameSize) {
  if (ownsDataFolder_) options_.data = makeTemporaryFolder();
  Host host{.assetFolder = options_.assets.empty() ? builtAssets() : options_.assets,
            .writableFolder = options_.data,
            .language = options_.language,
            .seed = options_.seed,
            .mixer = options_.mixer,
            .http = options_.http,
            .observer = witness_};
  host.settings->open(options_.data);
  // The clinic comes last, once there is a GL context and a witness for it to use.
  clinic_.emplace(std::move(host), *witness_, options_.frameSize, options_.start);
}

Player::~Player() {
  // The game has to end before its folder is removed. A folder that was given stays.
  clinic_.reset();
  if (std::error_code ignored; ownsDataFolder_) std::filesystem::remove_all(options_.data, ignored);
}

void Player::note(const std::string& kind, const std::string& name) {
  if (options_.onEvent) {
    options_.onEvent({time(), kind, name});
  } else {
    events_.push_back({time(), kind, name});
  }
}

void Player::step() {
  // Pictures must be finished before the update that may use them.
  if (options_.waitsForDecoding) textures().finishDecoding();
  // Counted before the update, so what happens in the first frame is noted at 1/60 s.
  ++frame_;
  const auto update = [] { director().update(1.f / kFramesPerSecond); };
  aroundUpdate ? aroundUpdate(update) : update();
}

void Player::wait(float seconds) {
  for (long left = framesIn(seconds); left > 0; --left) step();
}

void Player::down(Vec2 point, int finger) {
  fingers_[finger] = point;
  director().input().touch(Input::Phase::Began, finger, point);
  step();
}

void Player::move(Vec2 to, float seconds, int finger) {
  // `at` throws if the finger isn't down.
  const Vec2 from = std::exchange(fingers_.at(finger), to);
  // Even a move of 0 s takes one frame. One of 0.05 s takes three, with the finger at 1/3, 2/3 and
  // the whole of the way.
  const long frames = std::max(1L, framesIn(seconds));
  for (long frame = 1; frame <= frames; ++frame) {
    director().input().touch(Input::Phase::Moved, finger,
                             mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    step();
  }
}

void Player::up(int finger) {
  // A finger that isn't down sends no touch, but the frame still passes.
  if (const auto lifted = fingers_.extract(finger))
    director().input().touch(Input::Phase::Ended, finger, lifted.mapped());
  step();
}

void Player::tap(Vec2 point) {
  // Takes the lowest finger that is free, so a tap can come while others are held.
  int finger = 0;
  while (isDown(finger)) ++finger;
  down(point, finger);
  up(finger);
}

void Player::back() {
  director().input().backKey();
  step();
}

// `fingers_` is left as it is, so a finger held meanwhile still counts as down until `up`.
void Player::background() { clinic_->application().applicationDidEnterBackground(); }

void Player::foreground() { clinic_->application().applicationWillEnterForeground(); }

void Player::loseContext() {
  gl_.loseContext();
  // The new context is empty, so the graphics must be restored before the next drawing.
  director().restoreGraphics();
}

void Player::draw() {
  director().draw();
  glFinish();
}

Image Player::screenshot() {
  // Draws the present state without a step, so the clock stands still.
  director().draw();
  return gl_.readPixels();
}

}  // namespace clinic
