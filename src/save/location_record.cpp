/*
 * Turns places into save records and back: one text for the place itself, and six more for the
 * player's camp. Writing and reading share field tables, so the order of a table's entries is the
 * order of values in the record. On saving, each place is numbered by its position in the world's
 * list, and that number ends its keys. On loading, ReadLocation builds and checks a place against
 * the map without changing the world, and PlaceLocation then puts it on its cell and in the list.
 * PlaceLocation relies on the checks ReadLocation has made, above all on the cell number.
 */
#include "save/location_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "model/gang_state.h"
#include "model/map_generator.h"
#include "save/item_record.h"
#include "save/record_fields.h"
#include "save/record_layout.h"
#include "save/world_record.h"

namespace record {

namespace {

// Counts the entries of PlaceLayout from typeOfLocation to locationArea4Explored: 4 leading
// fields, 6 stored resources and 4 explored areas. The tail starting at campName is not counted,
// so a new field belongs at the end of the table, where it neither shifts the older values nor
// changes this number.
inline constexpr int kLocationRequiredFields = 14;
// The list of buildings under way has always had one slot more than there are buildings.
inline constexpr std::size_t kIsBuildingEntries = kBuildingCount + 1;
// Three workshop slots (crafting, upgrade, medicine) of two values each: the item and its time
// left.
inline constexpr std::size_t kWorkshopValues = 6;

// Skips the place's own "location" key and leaves the six camp keys. Their order is relied on by
// SaveLocationsAndTempObjectsObjects, which pairs them with the texts by index.
constexpr std::span<const std::string_view> kCampKeys = std::span(kPlaceKeys).subspan(1);

// Takes any sized range whose elements cast to int, and writes the values as plain numbers parted
// by semicolons: 3, 0, 12 becomes "3;0;12".
template <class T>
std::string JoinInts(const T& values) {
  std::vector<std::string> pieces;
  pieces.reserve(std::size(values));
  for (const auto v : values) pieces.push_back(fmt::format("{}", static_cast<int>(v)));
  return Join(pieces, ';');
}

// An unreadable piece becomes 0 instead of being dropped, so the values after it keep their index
// and still belong to the right building.
std::vector<int> GetIntListFromString(std::string_view text) {
  std::vector<int> values;
  // Conditions, times and counters that the game counts on, kept far from the edge of an int.
  for (const std::string_view piece : Split(text, ';')) {
    values.push_back(std::clamp(ParseInt(piece).value_or(0), kSignedCount.lo, kSignedCount.hi));
  }
  return values;
}

std::vector<bool> GetBoolListFromString(std::string_view text) {
  std::vector<bool> values;
  for (const std::string_view piece : Split(text, ';')) values.push_back(ParseBool(piece));
  return values;
}

// Refuses a list longer than the limit before writing anything. A shorter list fills the front of
// the target and leaves the remaining entries at the values they had. The limit may exceed the
// target's size, as the one for isBuildingThisBuilding may; the second loop bound then drops the
// surplus instead of writing past the end.
template <class Array, class List>
bool CopyList(Array& target, const List& list, std::size_t limit) {
  if (list.size() > limit) return false;
  for (std::size_t i = 0; i < list.size() && i < target.size(); ++i) target[i] = list[i];
  return true;
}

// Gives an empty slot for 0 and for an id the catalogue lacks, and in both cases leaves
// timeToFinish alone. For a known item the full making time comes from the catalogue, since the
// record holds the item's id and the time left but not the full time.
std::optional<Item> WorkItem(int id, int& timeToFinish) {
  if (id == 0 || !IsInCatalogue(static_cast<ItemId>(id))) return std::nullopt;
  Item item(static_cast<ItemId>(id));
  timeToFinish = item.Entry().timeToMake;
  return item;
}

using WorkshopField = Field<Location>;

// A workshop slot as two fields: the item under way ("0" for none), then the time left, which an
// empty slot writes as "0" and reads as it stands.
WorkshopField WorkItemField(std::string_view name, std::optional<Item> Location::*slot,
                            int Location::*timeToMake) {
  return {name,
          [slot](const Location& p, const NoContext&) {
            return (p.*slot) ? fmt::format("{}", ToInt((p.*slot)->itemID)) : std::string("0");
          },
          [slot, timeToMake](Location& p, const FieldText<NoContext>& f) {
            // An unreadable id counts as 0, so the slot ends up empty and the record is still
            // accepted.
            p.*slot = WorkItem(ParseInt(f.text).value_or(0), p.*timeToMake);
            return true;
          }};
}

// The slot decides what is written: with no item in it, a leftover time of 5 is saved as "0".
// Reading does not look at the slot, and an unreadable time becomes 0.
WorkshopField TimeLeftField(std::string_view name, std::optional<Item> Location::*slot,
                            int Location::*timeLeft) {
  return {name,
          [slot, timeLeft](const Location& p, const NoContext&) {
            return fmt::format("{}", (p.*slot) ? p.*timeLeft : 0);
          },
          [timeLeft](Location& p, const FieldText<NoContext>& f) {
            auto value = ParseInt(f.text).value_or(0);
            // The value is fitted in place and the answer is not used, so a time out of range does
            // not make the record fail.
            FitInRange(value, kSignedCount);
            p.*timeLeft = value;
            return true;
          }};
}

// Built once, on the first call, and shared by reading and writing. Each item is followed by its
// own time left, and this order is the save format: swapping two entries would make existing saves
// read an id as a time.
const Layout<Location>& WorkshopLayout() {
  static const Layout<Location> layout(
      "the camp's workshop record", kWorkshopValues,
      {
          WorkItemField("currentItemBeingCrafted", &Location::currentItemBeingCrafted,
                        &Location::timesToFinishItemBeingCrafted),
          TimeLeftField("currentTimeToFinishCrafting", &Location::currentItemBeingCrafted,
                        &Location::currentTimeToFinishCrafting),
          WorkItemField("currentItemBeingUpgrade", &Location::currentItemBeingUpgrade,
                        &Location::timesToFinishItemBeingUpgrade),
          TimeLeftField("currentTimeToFinishUpgrade", &Location::currentItemBeingUpgrade,
                        &Location::currentTimeToFinishUpgrade),
          WorkItemField("currentMedBeingCrafted", &Location::currentMedBeingCrafted,
                        &Location::timesToFinishMedBeingCrafted),
          TimeLeftField("currentTimeToFinishMedCraft", &Location::currentMedBeingCrafted,
                        &Location::currentTimeToFinishMedCraft),
      });
  return layout;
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

// Fills the camp from whichever of its six texts are present; a missing one leaves that part of
// the place as constructed. A refusal can come after some lists have been copied, so the place
// must then be thrown away, as ReadLocation does with its local one.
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
    const auto values = Split(*t.workshop, ';');
    // The count is checked here for an exact match, so extra values are refused as well as missing
    // ones. Whatever reason the layout gives is replaced by one that names the workshop.
    if (values.size() != kWorkshopValues || !WorkshopLayout().Read(values, place, {}, reason)) {
      reason = "the camp's workshop record is malformed";
      return false;
    }
  }
  if (t.inventory) {
    for (const std::string_view entry : Split(*t.inventory, ';')) {
      // An entry that yields no item is skipped, so one bad entry costs that item and not the
      // whole save.
      if (auto item = ReadItemEntry(entry)) place.itemsInInventory.push_back(*item);
    }
  }
  return true;
}

using PlaceField = Field<Location, MapGenerator>;
using PlaceText = FieldText<MapGenerator>;

// The writer needs no map: a place holds its cell's number.
const MapGenerator kNoWorld{};

PlaceField Int(std::string_view name, int Location::*member, IntRange range) {
  return IntField<Location, MapGenerator>(name, member, range);
}
PlaceField Flag(std::string_view name, bool Location::*member) {
  return BoolField<Location, MapGenerator>(name, member);
}

// A number that is unreadable, or that FitInRange turns down, leaves the stock at its initial
// value; the record itself is still accepted.
PlaceField Stored(std::string_view name, Resource resource) {
  return {
      name,
      [resource](const Location& p, const MapGenerator&) { return fmt::format("{}", p.stored[resource]); },
      [resource](Location& p, const PlaceText& f) {
        auto value = ParseInt(f.text);
        if (value && FitInRange(*value, kCount)) p.stored[resource] = *value;
        return true;
      }};
}

// The share of an area explored, in percent.
PlaceField Explored(std::string_view name, std::size_t area) {
  return {name, [area](const Location& p, const MapGenerator&) { return Real(p.locationAreaExplored[area]); },
          [area](Location& p, const PlaceText& f) {
            // Percentages outside the range are pulled to its edge, 130 to 100 and -5 to 0, while
            // an unreadable one leaves the area's initial value.
            if (const auto value = ParseReal(f.text))
              p.locationAreaExplored[area] = std::clamp(*value, 0.0f, 100.0f);
            return true;
          }};
}

inline constexpr IntRange kKind{0, static_cast<int>(kLocationKindCount) - 1, true};
// Covers every int, so the range turns no level or owner away. NamesExist judges them later, once
// the kind is known too.
inline constexpr IntRange kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

const Layout<Location, MapGenerator>& PlaceLayout() {
  static const Layout<Location, MapGenerator> layout(
      "a place record", kLocationRequiredFields,
      {
          {"typeOfLocation",
           [](const Location& p, const MapGenerator&) {
             return fmt::format("{}", static_cast<int>(p.typeOfLocation));
           },
           [](Location& p, const PlaceText& f) {
             auto kind = ParseInt(f.text);
             // An unreadable kind keeps the one a new Location starts with; a readable number
             // outside the known kinds refuses the place, which protects the cast below.
             if (!kind) return true;
             if (!FitInRange(*kind, kKind)) {
               f.reason = "a place is of a kind that does not exist";
               return false;
             }
             p.typeOfLocation = static_cast<LocationKind>(*kind);
             return true;
           }},
          // Unreadable, the place stands on cell 0.
          {"locationPosition",
           [](const Location& p, const MapGenerator&) { return fmt::format("{}", p.locationPosition); },
           [](Location& p, const PlaceText& f) {
             // The context is the map being loaded onto, so the same number can pass on a large
             // map and fail on a small one. Both PointAt in ReadLocation and the cell lookup in
             // PlaceLocation depend on this check.
             p.locationPosition = ParseInt(f.text).value_or(0);
             if (p.locationPosition >= 0 && p.locationPosition < f.context.CellCount()) return true;
             f.reason = "a place stands outside the map";
             return false;
           }},
          Flag("isRadioOn", &Location::isRadioOn),
          Flag("isElectricFenceOn", &Location::isElectricFenceOn),
          Stored("currentWoodStored", Resource::Wood),
          Stored("currentConstructionMaterialsStored", Resource::ConstructionMaterials),
          Stored("currentToolsStored", Resource::Tools),
          Stored("currentMechanicPiecesStored", Resource::MechanicPieces),
          Stored("currentCircuitsStored", Resource::Circuits),
          Stored("currentAdvancedToolsStored", Resource::AdvancedTools),
          Explored("locationArea1Explored", 0),
          Explored("locationArea2Explored", 1),
          Explored("locationArea3Explored", 2),
          Explored("locationArea4Explored", 3),
          // The tail came later; an older record ends before it.
          TextField<Location, MapGenerator>("campName", &Location::campName),
          // A town's or a factory's name by its level, checked with the kind below.
          Int("encampmentLevel", &Location::encampmentLevel, kAnyNumber),
          Int("pillageCounter", &Location::pillageCounter, kSignedCount),
          Flag("hasAdvancedRadioTower", &Location::hasAdvancedRadioTower),
          RealField<Location, MapGenerator>("locationActionPercentage", &Location::locationActionPercentage,
                                            0.0f, 100.0f),
          Int("groupNameAndFlagAssociatedWithEncampment", &Location::groupNameAndFlagAssociatedWithEncampment,
              kAnyNumber),
          Flag("hasConcreteWall", &Location::hasConcreteWall),
          Flag("hasConcreteHouses", &Location::hasConcreteHouses),
          Int("spikedWallKills", &Location::spikedWallKills, kTally),
          Int("electricFenceKills", &Location::electricFenceKills, kTally),
          Int("trapsKills", &Location::trapsKills, kTally),
          Flag("hasAdvancedWaterTower", &Location::hasAdvancedWaterTower),
      });
  return layout;
}

}  // namespace

