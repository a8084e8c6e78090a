#include "save/load_game.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/hex/hex_layout.h"
#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "model/game_manager.h"
#include "save/group_record.h"
#include "save/location_record.h"
#include "save/numbered_keys.h"
#include "save/pending_event_record.h"
#include "save/record_layout.h"
#include "save/world_record.h"

namespace {

inline constexpr int kStonePictures = 3;
inline constexpr float kRoadCrackChance = 1.0f / 6;
inline constexpr int kPlaneLanded = 1;
inline constexpr int kPlaneWaitsForRefuelling = 2;
inline constexpr record::IntRange kTurns{1, record::kCounterLimit};

std::string Key(std::string_view name, int index) { return fmt::format("{}{}", name, index); }

class SaveReader {
 public:
  explicit SaveReader(engine::Store& store) : store_(store) {}

  std::optional<std::string> Text(std::string_view key) { return store_.LoadString(kSaveFile, key); }
  std::optional<std::string> Text(std::string_view name, int index) { return Text(Key(name, index)); }
  bool Has(std::string_view key) { return store_.Exists(kSaveFile, key); }

  // The texts of "name" 0, 1, ... up to the first missing index.
  std::vector<std::string> List(std::string_view name) {
    std::vector<std::string> texts;
    while (auto text = Text(name, static_cast<int>(texts.size()))) texts.push_back(std::move(*text));
    return texts;
  }

 private:
  engine::Store& store_;
};

// A grid of the side, its cells numbered in the grid's own order, as a new map makes it.
MapGenerator EmptyMap(int mapSize) {
  MapGenerator world;
  world.width = engine::kMapSides[static_cast<std::size_t>(mapSize)];
  world.grid = engine::HexGrid(world.width);
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  for (int i = 0; i < world.grid.Count(); ++i) {
    WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(i)];
    cell.myHexPoint = world.grid.PointAt(i);
    cell.numberInGrid = i;
  }
  if (mapSize == 0) {
    world.minDistanceFromLocationsOnSpawn = 3;
    world.minDistanceFromTempLocationsOnSpawn = 2;
  }
  return world;
}

bool ReadCells(MapGenerator& world, SaveReader& save, engine::Random& random, std::string& reason) {
  for (WalkableNodeCell& cell : world.cells) {
    const auto text = save.Text("tile", cell.numberInGrid);
    if (!text) {
      reason = fmt::format("the map cell {} is missing", cell.numberInGrid);
      return false;
    }
    if (!record::SetTileFromTheString(cell, *text)) {
      reason = fmt::format("the map cell {} is cut short", cell.numberInGrid);
      return false;
    }
    if (cell.isMountain && (cell.usefulValue < 0 || cell.usefulValue >= kStonePictures)) {
      reason = fmt::format("the map cell {} shows a stone that does not exist", cell.numberInGrid);
      return false;
    }
    if (cell.isRoad) {
      world.listOfRoads.push_back(cell.numberInGrid);
      cell.hasRoadCrack = random.Chance(kRoadCrackChance);
      if (cell.isRoadEnd) world.listOfRoadsEnds.push_back(cell.numberInGrid);
    }
  }
  // The border lists and the road pictures are DressLoadedGame's, in the rules.
  return true;
}

// One place of the save, with its camp's records when it is the player's camp, put on its cell
// and appended to the places in the order of the file.
bool SetLocationObjectsFromTheString(MapGenerator& world, const record::LocationTexts& texts,
                                     std::string& reason) {
  auto place = record::ReadLocation(world, texts, reason);
  if (!place) return false;
  record::PlaceLocation(world, std::move(*place));
  return true;
}

bool ReadPlaces(MapGenerator& world, SaveReader& save, std::string& reason) {
  const auto records = save.List("location");
  for (int k = 0; k < static_cast<int>(records.size()); ++k) {
    const record::LocationTexts texts{
        .record = records[static_cast<std::size_t>(k)],
        .hasThisBuilding = save.Text("locationHasThisBuilding", k),
        .buildingCurrentCondition = save.Text("locationBuildingCurrentCondition", k),
        .isBuildingThisBuilding = save.Text("locationIsBuildingThisBuilding", k),
        .currentTimesBuildings = save.Text("locationCurrentTimesBuildings", k),
        .workshop = save.Text("locationWorkshop", k),
        .inventory = save.Text("locationInventory", k),
    };
    if (!SetLocationObjectsFromTheString(world, texts, reason)) return false;
  }
  return true;
}

