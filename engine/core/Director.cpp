/*
 * Drives a frame in two halves: `update` passes on input, advances actions and timers, delivers
 * responses and then changes scenes, and `draw` shows the result. A new scene waits in `next_`
 * until the end of the update, so callbacks never see the running scene replaced under them. A
 * transition keeps the outgoing scene running until it ends. The free functions reach the services
 * through `current`, which is set for as long as a director exists.
 */
#include "core/Director.h"

#include <malloc.h>

#include <cassert>
#include <utility>

#include "core/Log.h"

namespace engine {
namespace {

Director* current = nullptr;

/// Left to itself, glibc keeps the megabytes of a picture that has gone, in the arena of every thread that had one.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  // Blocks from this size on are mapped one by one and go back to the system when freed. Setting
  // the threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Director& director() { return *current; }
Audio& audio() { return current->audio(); }
Files& files() { return current->files(); }
Renderer& renderer() { return current->renderer(); }
Settings& settings() { return *current->host().settings; }
TextureCache& textures() { return current->textures(); }
RigCache& rigs() { return current->rigs(); }
void reportMissing(const std::string& name, const std::string& reason) { current->reportMissing(name, reason); }

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
int randomBelow(int bound) { return static_cast<int>(current->random()() % static_cast<unsigned>(bound)); }
float randomBetween(float low, float high) {
  // 24 bits fit a float exactly, so the fraction stays below 1.
  return mix(low, high, static_cast<float>(randomBelow(1 << 24)) / (1 << 24));
}

Director::Director(Host host, Size frameSize)
    : host_(std::move(host)),
      frameSize_(frameSize),
      random_(host_.seed),
      files_(host_.assetFolder, host_.writableFolder),
      audio_(*host_.mixer, *host_.observer) {
  assert(!current);
  // Set only after the members are built, so their constructors can't use the free functions
  // above.
  current = this;
  returnLargeBlocksToTheSystem();
}

Director::~Director() {
  // Nodes and textures use the services as they go.
  running_.reset();
  next_.reset();
  transition_.reset();
  released_.clear();
  actions_.sweep();
  scheduler_.sweep();
  textures_.clear();
  current = nullptr;
}

void Director::update(float seconds) {
  textures_.reportFailures();
  // While a scene change is waiting or under way, input gets no scene.
  input_.dispatch([this] { return isChangingScene() ? nullptr : running_.get(); });
  // A pause holds only actions and timers; responses, sound and scene changes go on.
  if (!paused_) {
    actions_.advance(seconds);
    scheduler_.advance(seconds);
  }
  host_.http->deliverResponses();
  host_.mixer->update();

  const Scene* before = running_.get();
  changeScene();
  const bool sceneChanged = before != running_.get();
  // Must come before unused textures are dropped, since the nodes released here may be the last to
  // use them.
  released_.clear();
  if (sceneChanged) textures_.dropUnused();
}

void Director::draw() {
  textures_.decodeAhead();
  renderer_.beginFrame(frameSize_, windowSize());
  if (running_) running_->visit(renderer_, {});
  if (transition_) {
    transition_->incoming()->visit(renderer_, {});
    transition_->visit(renderer_, {});
  }
  renderer_.endFrame();
}

// The scene must not be null. A second call before the end of the update replaces the waiting
// scene.
void Director::replaceScene(Ref<Scene> scene) {
  next_ = std::move(scene);
  if (onSceneChange) onSceneChange(running_.get(), *next_);
}

void Director::changeScene() {
  // A scene that is asked for during a transition cuts it short, so the incoming scene becomes the
  // running one before the next takes its place.
  if (transition_ && (transition_->isFinished() || next_)) endTransition();
  if (!next_) return;

  // Emptied first, so that a scene which asks for another while it enters the stage gets its wish
  // in the next update.
  Ref<Scene> scene = std::exchange(next_, nullptr);
  transition_ = std::dynamic_pointer_cast<Transition>(scene);
  if (transition_) {
    bringOnStage(*transition_->incoming());
    transition_->enterStage();
  } else {
    // Here the old scene leaves before the new one enters; with a transition both are on stage
    // together.
    makeRunning(scene);
    bringOnStage(*scene);
  }
}

void Director::endTransition() {
  const Ref<Transition> transition = std::exchange(transition_, nullptr);
  const Ref<Scene>& incoming = transition->incoming();
  // The callback hears of a transition twice: as the next scene in `replaceScene`, and here as the
  // one that gives way.
  if (onSceneChange) onSceneChange(transition.get(), *incoming);
  transition->leaveStage();
  incoming->show();
  makeRunning(incoming);
}

void Director::bringOnStage(Scene& scene) {
  host_.observer->sceneEntered(scene.name());
  scene.enterStage();
}

void Director::makeRunning(Ref<Scene> scene) {
  if (running_) {
    running_->leaveStage();
    releaseLater(running_);
  }
  running_ = std::move(scene);
}

void Director::pause() {
  paused_ = true;
  input_.suspend();
}

void Director::resume() {
  paused_ = false;
  input_.resume();
}

Vec2 Director::toWindow(Vec2 pixel) const {
  const Size window = windowSize();
  // The y axis is turned over. With a surface of 1920x1080 and a window of 960x540, pixel (480,
  // 270) becomes (240, 405).
  return {pixel.x / frameSize_.width * window.width, (1 - pixel.y / frameSize_.height) * window.height};
}

void Director::restoreGraphics() {
  renderer_.forgetContext();
  textures_.decodeAgain();
  post("event_come_to_foreground");
}

// Listeners are kept until the director goes, so what they capture must live as long.
void Director::observe(std::string notification, std::function<void()> listener) {
  listeners_.emplace_back(std::move(notification), std::move(listener));
}

void Director::post(const std::string& notification) {
  for (const auto& [name, listener] : listeners_) {
    if (name == notification) listener();
  }
}

void Director::reportMissing(const std::string& name, const std::string& reason) {
  // Each name is reported once, whatever the reason, so a file that is asked for every frame
  // doesn't flood the log.
  if (!missing_.insert(name).second) return;
  logInfo("Going on without \"{}\": {}", name, reason);
  host_.observer->foundMissing(name);
}

}  // namespace engine
