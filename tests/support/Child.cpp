/*
 * Turns what a test wants into touches and frames, and answers questions about what is on the
 * screen. Lookups walk the tree of the running scene, keep the sprites with a given picture, then
 * drop those that can't be seen. Their places are converted to the layer's coordinates, which
 * presses and drags take too, so a found place can be touched as it is. The waits for a condition
 * share one loop that steps the game until it holds or the game's own clock has run too far.
 */
#include "support/Child.h"

#include <cstdlib>

namespace clinic {
namespace {

// A hidden ancestor hides the sprite, so the whole chain of parents is asked, whereas opacity is
// the sprite's own only. One that merely overlaps the edge of the screen still counts as seen.
bool isSeen(const Sprite& sprite) {
  for (const Node* node = &sprite; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  const Affine toWorld = sprite.toWorldTransform();
  return sprite.opacity() > 0 && !toWorld.isFlat() &&
         toWorld.bounds(Rect::at({}, sprite.size())).intersects(Rect::at({}, My_ScreenSize));
}

// A node comes before its children and siblings keep their order, which is why the last match of a
// search is the topmost.
void walkBelow(Node& node, const std::function<void(Node&)>& visit) {
  visit(node);
  for (const Ref<Node>& child : node.children()) walkBelow(*child, visit);
}

}  // namespace

// Relies on the scene's first child being its layer; if that is another kind of node, the cast
// throws std::bad_cast.
Layer& Child::layer() const { return dynamic_cast<Layer&>(*director().runningScene()->children().front()); }

// A position is relative to the parent, so the parent does the conversion to world coordinates; a
// node without one, such as the scene itself, can't be asked about.
Vec2 Child::placeOf(const Node& node) const { return layer().toLocal(node.parent()->toWorld(node.position())).value(); }

void Child::drag(Vec2 from, Vec2 to, float seconds) {
  press(from);
  dragTo(to, seconds);
  up();
}

void Child::rub(Vec2 point, float seconds) {
  const float end = time() + seconds;
  // The finger goes to 3 right of the point, then 3 left, and so on. Only the frames that dragTo
  // runs move the clock, so without them the loop would not end.
  for (float side = 3; time() < end; side = -side) dragTo(point + Vec2{side, 0}, 0);
}

void Child::pressIcon(const std::string& icon) {
  // Asks `sees` first, because `find` throws while the icon isn't there. The finger stays down
  // afterwards, for the caller to drag or lift.
  waitUntil([&] { return sees(icon) && !find(icon).isRunningActions(); }, icon);
  waitForTouch();
  press(placeOf(icon));
}

std::vector<Vec2> Child::takeTool(const std::string& icon) {
  waitForTouch();
  press(placeOf(icon));
  wait(1.1f);
  return rings();
}

void Child::walk(const std::function<void(Node&)>& visit) const { walkBelow(*director().runningScene(), visit); }

std::vector<Sprite*> Child::all(const std::string& picture) const {
  std::vector<Sprite*> sprites = nodes<Sprite>();
  std::erase_if(sprites, [&](const Sprite* sprite) { return sprite->picture() != picture; });
  return sprites;
}

std::vector<Sprite*> Child::allSeen(const std::string& picture) const {
  std::vector<Sprite*> sprites = all(picture);
  std::erase_if(sprites, [](const Sprite* sprite) { return !isSeen(*sprite); });
  return sprites;
}

Sprite& Child::find(const std::string& picture) const {
  const std::vector<Sprite*> seen = allSeen(picture);
  if (seen.empty()) throw std::runtime_error(fmt::format("{} is not to be seen at {:.2f} s", picture, time()));
  // The last in drawing order lies on top of the others.
  return *seen.back();
}

std::vector<Vec2> Child::rings() const {
  constexpr float kDecorationScale = 0.1f;
  std::vector<Vec2> places;
  for (const char* picture : {kRingPicture, "my_Indication2.png"}) {
    for (const Sprite* ring : allSeen(picture)) {
      // Rings at a tenth of their size or less don't count as hints. Places are grouped by
      // picture, so the back of the list is a ring of the second picture if one is seen.
      if (ring->scale().x > kDecorationScale) places.push_back(placeOf(*ring));
    }
  }
  return places;
}

std::vector<float> Child::timesOf(const std::string& kind, const std::string& name) const {
  std::vector<float> times;
  for (const Event& event : events()) {
    if (event.kind == kind && event.name == name) times.push_back(event.time);
  }
  return times;
}

std::vector<std::string> Child::missing() const {
  std::vector<std::string> names;
  for (const Event& event : events()) {
    if (event.kind == "missing") names.push_back(event.name);
  }
  return names;
}

void Child::waitUntil(const std::function<bool()>& condition, const std::string& what, float mostSeconds) {
  const float start = time();
  // The condition is tried before the first step, so one that already holds costs no frame. With a
  // start at 2 s and a limit of 30, the wait gives up at the first failed try after 32 s.
  for (; !condition(); step()) {
    if (time() > start + mostSeconds)
      throw std::runtime_error(fmt::format("Waited in vain from {:.2f} s for {}", start, what));
  }
}

void Child::waitToSee(const std::string& picture) {
  waitUntil([&] { return sees(picture); }, picture);
}

void Child::waitUntilGone(const std::string& picture) {
  waitUntil([&] { return !sees(picture); }, picture + " to go");
}

Vec2 Child::waitForRing() {
  waitUntil([this] { return !rings().empty(); }, "a ring");
  return rings().back();
}

void Child::waitToHear(const std::string& file) {
  // Counted before waiting, so that earlier playings of the same sound don't end the wait.
  const int before = heard(file);
  waitUntil([&] { return heard(file) > before; }, file);
}

void Child::waitForTouch() {
  waitUntil([this] { return !director().isChangingScene() && layer().isTouchEnabled(); }, "touch");
}

void Child::waitForScene(const std::string& name) {
  waitUntil([&] { return scene() == name && !director().isChangingScene(); }, name);
}

bool Child::seesLevelEnd() const { return sees("next.png") && find("next.png").isRunningActions(); }

void Child::waitForLevelEnd() {
  waitUntil([this] { return seesLevelEnd(); }, "the level's end");
}

void Child::look(const std::string& moment) {
  if (onLook) onLook(moment);
  if (const char* folder = std::getenv("CLINIC_SHOTS")) {
    // The third shot in "level 5" with the moment "the arm" becomes level_5-03-the_arm.png. The
    // count goes up only when shots are being written.
    std::string name = fmt::format("{}-{:02}-{}.png", scene(), ++shots_, moment);
    std::ranges::replace(name, ' ', '_');
    writeFile(std::filesystem::path(folder) / name, screenshot().toPng());
  }
}

}  // namespace clinic
