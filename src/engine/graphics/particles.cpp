/*
 * Ages, moves and fades pictures thrown from around one point. Update moves the living ones,
 * removes those past their life, then emits at a steady rate; Draw turns age into alpha. Burst and
 * Update both go through Emit, which holds the count to maxParticles.
 */
#include "engine/graphics/particles.h"

#include <algorithm>

namespace engine {

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)), random_(seed == 0 ? 1 : seed) {}

float ParticleEmitter::Between(float low, float high) {
  // An equal or reversed range gives low without drawing a random number; the distribution needs
  // low <= high.
  if (high <= low) return low;
  return std::uniform_real_distribution<float>(low, high)(random_);
}

void ParticleEmitter::Emit() {
  if (particles_.size() >= settings_.maxParticles) return;
  Particle p;
  p.position = {position_.x + Between(-settings_.spawnSize.x, settings_.spawnSize.x) / 2,
                position_.y + Between(-settings_.spawnSize.y, settings_.spawnSize.y) / 2};
  p.velocity = {Between(settings_.velocityMin.x, settings_.velocityMax.x),
                Between(settings_.velocityMin.y, settings_.velocityMax.y)};
  // Draw divides by life, so it is kept above zero.
  p.life = std::max(0.01f, Between(settings_.lifeMin, settings_.lifeMax));
  p.size = Between(settings_.sizeMin, settings_.sizeMax);
  p.spin = Between(settings_.spinMin, settings_.spinMax);
  p.rotation = Between(0, 360);
  particles_.push_back(p);
}

void ParticleEmitter::Burst(int count) {
  for (int i = 0; i < count; ++i) Emit();
}

void ParticleEmitter::Update(float seconds) {
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity = p.velocity + settings_.gravity * seconds;
    p.position = p.position + p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  owed_ += settings_.perSecond * seconds;
  // At 10 per second, 0.25 s owes 2.5: two are emitted and 0.5 carries over. Emissions refused at
  // the cap are paid off too, so no backlog builds up.
  for (; owed_ >= 1; owed_ -= 1) Emit();
}

void ParticleEmitter::Draw(Painter& painter) const {
  for (const auto& p : particles_) {
    const float t = p.age / p.life;
    const float fadeIn = settings_.fadeIn;
    // With fadeIn 0.1, t = 0.05 and t = 0.55 (0.45 / 0.9) both give 0.5.
    const float alpha = t < fadeIn ? t / fadeIn : (1 - t) / std::max(0.0001f, 1 - fadeIn);
    ImageStyle style;
    style.tint = settings_.tint.WithAlpha(settings_.tint.a * std::clamp(alpha, 0.0f, 1.0f));
    style.rotationDegrees = p.rotation;
    painter.Image(settings_.picture, {p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size},
                  style);
  }
}

}  // namespace engine