// One temporary place of the save, appended to the list in the order of the file.
bool SetTempLocationObjectsFromTheString(MapGenerator& world, std::string_view text, std::string& reason) {
  auto place = record::ReadTempLocation(text);
  const int kind = place ? static_cast<int>(place->typeOfTempLocation) : -1;
  if (!place || place->locationPosition < 0 || place->locationPosition >= world.CellCount() || kind < 0 ||
      kind > static_cast<int>(TempLocationKind::TinyTown)) {
    reason = "a temporary place is cut short, outside the map or of no known kind";
    return false;
  }
  place->myHexPoint = world.grid.PointAt(place->locationPosition);
  WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(place->locationPosition)];
  if (IsAbandonedCar(place->typeOfTempLocation)) {
    cell.ResetCellValues();
    cell.isRoad = true;
  }
  // Every site marks its cell, so that no farm or camp is put down on top of it.
  cell.isTempLocation = true;
  world.listOfTempLocations.Add(*place);
  return true;
}

bool ReadTempPlaces(MapGenerator& world, SaveReader& save, std::string& reason) {
  for (const std::string& text : save.List("tempLocation")) {
    if (!SetTempLocationObjectsFromTheString(world, text, reason)) return false;
  }
  return true;
}

// One car of the save, appended to the usable cars: index i of the file is the car that a group
// driving car i drives.
bool SetCarsObjectsFromTheString(MapGenerator& world, std::string_view text, engine::Random& random,
                                 std::string& reason) {
  auto car = record::ReadCar(text, random);
  if (!car || car->locationPosition < 0 || car->locationPosition >= world.CellCount()) {
    reason = "a car is cut short or outside the map";
    return false;
  }
  car->myHexPoint = world.grid.PointAt(car->locationPosition);
  world.listOfUsableCars.push_back(*car);
  return true;
}

bool ReadCars(MapGenerator& world, SaveReader& save, engine::Random& random, std::string& reason) {
  for (const std::string& text : save.List("carPlace")) {
    if (!SetCarsObjectsFromTheString(world, text, random, reason)) return false;
  }
  return true;
}

// One group of the save, rebuilt on a token handed out of the pool.
bool SetCharacterGroupsFromTheString(MapGenerator& world, const record::GroupTexts& texts,
                                     std::string& reason) {
  auto group = record::ReadGroup(world, texts, reason);
  if (!group) return false;
  CharacterGroup& token = world.listOfCharacterGroups.HandOut();
  const GroupHandle handle = token.handle;
  token = std::move(*group);
  token.handle = handle;
  world.Cell(token.currentPositionCell)->isOccupied = true;
  return true;
}

bool ReadGroups(MapGenerator& world, SaveReader& save, std::string& reason) {
  const auto records = save.List("characterGroup");
  for (int n = 0; n < static_cast<int>(records.size()); ++n) {
    const record::GroupTexts texts{
        .record = records[static_cast<std::size_t>(n)],
        .inventory = save.Text("characterGroupInventory", n),
        .members = save.Text("characterGroupListOfChars", n),
    };
    if (!SetCharacterGroupsFromTheString(world, texts, reason)) return false;
  }
  const auto isPlayers = [](const CharacterGroup& g) {
    return g.isCharacterGroupActive && g.IsPlayerGroup();
  };
  if (std::ranges::none_of(world.listOfCharacterGroups, isPlayers)) {
    reason = "the save holds no group of the player";
    return false;
  }
  return true;
}

// A counter the game goes on counting from, kept far from the edge of an int.
int Counter(int value, const record::IntRange& range = record::kSignedCount) {
  record::FitInRange(value, range);
  return value;
}

