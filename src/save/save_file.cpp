#include "save/save_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "model/game_manager.h"
#include "save/group_record.h"
#include "save/location_record.h"
#include "save/numbered_keys.h"
#include "save/record_fields.h"
#include "save/settings_store.h"
#include "save/world_record.h"

namespace {

inline constexpr int kFirstTurnSaved = 2;  // the counter once the first turn has ended

// The last group can die before the ending marks the game lost; a save without any group of
// the player could not be continued, so it counts as lost here too.
bool HasNoPlayerGroup(const MapGenerator& world) {
  for (const CharacterGroup& group : world.listOfCharacterGroups) {
    if (group.isControllable && group.isCharacterGroupActive) return false;
  }
  return true;
}

bool IsLost(const GameManager& game) {
  return game.ui.isGameLost || game.ui.hasVIPDied || HasNoPlayerGroup(game.world);
}

int ActiveGroups(const MapGenerator& world) {
  return static_cast<int>(std::count_if(world.listOfCharacterGroups.begin(),
                                        world.listOfCharacterGroups.end(),
                                        [](const CharacterGroup& g) { return g.isCharacterGroupActive; }));
}

// The groups, places, sites and cars, and no record of a number beyond the lists of now, whatever
// an earlier, longer game or a damaged file left in the file.
void SaveRecords(const MapGenerator& world, engine::Store& store, engine::StoreBatch& batch) {
  record::SaveListOfCharacters(world, batch);
  const int groups = ActiveGroups(world);
  for (const std::string_view name :
       {"characterGroup", "characterGroupInventory", "characterGroupListOfChars"})
    record::DeleteKeysFrom(store, batch, name, groups);
  const int places = static_cast<int>(world.listOfLocations.size());
  record::SaveLocationsAndTempObjectsObjects(world, batch, places);
  for (const std::string_view name : record::kPlaceKeys) record::DeleteKeysFrom(store, batch, name, places);
  record::DeleteKeysFrom(store, batch, "tempLocation", static_cast<int>(world.listOfTempLocations.size()));
  record::DeleteKeysFrom(store, batch, "carPlace", static_cast<int>(world.listOfUsableCars.size()));
}

SaveResult Finish(engine::StoreBatch& batch, engine::Store& store, MapGenerator& world, bool everyTile) {
  if (!batch.Commit()) {
    engine::log::Error("The game could not be saved; the previous save is kept");
    return SaveResult::Failed;
  }
  world.heldTileWrites.clear();
  world.everyTileSaved = world.everyTileSaved || everyTile;
  SettingsStore settings(store);
  settings.WriteBool(settings_tag::hasSavedGame, true);
  settings.Commit();
  return SaveResult::Saved;
}

}  // namespace

SaveResult SaveEndOfTurn(GameManager& game, engine::Store& store) {
  if (IsLost(game)) return SaveResult::GameLost;
  MapGenerator& world = game.world;
  engine::StoreBatch batch = store.Batch(kSaveFile);
  if (world.alreadyPlaneEmergencyRadio) batch.SaveBool("alreadyPlaneEmergencyRadio", true);
  if (world.alreadyPlaneCrashEvent) batch.SaveBool("alreadyPlaneCrashEvent", true);
  batch.SaveInt("planePlaneCrashTimer", world.planePlaneCrashTimer);
  record::SaveRainState(world.weather, batch);
  record::SaveQuests(game, batch);
  // The cells go whole at the end of the first turn, and with every later turn until a save of
  // them all has reached the disk (the first one failed, on a full disk say): without them the
  // file could never be continued.
  const bool everyTile = world.turnCounter == kFirstTurnSaved || !world.everyTileSaved;
  if (everyTile) {
    for (int i = 0; i < world.CellCount(); ++i) record::SaveTile(world, i, batch);
  } else {
    for (const int i : world.heldTileWrites) {
      if (i >= 0 && i < world.CellCount()) record::SaveTile(world, i, batch);
    }
  }
  SaveRecords(world, store, batch);
  record::SaveGameInfo(game, batch);
  return Finish(batch, store, world, everyTile);
}

SaveResult FullSave(GameManager& game, engine::Store& store) {
  if (IsLost(game)) return SaveResult::GameLost;
  MapGenerator& world = game.world;
  engine::StoreBatch batch = store.Batch(kSaveFile);
  if (world.alreadyPlaneEmergencyRadio) {
    batch.SaveBool("alreadyPlaneEmergencyRadio", true);
    batch.SaveInt("planePlaneCrashTimer", world.planePlaneCrashTimer);
    batch.SaveBool("alreadyPlaneCrashEvent", world.alreadyPlaneCrashEvent);
  } else {
    // Before the radio call the file holds none of the three, and a load keeps their defaults.
    batch.DeleteTag("alreadyPlaneEmergencyRadio");
    batch.DeleteTag("planePlaneCrashTimer");
    batch.DeleteTag("alreadyPlaneCrashEvent");
  }
  for (int i = 0; i < world.CellCount(); ++i) record::SaveTile(world, i, batch);
  record::DeleteKeysFrom(store, batch, "tile", world.CellCount());
  SaveRecords(world, store, batch);
  record::SaveGameInfo(game, batch);
  record::SaveQuests(game, batch);
  record::SaveRainState(world.weather, batch);
  return Finish(batch, store, world, true);
}

void DeleteSavedGame(engine::Store& store) {
  store.DeleteFile(kSaveFile);
  SettingsStore settings(store);
  settings.WriteBool(settings_tag::hasSavedGame, false);
  settings.Commit();
}

void SaveTileObject(MapGenerator& world, int tileNumber) {
  if (tileNumber < 0 || tileNumber >= world.CellCount()) return;
  world.heldTileWrites.push_back(tileNumber);
}

bool SaveFogTile(const MapGenerator& world, engine::Store& store, int tileNumber) {
  if (tileNumber < 0 || tileNumber >= world.CellCount()) return false;
  const std::string key = record::TileKey(tileNumber);
  std::string text = record::GetObjectInSaveFormat(world.cells[static_cast<std::size_t>(tileNumber)]);
  // The saved record keeps what else has changed on the cell until the next save takes it.
  if (const auto saved = store.LoadString(kSaveFile, key)) {
    auto fields = record::Split(*saved, ';');
    if (const std::size_t revealed = record::TileRevealedField(); fields.size() > revealed) {
      std::vector<std::string> pieces(fields.begin(), fields.end());
      pieces[revealed] = record::Bool(world.cells[static_cast<std::size_t>(tileNumber)].isUncovered);
      text = record::Join(pieces, ';');
    }
  }
  engine::StoreBatch batch = store.Batch(kSaveFile);
  batch.SaveString(key, text);
  return batch.Commit();
}
