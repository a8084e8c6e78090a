// The save records of a place: the location record of every place, and the six records of the
// player's camp for its buildings, storage and workshop.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/location.h"

namespace engine {
class StoreBatch;
}
struct MapGenerator;

namespace record {

// The key names of a place's records: its own, then the six of the player's camp.
inline constexpr std::string_view kPlaceKeys[] = {
    "location",
    "locationHasThisBuilding",
    "locationBuildingCurrentCondition",
    "locationIsBuildingThisBuilding",
    "locationCurrentTimesBuildings",
    "locationInventory",
    "locationWorkshop",
};

// The road picture of the pad under a place.
inline constexpr int kLocationPadRoadPiece = 23;

std::string GetObjectInSaveFormat(const Location& place);
std::string GetLocationHasThisBuildingSaveInfo(const Location& place);
std::string GetLocationBuildingCurrentConditionSaveInfo(const Location& place);
std::string GetLocationIsBuildingThisBuildingSaveInfo(const Location& place);
std::string GetLocationCurrentTimesBuildingsSaveInfo(const Location& place);
std::string GetLocationInventorySaveInfo(const Location& place);
std::string GetLocationWorkshopInfo(const Location& place);

// Writes every place in list order, the camp's six records with it, and clears the keys of
// places that have left the list since; then the temporary places and the cars.
void SaveLocationsAndTempObjectsObjects(const MapGenerator& world, engine::StoreBatch& batch,
                                        int previousLocationCount);

// The texts of one saved place; the camp's six records may be missing.
struct LocationTexts {
  std::string record;
  std::optional<std::string> hasThisBuilding;
  std::optional<std::string> buildingCurrentCondition;
  std::optional<std::string> isBuildingThisBuilding;
  std::optional<std::string> currentTimesBuildings;
  std::optional<std::string> workshop;
  std::optional<std::string> inventory;
};

// What the save writes for the place: its record, and the six of the player's camp.
LocationTexts LocationTextsOf(const Location& place);

// A place read and checked against the map, not yet on it; none with the reason when a record is
// short, names a cell outside the map or a kind that does not exist, or a list is too long.
std::optional<Location> ReadLocation(const MapGenerator& world, const LocationTexts& texts,
                                     std::string& reason);
// Puts a place read from the save on its cell, as the kind wants the cell, and in the list.
void PlaceLocation(MapGenerator& world, Location place);

}  // namespace record