// Every record read, written again as the next save will write it, must read back: a game the
// load accepts is a game whose own save loads.
bool WritesBack(const MapGenerator& world, std::string& reason) {
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (!record::ReadGroup(world, record::GroupTextsOf(world, group), reason)) {
      reason = fmt::format("a group would not load again once saved: {}", reason);
      return false;
    }
  }
  for (const Location& place : world.listOfLocations) {
    if (!record::ReadLocation(world, record::LocationTextsOf(place), reason)) {
      reason = fmt::format("a place would not load again once saved: {}", reason);
      return false;
    }
  }
  for (const TempLocation& place : world.listOfTempLocations) {
    if (!record::ReadTempLocation(record::GetObjectInSaveFormat(place))) {
      reason = "a temporary place would not load again once saved";
      return false;
    }
  }
  engine::Random unused(0);  // a car's facing, thrown away with the car
  for (const CarScript& car : world.listOfUsableCars) {
    if (!record::ReadCar(record::GetCarInSaveFormat(car), unused)) {
      reason = "a car would not load again once saved";
      return false;
    }
  }
  return true;
}

void ReadWorldValues(GameManager& game, MapGenerator& world, QuestState& quests, engine::Store& store) {
  if (auto v = store.LoadBool(kSaveFile, "alreadyPlaneEmergencyRadio")) world.alreadyPlaneEmergencyRadio = *v;
  if (auto v = store.LoadInt(kSaveFile, "planePlaneCrashTimer")) world.planePlaneCrashTimer = Counter(*v);
  if (auto v = store.LoadBool(kSaveFile, "alreadyPlaneCrashEvent")) world.alreadyPlaneCrashEvent = *v;
  if (auto v = store.LoadInt(kSaveFile, "turnCounter")) world.turnCounter = Counter(*v, kTurns);
  for (std::size_t i = 0; i < kQuestSlotCount; ++i) {
    const auto stage = store.LoadInt(kSaveFile, fmt::format("quest{}", i));
    if (!stage) break;
    quests.questList[i] = Counter(*stage);
  }
  if (auto v = store.LoadInt(kSaveFile, "currentSuppliesActive")) {
    world.currentSuppliesActive = std::clamp(*v, 0, kMaxSuppliesActive);
  } else {
    world.currentSuppliesActive = game.world.currentSuppliesActive;
  }
  const int rain = store.LoadInt(kSaveFile, "currentRainLevel").value_or(0);
  world.weather.currentRainLevel = rain >= 0 && rain <= 3 ? static_cast<RainLevel>(rain) : RainLevel::Dry;
  world.weather.rainTurnsLeft = Counter(store.LoadInt(kSaveFile, "rainTurnsLeft").value_or(0));
  world.weather.willRain = store.LoadBool(kSaveFile, "willRain").value_or(false);
  world.weather.turnsUntilRain = Counter(store.LoadInt(kSaveFile, "turnsUntilRain").value_or(0));
}

// The camera over the map of this side: a number that is not finite is 0, one beyond the map's
// edge is brought back to it.
engine::WorldPoint CameraOver(int side, std::optional<float> x, std::optional<float> y) {
  auto fit = [side](std::optional<float> value, float step) {
    const float edge = static_cast<float>(side) * step;
    return value && std::isfinite(*value) ? std::clamp(*value, -edge, edge) : 0.0f;
  };
  return {fit(x, engine::kHexCellWidth), fit(y, engine::kHexRowSpacing)};
}

LoadResult Failure(std::string reason) {
  return {.ok = false, .reason = std::move(reason), .reopenedEvent = {}};
}

