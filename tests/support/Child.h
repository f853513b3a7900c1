// A player who can see and hear: she finds things by their pictures, and touches in the coordinates of the screen's
// own layer, so that a level's numbers can be used as they stand. What she can't do throws, which fails the test.
#pragma once

#include "headless/Player.h"

namespace clinic {

inline constexpr const char* kRingPicture = "Indication2.png";

class Child : public Player {
 public:
  using Player::Player;
  explicit Child(int level, std::uint32_t seed = 1) : Player({.start = std::to_string(level), .seed = seed}) {}

  /// The running scene's layer.
  Layer& layer() const;
  Vec2 toWindow(Vec2 inLayer) const { return layer().toWorld(inLayer); }
  /// Where a node's anchor is, in the layer's coordinates.
  Vec2 placeOf(const Node& node) const;

  void press(Vec2 point) { down(toWindow(point)); }
  void dragTo(Vec2 point, float seconds = 0.4f) { move(toWindow(point), seconds); }
  void tapAt(Vec2 point) { tap(toWindow(point)); }
  /// Presses, drags and lets go.
  void drag(Vec2 from, Vec2 to, float seconds = 0.4f);
  /// Wiggles the finger around a point, one move a frame.
  void rub(Vec2 point, float seconds);
  /// Waits until the tool's icon is at rest and touch is on, and presses it.
  void pressIcon(const std::string& icon);
  /// Presses an icon as soon as touch is on, and gives the rings that show a second later.
  std::vector<Vec2> takeTool(const std::string& icon);

  /// Every sprite that has this picture, in drawing order, seen or not.
  std::vector<Sprite*> all(const std::string& picture) const;
  /// Those of them that are visible, not transparent, not at scale 0 and on the screen.
  std::vector<Sprite*> allSeen(const std::string& picture) const;
  bool sees(const std::string& picture) const { return !allSeen(picture).empty(); }
  /// The topmost one that is seen.
  Sprite& find(const std::string& picture) const;
  Vec2 placeOf(const std::string& picture) const { return placeOf(find(picture)); }
  /// Where the hint rings are that she sees.
  std::vector<Vec2> rings() const;
  /// Every node of a class, in drawing order.
  template <class T>
  std::vector<T*> nodes() const {
    std::vector<T*> found;
    walk([&found](Node& node) {
      if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    });
    return found;
  }

  /// The times of the events of a kind and a name.
  std::vector<float> timesOf(const std::string& kind, const std::string& name) const;
  int heard(const std::string& file) const { return static_cast<int>(timesOf("sound", file).size()); }
  std::vector<std::string> missing() const;

  /// `what` goes into the message if it doesn't come true in time.
  void waitUntil(const std::function<bool()>& condition, const std::string& what, float mostSeconds = 30);
  void waitToSee(const std::string& picture);
  void waitUntilGone(const std::string& picture);
  /// Gives the place of the topmost one.
  Vec2 waitForRing();
  /// Until it is played once more.
  void waitToHear(const std::string& file);
  void waitForTouch();
  /// Until that scene runs and its iris has opened.
  void waitForScene(const std::string& name);
  /// The in-level panel's next button is pulsing.
  bool seesLevelEnd() const;
  void waitForLevelEnd();

  /// Names a moment worth looking at. If the variable CLINIC_SHOTS names a folder, a screenshot goes there.
  void look(const std::string& moment);
  /// Called by `look` as well.
  std::function<void(const std::string& moment)> onLook;

 private:
  void walk(const std::function<void(Node&)>& visit) const;

  int shots_ = 0;
};

}  // namespace clinic
