// Emits particles from the moment it is on stage. It stands where its file says until it is given a position.
#pragma once

#include <random>

#include "particles/Emitter.h"
#include "render/Texture.h"
#include "scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  /// A missing or damaged file gives a system that emits nothing.
  explicit ParticleSystem(const std::string& file);

  void setPicture(const std::string& picture);
  /// Drops the particles in flight and emits from the start.
  void resetSystem();
  /// The particles in flight live out their lives.
  void stopSystem() { emitting_ = false; }
  std::size_t particleCount() const { return particles_.size(); }

 private:
  /// How a particle looks at one end of its life.
  struct Look {
    float size;
    float rotation;
    std::array<float, 4> color;
  };
  struct Particle {
    float age;
    float life;
    Vec2 position;
    Vec2 velocity;
    float radialAcceleration;
    float tangentialAcceleration;
    Look start, finish;
  };

  void update();
  void emit();
  float pick(Emitter::Range range);
  Look pickLook(Emitter::Range size, Emitter::Range rotation, const Emitter::ColorRange& color);
  void draw(Renderer& renderer, const Affine& toWorld) override;

  Emitter emitter_;
  Ref<Texture> texture_;
  std::vector<Particle> particles_;
  /// Its own generator, so that the number of particles has no effect on the game's draws.
  std::minstd_rand random_;
  float elapsed_ = 0;
  float due_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
