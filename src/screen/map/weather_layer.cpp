// What lies over the map for a while: the short effects on cells (fire, blood, explosions) from
// the world's effect pool, and the rain and mist of the weather, scrolled over the whole view.
#include <algorithm>
#include <cmath>

#include "model/game_manager.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

double EffectSeconds(MapEffect kind) {
  switch (kind) {
    case MapEffect::BloodPuddle: return 4;
    case MapEffect::Flame: return 2;
    default: return 1.2;
  }
}

// Tiles a picture over the whole canvas, moved by `offset` canvas units.
void Tile(const Frame& frame, const MapPicture& picture, engine::Vec2 offset, float alpha) {
  if (!picture.Exists()) return;
  const engine::Rect view = frame.camera.viewport;
  const float side = picture.box.w;
  const float x0 = view.x + std::fmod(offset.x, side) - (std::fmod(offset.x, side) > 0 ? side : 0);
  const float y0 = view.y + std::fmod(offset.y, side) - (std::fmod(offset.y, side) > 0 ? side : 0);
  for (float y = y0; y < view.y + view.h; y += side) {
    for (float x = x0; x < view.x + view.w; x += side) {
      frame.painter.Image(picture.name, {std::floor(x), std::floor(y), side + 1, side + 1}, {.tint = {1, 1, 1, alpha}});
    }
  }
}

}  // namespace

void DrawEffects(const Frame& frame) {
  const double gameNow = frame.game.clock.GameNow().count();
  const auto& world = frame.game.world;
  for (const MapEffectInstance& effect : world.mapEffects) {
    if (!effect.active) continue;
    const int cell = world.grid.IndexOf(effect.cell);
    if (cell < 0) continue;
    const double age = gameNow - effect.startedAt;
    const double length = EffectSeconds(effect.kind);
    if (age < 0 || age > length) continue;
    const auto f = static_cast<float>(age / length);
    const float scale = effect.kind == MapEffect::BloodPuddle ? 1 : 0.85f + 0.3f * std::sqrt(f);
    const float alpha = f < 0.6f ? 1 : 1 - (f - 0.6f) / 0.4f;
    const auto kind = static_cast<std::size_t>(effect.kind);
    if (kind >= frame.pictures.effects.size()) continue;
    frame.Draw(frame.pictures.effects[kind], {.anchor = frame.Centre(cell), .scale = scale, .tint = {1, 1, 1, alpha}});
  }
}

void DrawWeather(const Frame& frame) {
  const MapPictures& pictures = frame.pictures;
  const auto t = static_cast<float>(frame.now);
  switch (frame.game.world.weather.currentRainLevel) {
    case RainLevel::Dry: return;
    case RainLevel::Light: Tile(frame, pictures.rainLight, {-60 * t, 420 * t}, 0.7f); return;
    case RainLevel::Medium: Tile(frame, pictures.rainMedium, {-90 * t, 600 * t}, 0.8f); return;
    case RainLevel::Heavy:
      Tile(frame, pictures.mist, {-14 * t, 4 * t}, 0.55f);
      Tile(frame, pictures.rainHeavy, {-140 * t, 820 * t}, 0.9f);
      return;
  }
}

}  // namespace mapview
