#include "headless/Monkey.h"

namespace clinic {
namespace {

constexpr Rect kWindow = Rect::at({}, My_ScreenSize);
/// The buttons that leave a level lie above this line.
constexpr float kButtonRow = 920;
/// Often enough to upload, decode ahead and restore whatever a screen shows.
constexpr long kDrawEvery = 3;

Rect boxInWindow(const Sprite& sprite) { return sprite.toWorldTransform().bounds(Rect::at({}, sprite.size())); }

/// What can be seen and is too small to be scenery.
void findThings(Node& node, std::vector<const Sprite*>& things) {
  if (!node.isVisible() || node.toParentTransform().isFlat()) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->opacity() > 0) {
    const Rect box = boxInWindow(*sprite);
    if (kWindow.contains(box.centre()) && box.height < 450) things.push_back(sprite);
  }
  for (const Ref<Node>& child : node.children()) findThings(*child, things);
}

bool isHint(const Sprite* sprite) { return sprite->picture().find("Indication") != std::string::npos; }

}  // namespace

Monkey::Monkey(Player& player, std::uint32_t seed) : player_(player), random_(seed) {
  player_.aroundUpdate = [this](const std::function<void()>& update) {
    update();
    if (++frames_ % kDrawEvery == 0) player_.draw();
  };
}

void Monkey::play(long events) {
  for (; events > 0; --events) {
    if (chance(0.012f)) {
      mishap();
    } else if (const int other = chance(0.7f) ? 1 : 2; chance(player_.isDown(other) ? 0.5f : 0.02f)) {
      useFinger(other);
    } else {
      useFinger(0);
    }
  }
}

void Monkey::useFinger(int finger) {
  Vec2& place = fingers_[static_cast<std::size_t>(finger)];
  if (!player_.isDown(finger)) {
    place = aim();
    // A child who left every level within seconds would never get far into one.
    if (place.y > kButtonRow && chance(0.95f)) place = {between(0, kWindow.width), between(0, kButtonRow)};
    player_.down(place, finger);
  } else if (chance(0.45f)) {
    lift(finger);
  } else if (chance(0.2f)) {
    scrub(finger);
  } else {
    // Most tools are held below their working end.
    place = aim() + (chance(0.6f) ? Vec2{between(-60, 120), between(-200, 0)} : Vec2{});
    player_.move(place, between(0, 0.3f), finger);
  }
}

void Monkey::lift(int finger) {
  player_.up(finger);
  if (chance(0.4f)) player_.wait(between(0, 1.2f));
}

void Monkey::scrub(int finger) {
  const Vec2 middle = fingers_[static_cast<std::size_t>(finger)];
  for (int stroke = 0; stroke < 8; ++stroke)
    player_.move(middle + Vec2{between(-40, 40), between(-40, 40)}, 0.06f, finger);
}

void Monkey::mishap() {
  const float draw = between(0, 1);
  if (draw < 0.4f) {
    player_.back();
  } else if (draw < 0.8f) {
    player_.background();
    player_.wait(between(0, 0.2f));
    player_.foreground();
    // As a phone does on most returns.
    if (chance(0.7f)) player_.loseContext();
  } else {
    if (draw > 0.97f) player_.loseContext();
    player_.draw();
  }
}

Vec2 Monkey::aim() {
  std::vector<const Sprite*> things;
  findThings(*director().runningScene(), things);
  if (std::ranges::any_of(things, isHint) && chance(0.4f)) std::erase_if(things, std::not_fn(isHint));
  if (things.empty() || chance(0.1f)) return {between(-20, kWindow.width + 20), between(-20, kWindow.height + 20)};
  return pointOn(*things[random_() % things.size()]);
}

Vec2 Monkey::pointOn(const Sprite& sprite) {
  const Rect box = boxInWindow(sprite);
  return box.centre() + Vec2{box.width * between(-0.4f, 0.4f), box.height * between(-0.4f, 0.4f)};
}

bool Monkey::findsTheWayOut() {
  // The key is off for 8 s at the longest, and each open popup takes a press.
  constexpr int kPatience = 20;
  for (int finger = 0; finger < static_cast<int>(fingers_.size()); ++finger) player_.up(finger);
  for (int presses = 0; player_.scene().starts_with("level"); ++presses) {
    if (presses == kPatience) return false;
    player_.back();
    player_.wait(1);
  }
  return true;
}

}  // namespace clinic
