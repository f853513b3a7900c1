/*
 * Simulates and draws particles from an emitter's recipe. The constructor loads the recipe and
 * starts the scheduled update, which emits what is due, moves and ages the particles and removes
 * the expired ones. Drawing only reads their state and blends from the start look to the finish
 * look by age. Once emission has stopped and the last particle is gone, the update unschedules
 * itself until a reset.
 */
#include "particles/ParticleSystem.h"

#include "core/Director.h"

namespace engine {

ParticleSystem::ParticleSystem(const std::string& file) : random_(director().random()()) {
  if (const std::optional<Plist> plist = Plist::load(file)) {
    emitter_ = Emitter::from(*plist);
    setPosition(emitter_.position);
    setPicture(emitter_.texture);
  }
  // Also done without a recipe: the default one has no room for particles and no duration, so the
  // first update ends it.
  resetSystem();
}

void ParticleSystem::setPicture(const std::string& picture) { texture_ = textures().load(picture); }

void ParticleSystem::resetSystem() {
  particles_.clear();
  elapsed_ = due_ = 0;
  emitting_ = true;
  // Needed on a reset, because a system that has run out is no longer scheduled.
  schedule(&ParticleSystem::update);
}

void ParticleSystem::update() {
  const float seconds = director().scheduler().frameTime();
  if (emitting_) {
    // Fractions carry over: 50 a second over 0.05 seconds makes 2.5, so two are emitted and 0.5
    // stays due. The cap on free places stops a backlog from growing while the system is full, and
    // keeps the count within the maximum.
    due_ = std::min(due_ + emitter_.rate * seconds, static_cast<float>(emitter_.maxParticles - particles_.size()));
    for (; due_ >= 1; --due_) emit();
    elapsed_ += seconds;
    // Tested after emitting, so even a duration of 0 gets one frame of emission.
    emitting_ = emitter_.duration < 0 || elapsed_ < emitter_.duration;
  }

  for (Particle& particle : particles_) {
    const float distance = particle.position.length();
    // A particle exactly at the source has no outward direction, so only gravity acts on it.
    const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{};
    // Outward turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
    const Vec2 sideways{-outward.y, outward.x};
    particle.velocity +=
        (emitter_.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) *
        seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Written as a negation so that a life that isn't a number also ends. Since new particles pass
  // through here too, one with no life left never reaches the division in draw.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

  if (!emitting_ && particles_.empty()) {
    particles_.shrink_to_fit();
    unschedule(&ParticleSystem::update);
  }
}

void ParticleSystem::emit() {
  const float angle = toRadians(pick(emitter_.angle));
  // Positions are relative to the node, so moving it carries the particles in flight along.
  particles_.push_back({.age = 0,
                        .life = pick(emitter_.life),
                        .position = {pick({0, emitter_.positionVariance.x}), pick({0, emitter_.positionVariance.y})},
                        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(emitter_.speed),
                        .radialAcceleration = pick(emitter_.radialAcceleration),
                        .tangentialAcceleration = pick(emitter_.tangentialAcceleration),
                        .start = pickLook(emitter_.startSize, emitter_.startRotation, emitter_.startColor),
                        .finish = pickLook(emitter_.finishSize, emitter_.finishRotation, emitter_.finishColor)});
}

float ParticleSystem::pick(Emitter::Range range) {
  const float share = static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
  // Maps a share of 0 to 1 onto both sides of the middle: 0.75 with middle 10 and variance 4 gives
  // 10 + 4 * 0.5 = 12.
  return range.middle + range.variance * (2 * share - 1);
}

ParticleSystem::Look ParticleSystem::pickLook(Emitter::Range size, Emitter::Range rotation,
                                              const Emitter::ColorRange& color) {
  // A variance larger than the middle could give a negative size, so that stops at 0.
  return {std::max(0.f, pick(size)), pick(rotation), {pick(color[0]), pick(color[1]), pick(color[2]), pick(color[3])}};
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_) return;
  for (const Particle& particle : particles_) {
    const Look &start = particle.start, &finish = particle.finish;
    const float t = particle.age / particle.life;
    const auto channel = [&](std::size_t i) { return mix(start.color[i], finish.color[i], t); };
    // Affine::of turns counter-clockwise, so the minus sign makes positive rotations clockwise.
    const Affine placed =
        Affine::of(particle.position, -mix(start.rotation, finish.rotation, t), mix(start.size, finish.size, t));
    // The unit square is scaled by the particle's size, so the picture is drawn square whatever
    // its own proportions.
    renderer.draw(texture_, Rect::at({}, texture_->size()), Rect::around({}, {1, 1}), toWorld * placed,
                  Color::fromUnit(channel(0), channel(1), channel(2), channel(3)).premultiplied(),
                  emitter_.additive ? kBlendAdd : kBlendNormal);
  }
}

}  // namespace engine
