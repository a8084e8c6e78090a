// What lies over the map for a while: the short effects on cells (fire, blood, explosions) from
// the world's effect pool, and the rain and mist of the weather, scrolled over the whole view.
#include <algorithm>
#include <cmath>

#include "model/game_manager.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

// An effect grows a little as it plays and fades over its last part.
void DrawEffect(const Frame& frame, MapEffect kind, int cell, double age) {
  const double length = EffectSeconds(kind);
  if (age < 0 || age > length) return;
  const auto f = static_cast<float>(age / length);
  const float scale = kind == MapEffect::BloodPuddle ? 1 : 0.85f + 0.3f * std::sqrt(f);
  const float alpha = f < 0.6f ? 1 : 1 - (f - 0.6f) / 0.4f;
  const auto slot = static_cast<std::size_t>(kind);
  if (slot >= frame.pictures.effects.size()) return;
  frame.Draw(frame.pictures.effects[slot],
             {.anchor = frame.Centre(cell), .scale = scale, .tint = {1, 1, 1, alpha}});
}

// Tiles a picture over the whole canvas, moved by `offset` canvas units. The tiles meet on whole
// pixels and never overlap, so that no line shows where a translucent picture would lie twice.
void Tile(const Frame& frame, const MapPicture& picture, engine::Vec2 offset, float alpha) {
  if (!picture.Exists()) return;
  const engine::Rect view = frame.camera.viewport;
  const float side = picture.box.w;
  const float x0 = view.x + std::fmod(offset.x, side) - side;
  const float y0 = view.y + std::fmod(offset.y, side) - side;
  // Screen coordinates step in float on purpose; each tile is rounded where it is drawn.
  // NOLINTBEGIN(clang-analyzer-security.FloatLoopCounter)
  for (float y = y0; y < view.y + view.h; y += side) {
    for (float x = x0; x < view.x + view.w; x += side) {
      const float left = std::round(x), top = std::round(y);
      frame.painter.Image(picture.name, {left, top, std::round(x + side) - left, std::round(y + side) - top},
                          {.tint = {1, 1, 1, alpha}});
    }
  }
  // NOLINTEND(clang-analyzer-security.FloatLoopCounter)
}

}  // namespace

double EffectSeconds(MapEffect kind) {
  switch (kind) {
    case MapEffect::BloodPuddle: return 4;
    case MapEffect::Flame: return 2;
    default: return 1.2;
  }
}

void DrawEffects(const Frame& frame) {
  const double gameNow = frame.game.clock.GameNow().count();
  const auto& world = frame.game.world;
  const auto cellOf = [&](engine::HexPoint p) {
    const int i = world.grid.IndexOf(p);
    return i >= 0 && static_cast<std::size_t>(i) < world.cells.size() ? i : -1;
  };
  for (const MapEffectInstance& effect : world.mapEffects) {
    if (const int cell = cellOf(effect.cell); effect.active && cell >= 0) {
      DrawEffect(frame, effect.kind, cell, gameNow - effect.startedAt);
    }
  }
  for (const PlayingEffect& effect : frame.playing) {
    if (const int cell = cellOf(effect.cell); cell >= 0)
      DrawEffect(frame, effect.kind, cell, frame.now - effect.startedAt);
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
