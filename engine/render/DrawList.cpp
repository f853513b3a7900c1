/*
 * Collects the quads of a frame and hands them on without the parts that can't be seen. add splits
 * a large upright quad by its texture's coverage and notes where its solid parts hide what is
 * below; drain then cuts each quad by the covers of later ones. Covers lie in world units and cuts
 * in texture pixels, so visitUncovered converts between them. A quad added whole hides nothing,
 * even if it is opaque.
 */
#include "render/DrawList.h"

#include <array>

namespace engine {
namespace {

/// Below this many square units a picture is cheaper to draw whole than in parts.
constexpr float kSmallArea = 128 * 128;

float areaOf(const Rect& rect) { return rect.width * rect.height; }

/// Only upright quads are cut up: along a slanted cut, rounding would leave pinholes.
bool isUpright(const Affine& transform) { return transform.b == 0 && transform.c == 0; }

/// The whole pixels that lie well inside.
Rect wholePixelsIn(const Rect& rect) {
  // Keeps at least half a pixel from each edge: sides at 10 and 20 give 11 and 19, so what is left
  // around the hole reaches under the cover.
  const float left = std::ceil(rect.x + 0.5f), bottom = std::ceil(rect.y + 0.5f);
  return {left, bottom, std::floor(rect.right() - 0.5f) - left, std::floor(rect.top() - 0.5f) - bottom};
}

std::array<Rect, 4> around(const Rect& hole, const Rect& whole) {
  return {{{whole.x, whole.y, whole.width, hole.y - whole.y},
           {whole.x, hole.top(), whole.width, whole.top() - hole.top()},
           {whole.x, hole.y, hole.x - whole.x, hole.height},
           {hole.right(), hole.y, whole.right() - hole.right(), hole.height}}};
}

}  // namespace

void DrawList::add(const Quad& quad) {
  const Affine& toWorld = quad.pixelsToWorld;
  const bool clearPixelsMatter = !quad.blend.ignoresClearPixels();
  if (clearPixelsMatter || !isUpright(toWorld) || areaOf(toWorld.bounds(quad.part)) < kSmallArea) {
    quads_.push_back(quad);
    return;
  }

  const auto addPart = [&](const Rect& patch, Blend blend) {
    const Rect part = patch.overlap(quad.part);
    if (areaOf(part) <= 0) return;
    // The index is that of the quad pushed next, so this must come before the push.
    if (blend == kBlendReplace) covers_.push_back({quads_.size(), toWorld.bounds(part)});
    quads_.push_back({quad.texture, part, toWorld, quad.tint, blend});
  };
  // With a source alpha of 1 the destination factor is 0 and the source factor 1, so blending
  // would only copy the pixel.
  const bool solidReplaces = quad.tint.a == 255 && quad.blend.destination == BlendFactor::OneMinusSrcAlpha &&
                             (quad.blend.source == BlendFactor::One || quad.blend.source == BlendFactor::SrcAlpha);
  const Coverage& coverage = quad.texture->coverage();
  for (const Rect& patch : coverage.solid) addPart(patch, solidReplaces ? kBlendReplace : quad.blend);
  for (const Rect& patch : coverage.mixed) addPart(patch, quad.blend);
}

void DrawList::drain(const Visitor& visit) {
  // Covers are in the order of their quads, so one index moving forward skips those that aren't
  // above quad i.
  std::size_t firstCover = 0;
  for (std::size_t i = 0; i < quads_.size(); ++i) {
    while (firstCover < covers_.size() && covers_[firstCover].quad <= i) ++firstCover;
    visitUncovered(i, quads_[i].part, firstCover, visit);
  }
  quads_.clear();
  covers_.clear();
}

void DrawList::visitUncovered(std::size_t index, const Rect& part, std::size_t firstCover, const Visitor& visit) const {
  const Quad& quad = quads_[index];
  const Rect inWorld = quad.pixelsToWorld.bounds(part);
  for (std::size_t i = firstCover; i < covers_.size(); ++i) {
    const Rect& cover = covers_[i].area;
    if (!cover.intersects(inWorld)) continue;
    if (cover.contains(inWorld.origin()) && cover.contains({inWorld.right(), inWorld.top()})) return;

    const std::optional<Affine> toPixels = isUpright(quad.pixelsToWorld) ? quad.pixelsToWorld.inverse() : std::nullopt;
    const Rect hole = toPixels ? wholePixelsIn(toPixels->bounds(cover)).overlap(part) : Rect{};
    if (areaOf(hole) <= 0) continue;
    for (const Rect& rest : around(hole, part)) {
      // Earlier covers missed the part or left no hole in it, so the pieces are tried against the
      // later ones only.
      if (rest.width > 0 && rest.height > 0) visitUncovered(index, rest, i + 1, visit);
    }
    return;
  }
  visit(quad, part);
}

}  // namespace engine
