/*
 * Writes map cells, temporary places and cars as save records and reads them back, and puts the
 * game's loose values into a store batch under their own keys. Each kind of record has a layout
 * whose list of fields serves both directions, in file order. A place or a car is built from
 * defaults, filled by its layout and completed with what the record does not hold, while a cell is
 * filled in place. The Save functions only add to the batch they are given; committing it is left
 * to the caller.
 */
#include "save/world_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/hex/random.h"
#include "engine/store/store.h"
#include "model/game_manager.h"
#include "save/pending_event_record.h"
#include "save/record_fields.h"
#include "save/record_layout.h"

namespace record {

namespace {

// These numbers stand in the saved cells, so they must keep their meaning; None is written as -1.
enum class Terrain { None = -1, Forest = 0, Water = 1, Mountain = 2, HighGround = 3, CutForest = 4 };

// Folds five flags into one code, so the order of the tests decides for a cell with several set. A
// cut forest comes first: a cell with both wasForest and isForest is saved as 4. One that is both
// high ground and mountain is saved as 3 and comes back as high ground only.
Terrain TerrainOf(const WalkableNodeCell& cell) {
  if (cell.wasForest) return Terrain::CutForest;
  if (cell.isHighGround) return Terrain::HighGround;
  if (cell.isMountain) return Terrain::Mountain;
  if (cell.isWater) return Terrain::Water;
  if (cell.isForest) return Terrain::Forest;
  return Terrain::None;
}

void SetTerrain(WalkableNodeCell& cell, std::string_view field) {
  // Cleared first because a code sets at most one flag, and -1 or an unknown one such as 9 sets
  // none; the terrain the cell had before would otherwise remain.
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

// The key of one cell's record, "tile12" for index 12. Saving and loading must build it alike, or
// the cell is not found.
std::string TileKey(int index) { return fmt::format("tile{}", index); }

namespace {

using CellField = Field<WalkableNodeCell>;

CellField CellFlag(std::string_view name, bool WalkableNodeCell::*member) {
  return BoolField<WalkableNodeCell>(name, member);
}

// The first seven fields are required, and the last three keep the cell's own values when the
// record ends before them. New fields go at the end, since existing records are read by position.
const Layout<WalkableNodeCell>& TileLayout() {
  static const Layout<WalkableNodeCell> layout(
      "a map cell", 7,
      {
          CellFlag("isWalkable", &WalkableNodeCell::isWalkable),
          CellFlag("isRoad", &WalkableNodeCell::isRoad),
          CellFlag("isRoadEnd", &WalkableNodeCell::isRoadEnd),
          CellFlag("isLocation", &WalkableNodeCell::isLocation),
          CellFlag("isTempLocation", &WalkableNodeCell::isTempLocation),
          CellFlag("isUncovered", &WalkableNodeCell::isUncovered),
          {"terrain",
           [](const WalkableNodeCell& c, const NoContext&) {
             return fmt::format("{}", static_cast<int>(TerrainOf(c)));
           },
           [](WalkableNodeCell& c, const FieldText<NoContext>& f) {
             SetTerrain(c, f.text);
             return true;
           }},
          // The tail came later; an older record ends before it.
          IntField<WalkableNodeCell>("usefullValue", &WalkableNodeCell::usefulValue, kSignedCount),
          CellFlag("hasProxMine", &WalkableNodeCell::hasProxMine),
          CellFlag("hasSupplyCrate", &WalkableNodeCell::hasSupplyCrate),
      });
  return layout;
}

// TinyTown is the upper end, so a kind added after it is refused until this range is extended. The
// final true is what makes a number outside it refuse the place.
inline constexpr IntRange kSiteKind{0, static_cast<int>(TempLocationKind::TinyTown), true};

const Layout<TempLocation>& SiteLayout() {
  static const Layout<TempLocation> layout(
      "a temporary place", 3,
      {
          {"typeOfTempLocation",
           [](const TempLocation& p, const NoContext&) {
             return fmt::format("{}", static_cast<int>(p.typeOfTempLocation));
           },
           [](TempLocation& p, const FieldText<NoContext>& f) {
             // Text that is no number counts as kind 0 and loads, while a number outside the known
             // kinds, such as -1, refuses the place: cast to the enum, it would name no kind.
             int kind = IntOr(f.text, 0);
             if (!FitInRange(kind, kSiteKind)) {
               f.reason = "a temporary place is of no known kind";
               return false;
             }
             p.typeOfTempLocation = static_cast<TempLocationKind>(kind);
             return true;
           }},
          // Checked against the map by the loader.
          {"locationPosition",
           [](const TempLocation& p, const NoContext&) { return fmt::format("{}", p.locationPosition); },
           [](TempLocation& p, const FieldText<NoContext>& f) {
             p.locationPosition = IntOr(f.text, 0);
             return true;
           }},
          {"readyToBeLooted",
           [](const TempLocation& p, const NoContext&) { return fmt::format("{}", p.readyToBeLooted); },
           [](TempLocation& p, const FieldText<NoContext>& f) {
             // Brought into range by hand, since unreadable text must become 0 here and not keep
             // the place's earlier value.
             p.readyToBeLooted = std::clamp(IntOr(f.text, 0), kSignedCount.lo, kSignedCount.hi);
             return true;
           }},
          // The tail came later; an older record ends before it.
          {"questNumber",
           [](const TempLocation& p, const NoContext&) { return fmt::format("{}", p.questNumber); },
           [](TempLocation& p, const FieldText<NoContext>& f) {
             p.questNumber = std::clamp(IntOr(f.text, 0), kSignedCount.lo, kSignedCount.hi);
             return true;
           }},
          BoolField<TempLocation>("hasAutoFarm", &TempLocation::hasAutoFarm),
      });
  return layout;
}

using CarField = Field<CarScript>;

CarField CarInt(std::string_view name, int CarScript::*member) {
  return IntField<CarScript>(name, member, kSignedCount);
}

// An unreadable field leaves the value a record without it has always loaded with.
const Layout<CarScript>& CarLayout() {
  // All seven fields are required: this layout has no optional tail, so a shorter record gives no
  // car.
  static const Layout<CarScript> layout(
      "a car", 7,
      {
          CarInt("carID", &CarScript::carID),
          CarInt("condition", &CarScript::condition),
          CarInt("fuelRemaining", &CarScript::fuelRemaining),
          // Checked against the map by the loader.
          IntField<CarScript>("locationPosition", &CarScript::locationPosition,
                              {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}),
          CarInt("readyToBeLooted", &CarScript::readyToBeLooted),
          BoolField<CarScript>("hasArmoredPlates", &CarScript::hasArmoredPlates),
          BoolField<CarScript>("hasBumperSpikes", &CarScript::hasBumperSpikes),
      });
  return layout;
}

}  // namespace

std::size_t TileRevealedField() { return TileLayout().IndexOf("isUncovered"); }

std::string GetObjectInSaveFormat(const WalkableNodeCell& c) { return TileLayout().Write(c); }

// Fills the caller's cell directly. The reason for a refusal is dropped, and the caller learns
// only that the record was refused.
bool SetTileFromTheString(WalkableNodeCell& cell, std::string_view text) {
  std::string reason;
  return TileLayout().Read(text, cell, {}, reason);
}

std::string GetObjectInSaveFormat(const TempLocation& p) { return SiteLayout().Write(p); }

std::optional<TempLocation> ReadTempLocation(std::string_view text) {
  TempLocation place;
  // Set before reading because the quest number belongs to the optional tail: a record of three
  // fields keeps this 0 and so shows no quest icon.
  place.questNumber = 0;
  std::string reason;
  if (!SiteLayout().Read(text, place, {}, reason)) return std::nullopt;
  // Not stored in the record but derived from the quest number, so it has to follow the read.
  place.showsQuestIcon = place.questNumber != 0;
  return place;
}

std::string GetCarInSaveFormat(const CarScript& car) { return CarLayout().Write(car); }

std::optional<CarScript> ReadCar(std::string_view text, engine::Random& random) {
  CarScript car;
  // Set before reading, so a condition that cannot be read stays 1 and an unreadable
  // readyToBeLooted stays 0.
  car.condition = 1;
  car.readyToBeLooted = 0;
  std::string reason;
  if (!CarLayout().Read(text, car, {}, reason)) return std::nullopt;
  // Comes after the read because it needs the carID from the record.
  car.SetCarNumber(car.carID, false, random);
  return car;
}

void SaveGameInfo(const GameManager& game, engine::StoreBatch& batch) {
  batch.SaveInt("turnCounter", game.world.turnCounter);
  batch.SaveFloat("cameraPositionX", game.ui.cameraTarget.x);
  batch.SaveFloat("cameraPositionY", game.ui.cameraTarget.y);
  const std::string pending = PendingEventInSaveFormat(game.world);
  if (pending.empty()) {
    // With no event pending the key is removed; left in place, the event of an earlier save would
    // be found again on loading.
    batch.DeleteTag(kPendingEventKey);
  } else {
    batch.SaveString(kPendingEventKey, pending);
  }
}

void SaveQuests(const GameManager& game, engine::StoreBatch& batch) {
  for (std::size_t i = 0; i < kQuestSlotCount; ++i) {
    // One key for each slot, from "quest0" on, so a quest's place in the list is part of the save.
    batch.SaveInt(fmt::format("quest{}", i), game.quests.questList[i]);
  }
  batch.SaveInt("currentSuppliesActive", game.world.currentSuppliesActive);
}

void SaveRainState(const Weather& weather, engine::StoreBatch& batch) {
  // Saved as the enum's number, so the rain levels must keep their values for existing saves.
  batch.SaveInt("currentRainLevel", static_cast<int>(weather.currentRainLevel));
  batch.SaveInt("rainTurnsLeft", weather.rainTurnsLeft);
  batch.SaveBool("willRain", weather.willRain);
  batch.SaveInt("turnsUntilRain", weather.turnsUntilRain);
}

void SaveTile(const MapGenerator& world, int index, engine::StoreBatch& batch) {
  // The index must be that of an existing cell; it is not checked here, and the same number names
  // the key.
  batch.SaveString(TileKey(index), GetObjectInSaveFormat(world.cells[static_cast<std::size_t>(index)]));
}

}  // namespace record
