#include "save/location_record.h"

#include <fmt/format.h>

#include "engine/store/store.h"
#include "model/gang_state.h"
#include "model/map_generator.h"
#include "save/item_record.h"
#include "save/record_fields.h"
#include "save/world_record.h"

namespace record {

namespace {

inline constexpr int kLocationRequiredFields = 14;
// The list of buildings under way has always had one slot more than there are buildings.
inline constexpr std::size_t kIsBuildingEntries = kBuildingCount + 1;
inline constexpr int kWorkshopValues = 6;

constexpr std::string_view kCampKeys[] = {
    "locationHasThisBuilding",
    "locationBuildingCurrentCondition",
    "locationIsBuildingThisBuilding",
    "locationCurrentTimesBuildings",
    "locationInventory",
    "locationWorkshop",
};

template <class T>
std::string JoinInts(const T& values) {
  std::vector<std::string> pieces;
  for (const auto v : values) pieces.push_back(fmt::format("{}", static_cast<int>(v)));
  return Join(pieces, ';');
}

std::vector<int> GetIntListFromString(std::string_view text) {
  std::vector<int> values;
  for (const std::string_view piece : Split(text, ';')) values.push_back(ParseInt(piece).value_or(0));
  return values;
}

std::vector<bool> GetBoolListFromString(std::string_view text) {
  std::vector<bool> values;
  for (const std::string_view piece : Split(text, ';')) values.push_back(ParseBool(piece));
  return values;
}

template <class Array, class List>
bool CopyList(Array& target, const List& list, std::size_t limit) {
  if (list.size() > limit) return false;
  for (std::size_t i = 0; i < list.size() && i < target.size(); ++i) target[i] = list[i];
  return true;
}

std::optional<Item> WorkItem(int id, int& timeToFinish) {
  if (id == 0 || !IsInCatalogue(static_cast<ItemId>(id))) return std::nullopt;
  Item item(static_cast<ItemId>(id));
  timeToFinish = item.Entry().timeToMake;
  return item;
}

void SetWorkshopItemByLoad(Location& place, const std::vector<int>& v) {
  place.currentItemBeingCrafted = WorkItem(v[0], place.timesToFinishItemBeingCrafted);
  place.currentTimeToFinishCrafting = v[1];
  place.currentItemBeingUpgrade = WorkItem(v[2], place.timesToFinishItemBeingUpgrade);
  place.currentTimeToFinishUpgrade = v[3];
  place.currentMedBeingCrafted = WorkItem(v[4], place.timesToFinishMedBeingCrafted);
  place.currentTimeToFinishMedCraft = v[5];
}

void ReadReal(std::string_view text, float& field) {
  if (const auto value = ParseReal(text)) field = *value;
}

// A town and a factory take their names by level from their tables, a gang camp its owner's.
bool NamesExist(const Location& p) {
  const int level = p.encampmentLevel;
  const int owner = p.groupNameAndFlagAssociatedWithEncampment;
  if (p.typeOfLocation == LocationKind::Town && (level < 0 || level >= static_cast<int>(kTownNames.size()))) {
    return false;
  }
  if (p.typeOfLocation == LocationKind::IndustrialFactory &&
      (level < 0 || level >= static_cast<int>(kFactoryNames.size()))) {
    return false;
  }
  return owner >= -1 && owner < static_cast<int>(kGangNames.size());
}

bool ReadCampRecords(Location& place, const LocationTexts& t, std::string& reason) {
  bool fits = true;
  if (t.hasThisBuilding)
    fits &= CopyList(place.hasThisBuilding, GetBoolListFromString(*t.hasThisBuilding), kBuildingCount);
  if (t.buildingCurrentCondition) {
    fits &= CopyList(place.buildingCurrentCondition, GetIntListFromString(*t.buildingCurrentCondition),
                     kBuildingCount);
  }
  if (t.isBuildingThisBuilding) {
    fits &= CopyList(place.isBuildingThisBuilding, GetIntListFromString(*t.isBuildingThisBuilding),
                     kIsBuildingEntries);
  }
  if (t.currentTimesBuildings) {
    fits &=
        CopyList(place.currentTimesBuildings, GetIntListFromString(*t.currentTimesBuildings), kBuildingCount);
  }
  if (!fits) {
    reason = "a building list of the camp is too long";
    return false;
  }
  if (t.workshop) {
    const auto values = GetIntListFromString(*t.workshop);
    if (values.size() != kWorkshopValues) {
      reason = "the camp's workshop record is malformed";
      return false;
    }
    SetWorkshopItemByLoad(place, values);
  }
  if (t.inventory) {
    for (const std::string_view entry : Split(*t.inventory, ';')) {
      if (auto item = ReadItemEntry(entry)) place.itemsInInventory.push_back(*item);
    }
  }
  return true;
}

}  // namespace

std::string GetObjectInSaveFormat(const Location& p) {
  const std::vector<std::string> fields{
      fmt::format("{}", static_cast<int>(p.typeOfLocation)),
      fmt::format("{}", p.locationPosition),
      std::string(Bool(p.isRadioOn)),
      std::string(Bool(p.isElectricFenceOn)),
      fmt::format("{}", p.stored[Resource::Wood]),
      fmt::format("{}", p.stored[Resource::ConstructionMaterials]),
      fmt::format("{}", p.stored[Resource::Tools]),
      fmt::format("{}", p.stored[Resource::MechanicPieces]),
      fmt::format("{}", p.stored[Resource::Circuits]),
      fmt::format("{}", p.stored[Resource::AdvancedTools]),
      Real(p.locationAreaExplored[0]),
      Real(p.locationAreaExplored[1]),
      Real(p.locationAreaExplored[2]),
      Real(p.locationAreaExplored[3]),
      p.campName,
      fmt::format("{}", p.encampmentLevel),
      fmt::format("{}", p.pillageCounter),
      std::string(Bool(p.hasAdvancedRadioTower)),
      Real(p.locationActionPercentage),
      fmt::format("{}", p.groupNameAndFlagAssociatedWithEncampment),
      std::string(Bool(p.hasConcreteWall)),
      std::string(Bool(p.hasConcreteHouses)),
      fmt::format("{}", p.spikedWallKills),
      fmt::format("{}", p.electricFenceKills),
      fmt::format("{}", p.trapsKills),
      std::string(Bool(p.hasAdvancedWaterTower)),
  };
  return Join(fields, ';');
}

std::string GetLocationHasThisBuildingSaveInfo(const Location& place) {
  std::vector<std::string> pieces;
  for (const bool built : place.hasThisBuilding) pieces.emplace_back(Bool(built));
  return Join(pieces, ';');
}

std::string GetLocationBuildingCurrentConditionSaveInfo(const Location& place) {
  return JoinInts(place.buildingCurrentCondition);
}

std::string GetLocationIsBuildingThisBuildingSaveInfo(const Location& place) {
  std::vector<int> entries(place.isBuildingThisBuilding.begin(), place.isBuildingThisBuilding.end());
  entries.resize(kIsBuildingEntries, 0);
  return JoinInts(entries);
}

std::string GetLocationCurrentTimesBuildingsSaveInfo(const Location& place) {
  return JoinInts(place.currentTimesBuildings);
}

std::string GetLocationInventorySaveInfo(const Location& place) {
  std::vector<std::string> entries;
  for (const Item& item : place.itemsInInventory)
    entries.push_back(ItemInSaveFormat(item, AmmoUses::EveryAmmo));
  return Join(entries, ';');
}

std::string GetLocationWorkshopInfo(const Location& p) {
  auto slot = [](const std::optional<Item>& item, int timeLeft) {
    return item ? fmt::format("{};{}", ToInt(item->itemID), timeLeft) : std::string("0;0");
  };
  return fmt::format("{};{};{}", slot(p.currentItemBeingCrafted, p.currentTimeToFinishCrafting),
                     slot(p.currentItemBeingUpgrade, p.currentTimeToFinishUpgrade),
                     slot(p.currentMedBeingCrafted, p.currentTimeToFinishMedCraft));
}

void SaveLocationsAndTempObjectsObjects(const MapGenerator& world, engine::StoreBatch& batch,
                                        int previousLocationCount) {
  int k = 0;
  for (const Location& place : world.listOfLocations) {
    batch.SaveString(fmt::format("location{}", k), GetObjectInSaveFormat(place));
    if (place.typeOfLocation == LocationKind::PlayerCamp) {
      const std::string records[] = {
          GetLocationHasThisBuildingSaveInfo(place),
          GetLocationBuildingCurrentConditionSaveInfo(place),
          GetLocationIsBuildingThisBuildingSaveInfo(place),
          GetLocationCurrentTimesBuildingsSaveInfo(place),
          GetLocationInventorySaveInfo(place),
          GetLocationWorkshopInfo(place),
      };
      for (std::size_t r = 0; r < std::size(kCampKeys); ++r) {
        batch.SaveString(fmt::format("{}{}", kCampKeys[r], k), records[r]);
      }
    } else {
      for (const std::string_view key : kCampKeys) batch.DeleteTag(fmt::format("{}{}", key, k));
    }
    ++k;
  }
  // A place gone since the last save (a camp packed up) leaves no record behind.
  for (; k < previousLocationCount; ++k) {
    batch.DeleteTag(fmt::format("location{}", k));
    for (const std::string_view key : kCampKeys) batch.DeleteTag(fmt::format("{}{}", key, k));
  }
  int j = 0;
  for (const TempLocation& place : world.listOfTempLocations) {
    batch.SaveString(fmt::format("tempLocation{}", j++), GetObjectInSaveFormat(place));
  }
  int i = 0;
  for (const CarScript& car : world.listOfUsableCars) {
    batch.SaveString(fmt::format("carPlace{}", i++), GetCarInSaveFormat(car));
  }
}

std::optional<Location> ReadLocation(const MapGenerator& world, const LocationTexts& t, std::string& reason) {
  const auto f = Split(t.record, ';');
  const std::size_t n = f.size();
  if (n < kLocationRequiredFields) {
    reason = "a place record is cut short";
    return std::nullopt;
  }
  Location p;
  const int kind = ParseInt(f[0]).value_or(static_cast<int>(p.typeOfLocation));
  if (kind < 0 || kind >= static_cast<int>(kLocationKindCount)) {
    reason = "a place is of a kind that does not exist";
    return std::nullopt;
  }
  p.typeOfLocation = static_cast<LocationKind>(kind);
  p.locationPosition = ParseInt(f[1]).value_or(0);
  if (p.locationPosition < 0 || p.locationPosition >= world.CellCount()) {
    reason = "a place stands outside the map";
    return std::nullopt;
  }
  p.myHexPoint = world.grid.PointAt(p.locationPosition);
  p.isRadioOn = ParseBool(f[2]);
  p.isElectricFenceOn = ParseBool(f[3]);
  for (std::size_t r = 0; r < kResourceCount; ++r) ReadInt(f[4 + r], p.stored.amount[r]);
  for (std::size_t a = 0; a < kAreaCount; ++a) ReadReal(f[10 + a], p.locationAreaExplored[a]);
  if (n > 14) p.campName = std::string(f[14]);
  if (n > 15) ReadInt(f[15], p.encampmentLevel);
  if (n > 16) ReadInt(f[16], p.pillageCounter);
  if (n > 17) p.hasAdvancedRadioTower = ParseBool(f[17]);
  if (n > 18) ReadReal(f[18], p.locationActionPercentage);
  if (n > 19) ReadInt(f[19], p.groupNameAndFlagAssociatedWithEncampment);
  if (n > 20) p.hasConcreteWall = ParseBool(f[20]);
  if (n > 21) p.hasConcreteHouses = ParseBool(f[21]);
  if (n > 22) ReadInt(f[22], p.spikedWallKills);
  if (n > 23) ReadInt(f[23], p.electricFenceKills);
  if (n > 24) ReadInt(f[24], p.trapsKills);
  if (n > 25) p.hasAdvancedWaterTower = ParseBool(f[25]);
  if (!NamesExist(p)) {
    reason = "a place has a name or an owner that does not exist";
    return std::nullopt;
  }
  if (p.typeOfLocation == LocationKind::PlayerCamp && !ReadCampRecords(p, t, reason)) return std::nullopt;
  return p;
}

void PlaceLocation(MapGenerator& world, Location place) {
  WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(place.locationPosition)];
  switch (place.typeOfLocation) {
    case LocationKind::PlayerCamp:
      cell.isLocation = true;
      // Its defence points, sight and the wall's limit are recomputed by DressLoadedGame.
      break;
    case LocationKind::GangCamp:
      cell.isLocation = true;
      // A camp with an owner is labelled with the owner's camp name, as it was before the save.
      place.showsOwnerCampName = place.groupNameAndFlagAssociatedWithEncampment >= 0;
      break;
    default:
      cell.ResetCellValues();
      cell.isLocation = true;
      cell.isRoad = true;
      cell.roadPiece = kLocationPadRoadPiece;
      break;
  }
  world.listOfLocations.Add(std::move(place));
}

}  // namespace record
