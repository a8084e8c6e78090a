/*
 * Runs a particle emitter through fixed time steps and checks how many particles live and how they
 * are drawn. The settings leave nothing to chance, so ages, places and alphas can be worked out by
 * hand. Drawing goes to a painter that stores each image call, from which the second test reads
 * position, size and tint.
 */
#include "engine/graphics/particles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Keeps what was drawn, for tests that need no pixels.
class RecordingPainter final : public Painter {
 public:
  struct Drawn {
    std::string name;
    Rect where;
    ImageStyle style;
  };
  std::vector<Drawn> images;

  TextExtent Measure(const std::vector<TextRun>&, const TextStyle&) override { return {}; }
  void Image(std::string_view name, Rect where, const ImageStyle& style) override {
    images.push_back({std::string(name), where, style});
  }
  bool HasImage(std::string_view) override { return true; }
  void FillRect(Rect, Color, float) override {}
  void StrokeRect(Rect, Color, float, float) override {}
  void FillPolygon(const std::vector<Vec2>&, Color) override {}
  void Line(Vec2, Vec2, Color, float) override {}
  void Text(const std::vector<TextRun>&, Rect, const TextStyle&) override {}
  void PushClip(Rect) override {}
  void PopClip() override {}
  void PushTransform(Vec2, float) override {}
  void PopTransform() override {}
};

// Equal minimum and maximum pin velocity, life and size to one value each.
ParticleSettings Leaves() {
  ParticleSettings settings;
  settings.picture = "effects/leaf";
  settings.perSecond = 10;
  settings.velocityMin = settings.velocityMax = {0, 50};
  settings.lifeMin = settings.lifeMax = 1;
  settings.sizeMin = settings.sizeMax = 10;
  settings.fadeIn = 0.25f;
  return settings;
}

TEST(ParticlesTest, AnEmitterThrowsAtItsRateAndParticlesDieOfAge) {
  ParticleEmitter emitter(Leaves());
  emitter.SetPosition({100, 100});
  // At 10 a second each step of 0.1 s throws one particle, which starts at age 0; the first is
  // thus 0.4 s old after the loop.
  for (int i = 0; i < 5; ++i) emitter.Update(0.1f);
  EXPECT_EQ(emitter.Count(), 5u);
  emitter.SetEmitting(false);
  emitter.Update(0.65f);
  EXPECT_EQ(emitter.Count(), 4u);  // the first, 1.05 s old, is gone; the next is 0.95 s old
  emitter.Update(1);
  EXPECT_EQ(emitter.Count(), 0u);
  emitter.Burst(3);
  EXPECT_EQ(emitter.Count(), 3u);
}

TEST(ParticlesTest, ParticlesMoveAndFadeInThenOut) {
  ParticleSettings settings = Leaves();
  settings.perSecond = 0;
  ParticleEmitter emitter(settings);
  emitter.SetPosition({100, 100});
  emitter.Burst(1);
  RecordingPainter painter;
  // Steps add up over the calls, so the ages seen are 0.125, 0.25 and 0.625 s. Clearing first
  // makes image 0 the newest drawing.
  const auto alphaAfter = [&](float seconds) {
    emitter.Update(seconds);
    painter.images.clear();
    emitter.Draw(painter);
    return painter.images.at(0).style.tint.a;
  };
  EXPECT_NEAR(alphaAfter(0.125f), 0.5f, 1e-4);
  EXPECT_NEAR(alphaAfter(0.125f), 1.0f, 1e-4);
  // Fading out runs from 0.25 to the end of life at 1: (1 - 0.625) / 0.75 = 0.5.
  EXPECT_NEAR(alphaAfter(0.375f), 0.5f, 1e-4);
  const auto& drawn = painter.images.at(0);
  EXPECT_EQ(drawn.name, "effects/leaf");
  EXPECT_NEAR(drawn.where.Center().y, 100 + 50 * 0.625f, 1e-3);
  EXPECT_FLOAT_EQ(drawn.where.w, 10);
}

}  // namespace
}  // namespace engine
