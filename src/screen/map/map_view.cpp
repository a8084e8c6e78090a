#include "screen/map/map_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/hex/hex_layout.h"
#include "model/game_manager.h"
#include "screen/map/map_frame.h"

namespace mapview {
namespace {

// Pictures stand up to this far above their cell and clouds reach this far around it.
constexpr float kViewMargin = 130;

template <std::size_t N>
void Fill(std::array<MapPicture, N>& into, const MapArt& art, std::string_view family,
          std::string_view prefix) {
  for (std::size_t i = 0; i < N; ++i) into[i] = art.Get(family, std::string(prefix) + std::to_string(i));
}

}  // namespace

MapPictures::MapPictures(const MapArt& a) : art(a) {
  Fill(vegetation, art, "ground", "vegetation");
  Fill(grass, art, "ground", "grass");
  Fill(pines, art, "ground", "pine");
  Fill(stones, art, "ground", "stone");
  Fill(cutForest, art, "ground", "ancient_forest");
  Fill(clouds, art, "ground", "fog");
  Fill(cracks, art, "roads", "crack");
  Fill(roads, art, "roads", "");
  Fill(zombies, art, "tokens", "zombie_piece_");
  Fill(portraits, art, "portraits", "");
  for (int dog = 40; dog < 43; ++dog) {
    if (!portraits[static_cast<std::size_t>(dog)].Exists()) {
      portraits[static_cast<std::size_t>(dog)] = art.Get("tokens", "dog_" + std::to_string(dog));
    }
  }
  Fill(effects, art, "effects", "");
  background = art.Get("ground", "background");
  selection = art.Get("marks", "selection_hex");
  grid = art.Get("marks", "grid_display");
  pathStep = art.Get("marks", "path_step");
  destination = art.Get("marks", "destination");
  targetTile = art.Get("marks", "target_tile");
  targetArrow = art.Get("marks", "target_arrow");
  noiseFlash = art.Get("marks", "noise_flash");
  playerBase = art.Get("tokens", "player_base");
  gangBase = art.Get("tokens", "gang_base");
  mine = art.Get("objects", "proximity_mine");
  crate = art.Get("objects", "supply_crate");
  crateFalling = art.Get("objects", "supply_crate_falling");
  // The item pictures go by item number.
  const auto item = [&a](ItemId id) -> const MapPicture& {
    return a.Get("items", std::to_string(static_cast<int>(id)));
  };
  axe = item(ItemId::Axe);
  crops = {item(ItemId::Broccoli), item(ItemId::Carrot), item(ItemId::Potato), item(ItemId::Tomato)};
  leaves = art.Get("effects", "falling_leaves");
  rainLight = art.Get("weather", "rain_light");
  rainMedium = art.Get("weather", "rain_medium");
  rainHeavy = art.Get("weather", "rain_heavy");
  mist = art.Get("weather", "rain_heavy_mist");
}

engine::Vec2 Frame::Centre(int cell) const {
  const auto p = engine::HexToWorld(game.world.cells[static_cast<std::size_t>(cell)].myHexPoint);
  return {p.x, p.y};
}

const WalkableNodeCell& Frame::Cell(int cell) const {
  return game.world.cells[static_cast<std::size_t>(cell)];
}

engine::Color Frame::Tint(int cell) const {
  const auto& c = Cell(cell);
  return c.isLit || game.world.revealAllActive ? kInSight : kOutOfSight;
}

std::vector<engine::Vec2> CellHexagon(const Frame& frame, int cell, float inset) {
  const engine::Vec2 centre = frame.Centre(cell);
  const float radius = engine::kHexCellWidth / std::sqrt(3.0f) - inset;
  std::vector<engine::Vec2> corners;
  corners.reserve(6);
  for (int i = 0; i < 6; ++i) {
    const float a = (90 - 60 * static_cast<float>(i)) * 3.14159265f / 180;
    corners.push_back(
        frame.camera.WorldToCanvas({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}));
  }
  return corners;
}

void DrawWorldBadge(const Frame& frame, engine::Vec2 world, std::string_view text, float size,
                    engine::Color plate, engine::Color textColour) {
  // The text keeps its size against the map, but never gets smaller than the game's least.
  const float canvasSize = std::round(std::max(size * frame.camera.Scale(), kLeastTextSize));
  engine::TextStyle style{.font = engine::Font::BodyBold, .size = canvasSize, .color = textColour};
  const std::vector<engine::TextRun> runs{{std::string(text)}};
  const engine::TextExtent extent = frame.painter.Measure(runs, style);
  const engine::Vec2 at = frame.camera.WorldToCanvas(world);
  const float padX = canvasSize * 0.4f, padY = canvasSize * 0.12f, edge = canvasSize * 0.08f;
  const engine::Rect box{at.x - extent.width / 2 - padX, at.y - extent.height / 2 - padY,
                         extent.width + 2 * padX, extent.height + 2 * padY};
  frame.painter.FillRect({box.x - edge, box.y - edge, box.w + 2 * edge, box.h + 2 * edge},
                         {0.086f, 0.082f, 0.059f, 0.92f}, canvasSize * 0.25f);
  frame.painter.FillRect(box, plate, canvasSize * 0.2f);
  style.align = engine::Align::Center;
  style.verticalAlign = engine::Align::Center;
  frame.painter.Text(runs, {at.x, at.y, 0, 0}, style);
}

MapView::MapView(const GameManager& game, const std::filesystem::path& artFolder)
    : game_(game),
      art_(std::make_unique<MapArt>(artFolder)),
      pictures_(std::make_unique<MapPictures>(*art_)) {}

MapView::~MapView() = default;

void MapView::PlayHop(GroupHandle group, engine::HexPoint from, engine::HexPoint to, double now) {
  std::erase_if(hops_,
                [&](const TokenHop& h) { return h.group == group || now - h.startedAt >= kHopSeconds; });
  hops_.push_back({group, from, to, now});
}

void MapView::PopCrop(GroupHandle group, ItemId crop, double now) {
  std::erase_if(crops_, [now](const CropPopUp& c) { return now - c.startedAt >= kCropPopSeconds; });
  const auto busy =
      std::count_if(crops_.begin(), crops_.end(), [&](const CropPopUp& c) { return c.group == group; });
  if (busy < kCropPopsPerToken) crops_.push_back({group, crop, now});
}

void MapView::SetHoveredCell(std::optional<engine::HexPoint> cell, bool overTarget) {
  hovered_ = cell;
  hoverOverTarget_ = overTarget;
}

std::vector<int> MapView::CellsInView(const engine::Camera& camera) const {
  const engine::Rect view = camera.VisibleWorld();
  const float x0 = view.x - kViewMargin, x1 = view.x + view.w + kViewMargin;
  const float y0 = view.y - kViewMargin, y1 = view.y + view.h + kViewMargin;
  const int rowLow = static_cast<int>(std::ceil(y0 / engine::kHexRowSpacing));
  const int rowHigh = static_cast<int>(std::floor(y1 / engine::kHexRowSpacing));
  std::vector<int> cells;
  const int side = game_.world.grid.Side();
  for (int r = std::min(rowHigh, side); r >= std::max(rowLow, -side); --r) {
    // x = 80 (q + r / 2)
    const int qLow = static_cast<int>(std::ceil(x0 / engine::kHexCellWidth - static_cast<float>(r) / 2));
    const int qHigh = static_cast<int>(std::floor(x1 / engine::kHexCellWidth - static_cast<float>(r) / 2));
    for (int q = qLow; q <= qHigh; ++q) {
      const int index = game_.world.grid.IndexOf({q, r});
      if (index >= 0 && index < game_.world.CellCount()) cells.push_back(index);
    }
  }
  return cells;
}

void MapView::Remember(double now) {
  const auto& cells = game_.world.cells;
  if (uncoveredAt_.size() != cells.size()) {
    uncoveredAt_.assign(cells.size(), -1e9);
    leftSightAt_.assign(cells.size(), -1e9);
    burntAt_.assign(cells.size(), -1e9);
    wasCovered_.assign(cells.size(), 0);
    wasLit_.assign(cells.size(), 0);
    wasForest_.assign(cells.size(), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      wasCovered_[i] = !cells[i].isUncovered;
      wasLit_[i] = cells[i].isLit;
      wasForest_[i] = cells[i].isForest;
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool covered = !cells[i].isUncovered && !game_.world.revealAllActive;
    if (wasCovered_[i] && !covered) uncoveredAt_[i] = now;
    wasCovered_[i] = covered;
    if (wasLit_[i] && !cells[i].isLit) leftSightAt_[i] = now;
    wasLit_[i] = cells[i].isLit;
    // A forest gone without being cut down has burnt: its trees blacken and fade.
    if (wasForest_[i] && !cells[i].isForest && !cells[i].wasForest) burntAt_[i] = now;
    wasForest_[i] = cells[i].isForest;
  }
  std::erase_if(noises_, [now](const auto& noise) { return now - noise.second > kNoiseSeconds; });
  std::erase_if(effects_,
                [now](const PlayingEffect& e) { return now - e.startedAt > EffectSeconds(e.kind); });
}

void MapView::FlashNoise(engine::HexPoint cell, double now) { noises_.emplace_back(cell, now); }

void MapView::PlayEffect(MapEffect kind, engine::HexPoint cell, double now) {
  effects_.push_back({kind, cell, now});
}

// A rain shown or hidden by the weather fades in or out over a second.
void MapView::FadeRain(double now) {
  constexpr double kRainFadeSeconds = 1;
  const auto step =
      lastDraw_ < 0 ? 0.0f : static_cast<float>(std::clamp(now - lastDraw_, 0.0, 1.0) / kRainFadeSeconds);
  lastDraw_ = now;
  const RainView& shown = game_.world.weather.view;
  for (std::size_t i = 0; i < rain_.size(); ++i) {
    rain_[i] = std::clamp(rain_[i] + (shown.shown[i] ? step : -step), 0.0f, 1.0f);
  }
}

void MapView::Update(double now) {
  Remember(now);
  FadeRain(now);
}

void MapView::Draw(engine::Painter& painter, const engine::Camera& camera, double now) {
  Update(now);
  const auto& world = game_.world;
  const std::size_t count = world.cells.size();
  Frame frame{game_,
              *pictures_,
              painter,
              camera,
              now,
              CellsInView(camera),
              std::vector<const Location*>(count, nullptr),
              std::vector<const TempLocation*>(count, nullptr),
              std::vector<const CarScript*>(count, nullptr),
              std::vector<std::vector<const CharacterGroup*>>(count),
              uncoveredAt_,
              leftSightAt_,
              burntAt_,
              noises_,
              effects_,
              rain_,
              hops_,
              crops_};
  const auto slot = [&](engine::HexPoint p) { return world.grid.IndexOf(p); };
  for (const Location& place : world.listOfLocations) {
    if (const int i = slot(place.myHexPoint); i >= 0 && static_cast<std::size_t>(i) < count)
      frame.placeAt[i] = &place;
  }
  for (const TempLocation& place : world.listOfTempLocations) {
    if (const int i = slot(place.myHexPoint); i >= 0 && static_cast<std::size_t>(i) < count)
      frame.tempAt[i] = &place;
  }
  for (const CarScript& car : world.listOfUsableCars) {
    if (const int i = slot(car.myHexPoint); i >= 0 && static_cast<std::size_t>(i) < count)
      frame.carAt[i] = &car;
  }
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (group.IsFree()) continue;  // every token on the map, in play or on its way out
    if (const int i = slot(group.currentPositionCell); i >= 0 && static_cast<std::size_t>(i) < count) {
      frame.groupsAt[i].push_back(&group);
    }
  }
  drawnCells_ = static_cast<int>(frame.cells.size());

  DrawBackground(frame);
  DrawGround(frame);
  if (hovered_) {
    if (const int i = slot(*hovered_); i >= 0 && static_cast<std::size_t>(i) < count) {
      const engine::Color tint =
          hoverOverTarget_ ? engine::Color{0.25f, 0, 0, 0.5f} : engine::Color{1, 1, 1, 0.5f};
      frame.Draw(frame.pictures.selection, {.anchor = frame.Centre(i), .tint = tint});
    }
  }
  for (const int cell : frame.cells) DrawGrowth(frame, cell);
  for (const int cell : frame.cells) DrawStanding(frame, cell);
  DrawEffects(frame);
  DrawFog(frame);
  DrawPlaceLabels(frame);
  DrawGroupBadges(frame);
  DrawCropPops(frame);
  // In the sky, over the clouds of what is not yet found and over the labels on the ground.
  DrawFallingCrates(frame);
  DrawAircraft(frame);
  DrawWeather(frame);
}

}  // namespace mapview
