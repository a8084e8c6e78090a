#include "save/world_record.h"

#include <fmt/format.h>

#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "model/game_manager.h"
#include "save/pending_event_record.h"
#include "save/record_fields.h"

namespace record {

namespace {

enum class Terrain { None = -1, Forest = 0, Water = 1, Mountain = 2, HighGround = 3, CutForest = 4 };

Terrain TerrainOf(const WalkableNodeCell& cell) {
  if (cell.wasForest) return Terrain::CutForest;
  if (cell.isHighGround) return Terrain::HighGround;
  if (cell.isMountain) return Terrain::Mountain;
  if (cell.isWater) return Terrain::Water;
  if (cell.isForest) return Terrain::Forest;
  return Terrain::None;
}

void SetTerrain(WalkableNodeCell& cell, std::string_view field) {
  cell.isForest = cell.isWater = cell.isMountain = cell.isHighGround = false;
  const auto code = ParseInt(field);
  if (!code) {
    cell.isForest = true;  // an unreadable terrain has always come back as forest
    return;
  }
  switch (static_cast<Terrain>(*code)) {
    case Terrain::Forest: cell.isForest = true; break;
    case Terrain::Water: cell.isWater = true; break;
    case Terrain::Mountain: cell.isMountain = true; break;
    case Terrain::HighGround: cell.isHighGround = true; break;
    case Terrain::CutForest: cell.wasForest = true; break;
    default: break;
  }
}

// Held in a string of its own: GCC 12 sees a false overflow in a literal of this length.
const std::string kPendingEventKey = "currentEventInfo";

int IntOr(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }

}  // namespace

std::string TileKey(int index) { return fmt::format("tile{}", index); }

std::string GetObjectInSaveFormat(const WalkableNodeCell& c) {
  return fmt::format("{};{};{};{};{};{};{};{};{};{}", Bool(c.isWalkable), Bool(c.isRoad), Bool(c.isRoadEnd),
                     Bool(c.isLocation), Bool(c.isTempLocation), Bool(c.isUncovered),
                     static_cast<int>(TerrainOf(c)), c.usefullValue, Bool(c.hasProxMine),
                     Bool(c.hasSupplyCrate));
}

bool SetTileFromTheString(WalkableNodeCell& cell, std::string_view text) {
  const auto f = Split(text, ';');
  if (f.size() < 7) return false;
  cell.isWalkable = ParseBool(f[0]);
  cell.isRoad = ParseBool(f[1]);
  cell.isRoadEnd = ParseBool(f[2]);
  cell.isLocation = ParseBool(f[3]);
  cell.isTempLocation = ParseBool(f[4]);
  cell.isUncovered = ParseBool(f[5]);
  SetTerrain(cell, f[6]);
  if (f.size() > 7) ReadInt(f[7], cell.usefullValue);
  if (f.size() > 8) cell.hasProxMine = ParseBool(f[8]);
  if (f.size() > 9) cell.hasSupplyCrate = ParseBool(f[9]);
  return true;
}

std::string GetObjectInSaveFormat(const TempLocation& p) {
  return fmt::format("{};{};{};{};{}", static_cast<int>(p.typeOfTempLocation), p.locationPosition,
                     p.readyToBeLooted, p.questNumber, Bool(p.hasAutoFarm));
}

std::optional<TempLocation> ReadTempLocation(std::string_view text) {
  const auto f = Split(text, ';');
  if (f.size() < 3) return std::nullopt;
  TempLocation place;
  place.typeOfTempLocation = static_cast<TempLocationKind>(IntOr(f[0], 0));
  place.locationPosition = IntOr(f[1], 0);
  place.readyToBeLooted = IntOr(f[2], 0);
  place.questNumber = f.size() > 3 ? IntOr(f[3], 0) : 0;
  place.showsQuestIcon = place.questNumber != 0;
  if (f.size() > 4) place.hasAutoFarm = ParseBool(f[4]);
  return place;
}

std::string GetCarInSaveFormat(const CarScript& car) {
  return fmt::format("{};{};{};{};{};{};{}", car.carID, car.condition, car.fuelRemaining,
                     car.locationPosition, car.readyToBeLooted, Bool(car.hasArmoredPlates),
                     Bool(car.hasBumperSpikes));
}

std::optional<CarScript> ReadCar(std::string_view text, engine::Random& random) {
  const auto f = Split(text, ';');
  if (f.size() < 7) return std::nullopt;
  CarScript car;
  car.locationPosition = IntOr(f[3], 0);
  car.SetCarInformation(IntOr(f[2], 0), IntOr(f[1], 1), IntOr(f[4], 0), ParseBool(f[5]), ParseBool(f[6]));
  car.SetCarNumber(IntOr(f[0], 0), false, random);
  return car;
}

void SaveGameInfo(const GameManager& game, engine::StoreBatch& batch) {
  batch.SaveInt("turnCounter", game.world.turnCounter);
  batch.SaveFloat("cameraPositionX", game.ui.cameraTarget.x);
  batch.SaveFloat("cameraPositionY", game.ui.cameraTarget.y);
  const std::string pending = PendingEventInSaveFormat(game.world);
  if (pending.empty()) {
    batch.DeleteTag(kPendingEventKey);
  } else {
    batch.SaveString(kPendingEventKey, pending);
  }
}

void SaveQuests(const GameManager& game, engine::StoreBatch& batch) {
  for (std::size_t i = 0; i < kQuestSlotCount; ++i) {
    batch.SaveInt(fmt::format("quest{}", i), game.quests.questList[i]);
  }
  batch.SaveInt("currentSuppliesActive", game.world.currentSuppliesActive);
}

void SaveRainState(const Weather& weather, engine::StoreBatch& batch) {
  batch.SaveInt("currentRainLevel", static_cast<int>(weather.currentRainLevel));
  batch.SaveInt("rainTurnsLeft", weather.rainTurnsLeft);
  batch.SaveBool("willRain", weather.willRain);
  batch.SaveInt("turnsUntilRain", weather.turnsUntilRain);
}

void SaveTile(const MapGenerator& world, int index, engine::StoreBatch& batch) {
  batch.SaveString(TileKey(index), GetObjectInSaveFormat(world.cells[static_cast<std::size_t>(index)]));
}

}  // namespace record
