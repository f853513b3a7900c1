// The engine itself: it owns the services and the running scene, and takes them through each frame.
// There is one at a time, and its thread's GL context is current for all of its life.
#pragma once

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "actions/ActionRunner.h"
#include "actions/Scheduler.h"
#include "audio/Audio.h"
#include "core/Host.h"
#include "core/Services.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/Scene.h"
#include "skeleton/RigCache.h"
#include "storage/Files.h"

namespace engine {

class Director {
 public:
  Director(Host host, Size frameSize);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  /// Input, actions, callbacks and a waiting scene change, in this order.
  void update(float seconds);
  void draw();

  /// Takes effect at the end of the update. A Transition leads from the running scene to its own incoming one.
  void replaceScene(Ref<Scene> scene);
  /// During a transition, the outgoing scene.
  Scene* runningScene() const { return running_.get(); }
  bool isChangingScene() const { return next_ || transition_; }
  /// Called at every replaceScene. `running` is null for the first scene.
  std::function<void(Scene* running, Scene& next)> onSceneChange;

  void pause();
  void resume();

  /// The surface in pixels. The window is stretched over all of it.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  /// The window in design units; the frame size until a design size is set.
  Size windowSize() const { return designSize_.value_or(frameSize_); }
  void setDesignSize(Size size) { designSize_ = size; }
  /// From surface pixels, counted from the upper left, to window coordinates.
  Vec2 toWindow(Vec2 pixel) const;

  /// How often the host should ask for a frame.
  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }

  /// Call after the GL context was lost and a new one made current. Textures return as they are drawn: the pictures of
  /// the last frame are decoded ahead again at once, the others in use from the frame after the next.
  void restoreGraphics();

  void observe(std::string notification, std::function<void()> listener);
  void post(const std::string& notification);

  /// Keeps a node alive until the frame ends, so that a callback may remove the node that it runs on.
  void releaseLater(Ref<Node> node) { released_.push_back(std::move(node)); }
  void reportMissing(const std::string& name, const std::string& reason);

  const Host& host() const { return host_; }
  Audio& audio() { return audio_; }
  Files& files() { return files_; }
  Renderer& renderer() { return renderer_; }
  TextureCache& textures() { return textures_; }
  RigCache& rigs() { return rigs_; }
  ActionRunner& actions() { return actions_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  std::mt19937& random() { return random_; }

 private:
  void changeScene();
  void endTransition();
  void bringOnStage(Scene& scene);
  void makeRunning(Ref<Scene> scene);

  Host host_;
  Size frameSize_;
  std::optional<Size> designSize_;
  float frameInterval_ = 1.f / 60;
  bool paused_ = false;
  std::mt19937 random_;
  std::set<std::string> missing_;
  std::vector<std::pair<std::string, std::function<void()>>> listeners_;

  Files files_;
  Audio audio_;
  Renderer renderer_;
  TextureCache textures_;
  RigCache rigs_;
  ActionRunner actions_;
  Scheduler scheduler_;
  Input input_;

  Ref<Scene> running_;
  Ref<Scene> next_;
  Ref<Transition> transition_;
  std::vector<Ref<Node>> released_;
};

}  // namespace engine
