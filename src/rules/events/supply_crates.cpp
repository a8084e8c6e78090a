/*
 * Drops supply crates on random cells and lets groups collect them. GenerateSupplyCrate picks a
 * cell, marks it and starts a timed fall; TakeSupplyCrate hands out the contents and clears the
 * mark. A crate exists as flags on its cell, while currentSuppliesActive keeps a clamped count, so
 * placing and grabbing update both and then save the tile.
 */
#include "rules/events/supply_crates.h"

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/loot.h"
#include "rules/world/map_queries.h"
#include "rules/world/sites.h"
#include "save/save_file.h"
#include "texts/console/finds_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kMaxDraws = 499;
constexpr int kClearance = 2;
constexpr int kBorderMargin = 2;

// The null test must stay first, because the later tests read through the pointer. A cell has one
// crate flag, so a second crate is refused.
bool IsRefused(const MapGenerator& world, engine::HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  return !cell || IsPointInDistanceFromOtherLocation(world, p, kClearance) ||
         IsPointInDistanceFromOtherTempLocation(world, p, kClearance) || cell->isForest || cell->isMountain ||
         HasAnyTempLocation(world, p) || cell->hasSupplyCrate;
}

}  // namespace

// Candidates lie within width - 2 steps of the centre but more than one step from it: a width of
// 20 gives distances 2 to 18. Cells are drawn with repeats, so an empty result means that no draw
// fitted, not that no cell is free.
std::optional<engine::HexPoint> ChooseSupplyCrateCell(GameManager& game) {
  MapGenerator& world = game.world;
  if (world.cells.empty()) return std::nullopt;
  const engine::HexPoint centre = world.cells[static_cast<std::size_t>(world.MiddleCellIndex())].myHexPoint;
  std::vector<engine::HexPoint> candidates;
  for (const engine::HexPoint p : CellsWithinSteps(world, centre, world.width - kBorderMargin)) {
    if (engine::HexDistance(p, centre) > 1) candidates.push_back(p);
  }
  if (candidates.empty()) return std::nullopt;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const engine::HexPoint p = game.random.Pick(candidates);
    if (!IsRefused(world, p)) return p;
  }
  return std::nullopt;
}

void GenerateSupplyCrate(GameManager& game) {
  const auto p = ChooseSupplyCrateCell(game);
  if (!p) {
    engine::log::Info("no cell for a supply crate");
    return;
  }
  SetSupplyCrateFalling(game, *game.world.Cell(*p));
}

void SetSupplyCrateFalling(GameManager& game, WalkableNodeCell& cell) {
  cell.hasSupplyCrate = true;
  cell.isSupplyCrateFalling = true;
  cell.supplyCrateFallStartedAt = game.clock.RealNow().count();
  SetNotificationSupplies(game, cell.myHexPoint);
  IncreaseSuppliesDropped(game.world);
  SaveTileObject(game.world, cell.numberInGrid);
  // The routine gets the cell's number, not a reference, because it runs on after this call and
  // looks the cell up again.
  game.routines.Start(&cell, "CrateFallingAnimation", CrateFallingAnimation(game, cell.numberInGrid));
}

engine::Routine CrateFallingAnimation(GameManager& game, int cellNumber) {
  co_await engine::WaitRealSeconds{crate_timing::kFall};
  // The falling flag stays set through the fade-out, although IsSupplyCrateLanded already says yes
  // once the fall time is over.
  co_await engine::WaitRealSeconds{crate_timing::kFadeOut};
  // Guards against a world that has fewer cells by the time the routine wakes.
  if (cellNumber < game.world.CellCount())
    game.world.cells[static_cast<std::size_t>(cellNumber)].isSupplyCrateFalling = false;
}

void TakeSupplyCrate(GameManager& game, CharacterGroup& group, WalkableNodeCell& cell) {
  if (!cell.hasSupplyCrate) return;
  // Returns before anything changes, so the crate stays for a later visit.
  if (group.InventoryIsFull()) {
    SetMessageInventoryIsFull(game);
    return;
  }
  GiveRandomSuppliesFromPlane(group, game.random, kSuppliesInACrate);
  GrabSupplyCrate(game, cell);
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
  SetMessageGrabbedSupplies(game);
}

// Lowers the count without testing the flag, so call it just for a cell that has a crate.
void GrabSupplyCrate(GameManager& game, WalkableNodeCell& cell) {
  cell.hasSupplyCrate = false;
  DecreaseSuppliesDropped(game.world);
  SaveTileObject(game.world, cell.numberInGrid);
}

void IncreaseSuppliesDropped(MapGenerator& world) {
  world.currentSuppliesActive = std::min(world.currentSuppliesActive + 1, kMaxSuppliesActive);
}

void DecreaseSuppliesDropped(MapGenerator& world) {
  world.currentSuppliesActive = std::max(world.currentSuppliesActive - 1, 0);
}

// `now` must come from the same real clock as the stored start.
bool IsSupplyCrateLanded(const WalkableNodeCell& cell, double now) {
  if (!cell.hasSupplyCrate) return false;
  return !cell.isSupplyCrateFalling || now - cell.supplyCrateFallStartedAt >= crate_timing::kFall.count();
}