std::string GetObjectInSaveFormat(const Location& p) { return PlaceLayout().Write(p, kNoWorld); }

std::string GetLocationHasThisBuildingSaveInfo(const Location& place) {
  std::vector<std::string> pieces;
  for (const bool built : place.hasThisBuilding) pieces.emplace_back(Bool(built));
  return Join(pieces, ';');
}

std::string GetLocationBuildingCurrentConditionSaveInfo(const Location& place) {
  return JoinInts(place.buildingCurrentCondition);
}

std::string GetLocationIsBuildingThisBuildingSaveInfo(const Location& place) {
  // Works on a copy, which is brought to one entry more than there are buildings by adding zeros;
  // the place is not changed. CopyList accepts that length on loading because its limit for this
  // list is kIsBuildingEntries.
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

std::string GetLocationWorkshopInfo(const Location& p) { return WorkshopLayout().Write(p); }

LocationTexts LocationTextsOf(const Location& place) {
  LocationTexts texts;
  texts.record = GetObjectInSaveFormat(place);
  // For any other kind the six camp texts stay empty optionals, which is different from a camp
  // whose inventory text is an empty string.
  if (place.typeOfLocation != LocationKind::PlayerCamp) return texts;
  texts.hasThisBuilding = GetLocationHasThisBuildingSaveInfo(place);
  texts.buildingCurrentCondition = GetLocationBuildingCurrentConditionSaveInfo(place);
  texts.isBuildingThisBuilding = GetLocationIsBuildingThisBuildingSaveInfo(place);
  texts.currentTimesBuildings = GetLocationCurrentTimesBuildingsSaveInfo(place);
  texts.inventory = GetLocationInventorySaveInfo(place);
  texts.workshop = GetLocationWorkshopInfo(place);
  return texts;
}

void SaveLocationsAndTempObjectsObjects(const MapGenerator& world, engine::StoreBatch& batch,
                                        int previousLocationCount) {
  int k = 0;
  for (const Location& place : world.listOfLocations) {
    const LocationTexts texts = LocationTextsOf(place);
    batch.SaveString(fmt::format("location{}", k), texts.record);
    if (place.typeOfLocation == LocationKind::PlayerCamp) {
      // Must stand in the order of kCampKeys, not in that of the members of LocationTexts, where
      // the workshop comes before the inventory. Swapping two entries here would store a text
      // under another record's key.
      const std::optional<std::string>* records[] = {
          &texts.hasThisBuilding,
          &texts.buildingCurrentCondition,
          &texts.isBuildingThisBuilding,
          &texts.currentTimesBuildings,
          &texts.inventory,
          &texts.workshop,
      };
      for (std::size_t r = 0; r < std::size(kCampKeys); ++r) {
        batch.SaveString(fmt::format("{}{}", kCampKeys[r], k), records[r]->value_or(""));
      }
    } else {
      // Numbers follow list positions, so they shift when a place leaves the list. If the camp was
      // number 4 and a town now holds that number, the old "locationInventory4" and its fellows
      // have to go.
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

// Builds the place in a local object, so a refusal at any step gives back nothing and leaves the
// half-read place behind. The steps depend on each other: the layout checks the cell number before
// PointAt uses it, and the kind must be read before names and camp records can be judged.
std::optional<Location> ReadLocation(const MapGenerator& world, const LocationTexts& t, std::string& reason) {
  Location p;
  if (!PlaceLayout().Read(t.record, p, world, reason)) return std::nullopt;
  p.myHexPoint = world.grid.PointAt(p.locationPosition);
  if (!NamesExist(p)) {
    reason = "a place has a name or an owner that does not exist";
    return std::nullopt;
  }
  if (p.typeOfLocation == LocationKind::PlayerCamp && !ReadCampRecords(p, t, reason)) return std::nullopt;
  return p;
}

// Expects a place that ReadLocation has accepted, because the cell is looked up without a further
// check. The place is taken by value so it can be adjusted and then moved into the list; that move
// comes last, after everything that still reads from it.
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
      // The reset has to come first, or it could undo the marks set below. The two kinds of camp
      // skip it and keep what the cell already holds, adding the location mark alone.
      cell.ResetCellValues();
      cell.isLocation = true;
      cell.isRoad = true;
      cell.roadPiece = kLocationPadRoadPiece;
      break;
  }
  world.listOfLocations.Add(std::move(place));
}

}  // namespace record