// Takes what the save rebuilt; whatever else the game screen set up when it was made stays.
void Adopt(MapGenerator& target, MapGenerator&& loaded) {
  target.turnCounter = loaded.turnCounter;
  target.width = loaded.width;
  target.grid = std::move(loaded.grid);
  target.cells = std::move(loaded.cells);
  target.listOfCharacterGroups = std::move(loaded.listOfCharacterGroups);
  target.listOfLocations = std::move(loaded.listOfLocations);
  target.listOfTempLocations = std::move(loaded.listOfTempLocations);
  target.listOfUsableCars = std::move(loaded.listOfUsableCars);
  target.listOfRoads = std::move(loaded.listOfRoads);
  target.listOfRoadsEnds = std::move(loaded.listOfRoadsEnds);
  target.minDistanceFromLocationsOnSpawn = loaded.minDistanceFromLocationsOnSpawn;
  target.minDistanceFromTempLocationsOnSpawn = loaded.minDistanceFromTempLocationsOnSpawn;
  target.weather = loaded.weather;
  target.currentSuppliesActive = loaded.currentSuppliesActive;
  target.alreadyPlaneEmergencyRadio = loaded.alreadyPlaneEmergencyRadio;
  target.planePlaneCrashTimer = loaded.planePlaneCrashTimer;
  target.alreadyPlaneCrashEvent = loaded.alreadyPlaneCrashEvent;
  target.pendingEvent = {};
  target.heldTileWrites.clear();
  target.everyTileSaved = loaded.everyTileSaved;
}

}  // namespace

LoadResult LoadGame(GameManager& game, engine::Store& store) {
  const int mapSize = game.settings.mapSize;
  if (!store.HasFile(kSaveFile)) return Failure("there is no saved game");
  if (mapSize < 0 || mapSize >= static_cast<int>(engine::kMapSides.size())) {
    return Failure("the map size of the settings is unknown");
  }
  // Every save writes these; without them the file was cut short or never finished.
  if (!store.LoadInt(kSaveFile, "turnCounter") || !store.LoadBool(kSaveFile, "willRain")) {
    return Failure("the saved game is incomplete");
  }

  // A record missing from the middle of a run would end the run there and lose the rest unseen.
  for (const std::string_view run : {"tile", "location", "characterGroup", "tempLocation", "carPlace"}) {
    if (const auto gap = record::GapInRun(store, run)) {
      return Failure(fmt::format("the saved game has no {}{} but holds records after it", run, *gap));
    }
  }

  SaveReader save(store);
  MapGenerator world = EmptyMap(mapSize);
  QuestState quests = game.quests;
  std::string reason;
  // Cars go before groups, which drive them by their index.
  if (!ReadCells(world, save, game.random, reason) || !ReadPlaces(world, save, reason) ||
      !ReadTempPlaces(world, save, reason) || !ReadCars(world, save, game.random, reason) ||
      !ReadGroups(world, save, reason) || !WritesBack(world, reason)) {
    return Failure(reason);
  }
  ReadWorldValues(game, world, quests, store);
  // With no gap in the run, the last cell's record means that every cell has one.
  world.everyTileSaved = store.Exists(kSaveFile, record::TileKey(world.CellCount() - 1));
  const bool suppliesSaved = store.Exists(kSaveFile, "currentSuppliesActive");

  // Everything has been read: from here on nothing can fail.
  Adopt(game.world, std::move(world));
  game.quests = quests;
  game.ui.cameraTarget = CameraOver(game.world.width, store.LoadFloat(kSaveFile, "cameraPositionX"),
                                    store.LoadFloat(kSaveFile, "cameraPositionY"));
  if (!suppliesSaved) store.SaveInt(kSaveFile, "currentSuppliesActive", game.world.currentSuppliesActive);

  const auto pendingEvent = save.Text("currentEventInfo");
  // A save made while the plane was landing has no event 230 to bring back; the airport offers
  // the refuelling instead, so that the military rescue can still be finished.
  if (game.quests[QuestSlot::RescuePlane] == kPlaneLanded && !pendingEvent) {
    game.quests[QuestSlot::RescuePlane] = kPlaneWaitsForRefuelling;
  }
  const auto reopened = record::CheckForLoadGameCurrentEvent(game, pendingEvent);
  // The rules that finish a load sit above this layer: the game screen's start calls
  // DressLoadedGame after a successful load (the borders and roads, the camps' defence and sight,
  // the reopened event, the players' sight, a running rain, a rescue countdown).
  return {.ok = true, .reason = {}, .reopenedEvent = reopened};
}
