// Simple particle effects: an emitter throws pictures with a velocity and a life, and they fade
// out as they age. Used for falling leaves, smoke and sparks; positions are in whatever space
// the caller draws in.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/painter.h"

namespace engine {

struct ParticleSettings {
  std::string picture{};
  float perSecond = 10;        // particles emitted while the emitter runs
  Vec2 spawnSize{0, 0};        // particles start anywhere in this box around the emitter
  Vec2 velocityMin{-20, -20};  // units per second
  Vec2 velocityMax{20, 20};
  Vec2 gravity{0, 0};
  float lifeMin = 1, lifeMax = 2;  // seconds
  float sizeMin = 16, sizeMax = 24;
  float spinMin = 0, spinMax = 0;  // degrees per second
  Color tint{};
  float fadeIn = 0.1f;  // share of the life spent fading in; the rest fades out towards its end
  std::size_t maxParticles = 200;
};

class ParticleEmitter {
 public:
  explicit ParticleEmitter(ParticleSettings settings, std::uint32_t seed = 1);

  void SetPosition(Vec2 position) { position_ = position; }
  void SetEmitting(bool on) { emitting_ = on; }
  bool IsEmitting() const { return emitting_; }
  // Throws `count` particles at once.
  void Burst(int count);
  void Update(float seconds);
  void Draw(Painter& painter) const;
  std::size_t Count() const { return particles_.size(); }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1, size = 16, rotation = 0, spin = 0;
  };
  void Emit();
  float Between(float low, float high);

  ParticleSettings settings_;
  std::minstd_rand random_;
  Vec2 position_;
  bool emitting_ = true;
  float owed_ = 0;  // emissions carried over between frames
  std::vector<Particle> particles_;
};

}  // namespace engine
