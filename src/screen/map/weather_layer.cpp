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

// Tiles a picture over the whole canvas, moved by `offset` canvas units. The tiles meet on whole
// pixels and never overlap, so that no line shows where a translucent picture would lie twice.
void Tile(const Frame& frame, const MapPicture& picture, engine::Vec2 offset, float alpha) {
  if (!picture.Exists()) return;
  const engine::Rect view = frame.camera.viewport;
  const float side = picture.box.w;
  const float x0 = view.x + std::fmod(offset.x, side) - side;
  const float y0 = view.y + std::fmod(offset.y, side) - side;
  for (float y = y0; y < view.y + view.h; y += side) {
    for (float x = x0; x < view.x + view.w; x += side) {
      const float left = std::round(x), top = std::round(y);
      frame.painter.Image(picture.name, {left, top, std::round(x + side) - left, std::round(y + side) - top},
                          {.tint = {1, 1, 1, alpha}});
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
    frame.Draw(frame.pictures.effects[kind],
               {.anchor = frame.Centre(cell), .scale = scale, .tint = {1, 1, 1, alpha}});
  }
}

void DrawWeather(const Frame& frame) {
  const MapPictures& pictures = frame.pictures;
  const auto t = static_cast<float>(frame.now);
  const auto& rain = frame.rain;
  if (rain[2] > 0) Tile(frame, pictures.mist, {-14 * t, 4 * t}, 0.55f * rain[2]);
  if (rain[0] > 0) Tile(frame, pictures.rainLight, {-60 * t, 420 * t}, 0.7f * rain[0]);
  if (rain[1] > 0) Tile(frame, pictures.rainMedium, {-90 * t, 600 * t}, 0.8f * rain[1]);
  if (rain[2] > 0) Tile(frame, pictures.rainHeavy, {-140 * t, 820 * t}, 0.9f * rain[2]);
}

}  // namespace mapview
