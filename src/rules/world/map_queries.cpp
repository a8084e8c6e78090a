/*
 * Answers questions about who and what is on the map by scanning the world's lists from the start,
 * with no index or cache to keep up to date. Group questions pass a test to one of three small
 * templates, and questions about the kind of place under a point go through one helper that also
 * checks the cell's flag. Where several entries match, a query that returns one gives the first in
 * list order. Returned pointers lead into the world's own lists, so a change made through them
 * changes the world, and they must not be kept across changes to those lists.
 */
#include "rules/world/map_queries.h"

#include <algorithm>

#include "engine/hex/random.h"
#include "model/game_manager.h"
#include "rules/survivors/group.h"

using engine::HexPoint;

namespace {

constexpr int kEncampmentSearchSteps = 2;

bool StandsOn(const CharacterGroup& g, HexPoint p) { return g.currentPositionCell == p; }

// The active flag matters because the pool can also hold groups that are out of play, and these
// still have a position.
bool IsActiveZombie(const CharacterGroup& g) {
  return g.supportFaction == Faction::Zombie && !g.isControllable && g.isCharacterGroupActive;
}

bool IsActiveGang(const CharacterGroup& g) {
  return g.supportFaction == Faction::NpcSurvivor && !g.isControllable && g.isCharacterGroupActive;
}

bool IsSurvivorOrGang(const CharacterGroup& g) {
  return g.supportFaction == Faction::Survivor || g.supportFaction == Faction::NpcSurvivor;
}

// Says nothing about the active flag; callers that want only groups in play add that test
// themselves.
bool IsPlayersOwn(const CharacterGroup& g) {
  return g.supportFaction == Faction::Survivor && g.isControllable;
}

// The return type follows the pool: a const world gives a const pointer and a mutable one a plain
// pointer, so one template serves both. The loop takes references, as the address of a copy would
// be useless to the caller. No match gives null.
template <class Pool, class Test>
auto FirstGroup(Pool& pool, Test test) -> decltype(&pool[0]) {
  for (auto& g : pool) {
    if (test(g)) return &g;
  }
  return nullptr;
}

template <class Test>
bool AnyGroup(const MapGenerator& world, Test test) {
  return FirstGroup(world.listOfCharacterGroups, test) != nullptr;
}

// Keeps pool order and returns pointers to the groups themselves. The list is empty, never null,
// when nothing matches.
template <class Test>
std::vector<CharacterGroup*> GroupsWhere(MapGenerator& world, Test test) {
  std::vector<CharacterGroup*> found;
  for (CharacterGroup& g : world.listOfCharacterGroups) {
    if (test(g)) found.push_back(&g);
  }
  return found;
}

// The kind of the place on a cell that is marked as a place; none for any other cell.
std::optional<LocationKind> KindOfPlaceOn(const MapGenerator& world, HexPoint p) {
  const WalkableNodeCell* cell = world.Cell(p);
  // The cell's flag is checked before the list. A place still listed on a cell that is not marked
  // as a place does not count here, although GetLocationWithThePoint would return it.
  if (!cell || !cell->isLocation) return std::nullopt;
  const Location* location = GetLocationWithThePoint(world, p);
  if (!location) return std::nullopt;
  return location->typeOfLocation;
}

bool PlaceUnderGroupIs(const MapGenerator& world, const CharacterGroup& group, LocationKind kind) {
  // An empty optional never equals a kind, so a group on open ground or off the map gets false
  // without a separate check.
  return KindOfPlaceOn(world, group.currentPositionCell) == kind;
}

const WalkableNodeCell* CellOf(const MapGenerator& world, const CharacterGroup& group) {
  return world.Cell(group.currentPositionCell);
}

// The result is a work strength, not a head count: three members on the job, one of them with
// Craftsmanship, give 1 + 1 + 2 = 4. Members of all groups on the cell are added up, with no test
// of faction or active flag.
int CountWorkers(const MapGenerator& world, HexPoint p, Job job) {
  int total = 0;
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    if (!StandsOn(g, p)) continue;
    for (const CharacterStats& member : g.listOfCharacters) {
      if (member.currentJob != job) continue;
      total += member.HasPerk(Perk::Craftsmanship) ? 2 : 1;
    }
  }
  return total;
}

const CharacterGroup* SelectedGroup(const GameManager& game) {
  return game.world.Group(game.ui.selectedGroup);
}

}  // namespace

bool HasAnyCharacterGroup(const MapGenerator& world, HexPoint p) {
  return AnyGroup(world, [p](const CharacterGroup& g) { return g.isCharacterGroupActive && StandsOn(g, p); });
}

// Faction is not tested. If a player group and a horde share the cell, the one earlier in the pool
// is returned, so use GetZombieCharacter or GetNPCSurvivorGroup when the kind matters.
CharacterGroup* ReturnCharacterGroupIn(MapGenerator& world, HexPoint p) {
  return FirstGroup(world.listOfCharacterGroups,
                    [p](const CharacterGroup& g) { return g.isCharacterGroupActive && StandsOn(g, p); });
}

// Control is not tested, so a group of the Survivor faction that the player does not control
// counts too.
bool HasPlayerSurvivorGroup(const MapGenerator& world, HexPoint p) {
  return AnyGroup(world, [p](const CharacterGroup& g) {
    return g.supportFaction == Faction::Survivor && g.isCharacterGroupActive && StandsOn(g, p);
  });
}

// The out parameter is overwritten in each call, with null when nobody is found, so an earlier
// value does not survive a failed search.
bool HasSurvivorInThisPoint(MapGenerator& world, HexPoint p, CharacterGroup*& survivorInThePoint) {
  survivorInThePoint = FirstGroup(world.listOfCharacterGroups, [p](const CharacterGroup& g) {
    return IsSurvivorOrGang(g) && g.isCharacterGroupActive && StandsOn(g, p);
  });
  return survivorInThePoint != nullptr;
}

// Narrows the search above by control, not by faction: a gang's group would match too if it were
// controllable.
bool HasSurvivorPlayerInThisPoint(MapGenerator& world, HexPoint p, CharacterGroup*& survivorInThePoint) {
  survivorInThePoint = FirstGroup(world.listOfCharacterGroups, [p](const CharacterGroup& g) {
    return IsSurvivorOrGang(g) && g.isControllable && g.isCharacterGroupActive && StandsOn(g, p);
  });
  return survivorInThePoint != nullptr;
}

bool HasZombieCharacter(const MapGenerator& world, HexPoint p) {
  return AnyGroup(world, [p](const CharacterGroup& g) { return IsActiveZombie(g) && StandsOn(g, p); });
}

// Finds the horde even when another group on the same cell comes earlier in the pool. The sight
// refresh relies on this for a horde that shares the cell of a player group.
CharacterGroup* GetZombieCharacter(MapGenerator& world, HexPoint p) {
  return FirstGroup(world.listOfCharacterGroups,
                    [p](const CharacterGroup& g) { return IsActiveZombie(g) && StandsOn(g, p); });
}

bool HasZombieBruteCharacter(const MapGenerator& world, HexPoint p) {
  return AnyGroup(world, [p](const CharacterGroup& g) {
    return IsActiveZombie(g) && StandsOn(g, p) && g.Type() == GroupType::Brute;
  });
}

bool HasZombieScreamerCharacter(const MapGenerator& world, HexPoint p) {
  return AnyGroup(world, [p](const CharacterGroup& g) {
    return IsActiveZombie(g) && StandsOn(g, p) && g.Type() == GroupType::Screamer;
  });
}

bool HasNPCSurvivorGroup(const MapGenerator& world, HexPoint p) {
  return AnyGroup(world, [p](const CharacterGroup& g) { return IsActiveGang(g) && StandsOn(g, p); });
}

CharacterGroup* GetNPCSurvivorGroup(MapGenerator& world, HexPoint p) {
  return FirstGroup(world.listOfCharacterGroups,
                    [p](const CharacterGroup& g) { return IsActiveGang(g) && StandsOn(g, p); });
}

// Goes by the list alone and ignores the cell's isLocation flag. The const version below repeats
// the same search, so a change to the matching belongs in both.
Location* GetLocationWithThePoint(MapGenerator& world, HexPoint p) {
  for (Location& location : world.listOfLocations) {
    if (location.myHexPoint == p) return &location;
  }
  return nullptr;
}

const Location* GetLocationWithThePoint(const MapGenerator& world, HexPoint p) {
  for (const Location& location : world.listOfLocations) {
    if (location.myHexPoint == p) return &location;
  }
  return nullptr;
}

// When several such places share a cell only the first is returned; HasAnyTempLocationButTinyTown
// looks through all of them.
TempLocation* GetTempLocationWithThePoint(MapGenerator& world, HexPoint p) {
  for (TempLocation& place : world.listOfTempLocations) {
    if (place.myHexPoint == p) return &place;
  }
  return nullptr;
}

CarScript* GetCarPlaceWithThePoint(MapGenerator& world, HexPoint p) {
  const int index = GetIndexOfCarAt(world, p);
  return index < 0 ? nullptr : &world.listOfUsableCars[static_cast<std::size_t>(index)];
}

// The index is a position in the car list, or -1 when no car is there. Test for -1 before using
// it, as GetCarPlaceWithThePoint does, and look it up again after the list has changed.
int GetIndexOfCarAt(const MapGenerator& world, HexPoint p) {
  const auto& cars = world.listOfUsableCars;
  const auto it =
      std::find_if(cars.begin(), cars.end(), [p](const CarScript& car) { return car.myHexPoint == p; });
  return it == cars.end() ? -1 : static_cast<int>(it - cars.begin());
}

bool HasMoreThanOneCarPlace(const MapGenerator& world, HexPoint p) {
  const auto& cars = world.listOfUsableCars;
  return std::count_if(cars.begin(), cars.end(), [p](const CarScript& car) { return car.myHexPoint == p; }) >=
         2;
}

bool HasAnyTempLocationButTinyTown(const MapGenerator& world, HexPoint p) {
  for (const TempLocation& place : world.listOfTempLocations) {
    // Tiny towns and farms are passed over without ending the search, so a shack listed after a
    // tiny town on the same cell is still found.
    if (place.myHexPoint != p) continue;
    if (place.typeOfTempLocation != TempLocationKind::TinyTown && !place.IsFarm()) {
      return true;
    }
  }
  return false;
}

std::vector<TempLocation*> GetListOfTempLocationsCabins(MapGenerator& world) {
  std::vector<TempLocation*> shacks;
  for (TempLocation& place : world.listOfTempLocations) {
    if (place.typeOfTempLocation == TempLocationKind::Shack) shacks.push_back(&place);
  }
  return shacks;
}

TempLocation* GetTempLocationAvailableForQuest(MapGenerator& world, engine::Random& random) {
  std::vector<TempLocation*> shacks = GetListOfTempLocationsCabins(world);
  // Only the list of pointers is shuffled; the world's own order stays. Taking the first free
  // shack after the shuffle makes the pick random among the free ones. The shuffle comes before
  // the search, so it is done even when no shack turns out to be free.
  random.Shuffle(shacks);
  for (TempLocation* shack : shacks) {
    // A quest number of 0 marks a shack that no quest has taken. If all are taken, or there are no
    // shacks, the result is null.
    if (shack->questNumber == 0) return shack;
  }
  return nullptr;
}

bool IsCurrentPositionPlayerEncampment(const MapGenerator& world, HexPoint p) {
  return KindOfPlaceOn(world, p) == LocationKind::PlayerCamp;
}

bool IsPointPlayerEncampment(const MapGenerator& world, HexPoint p) {
  return IsCurrentPositionPlayerEncampment(world, p);
}

bool IsPointNPCEncampment(const MapGenerator& world, HexPoint p) {
  return KindOfPlaceOn(world, p) == LocationKind::GangCamp;
}

bool IsInLocationPlayerEncampment(const MapGenerator& world, const CharacterGroup& group) {
  return PlaceUnderGroupIs(world, group, LocationKind::PlayerCamp);
}

bool IsCharacterInLocationButNotAnyEncampment(const MapGenerator& world, const CharacterGroup& group) {
  const auto kind = KindOfPlaceOn(world, group.currentPositionCell);
  // The optional is tested first, so open ground gives false. A city or an airport gives true, the
  // two kinds of camp false.
  return kind && *kind != LocationKind::PlayerCamp && *kind != LocationKind::GangCamp;
}

bool IsCharacterInNPCEncampment(const MapGenerator& world, const CharacterGroup& group) {
  return PlaceUnderGroupIs(world, group, LocationKind::GangCamp);
}

bool IsInLocationAirport(const MapGenerator& world, const CharacterGroup& group) {
  return PlaceUnderGroupIs(world, group, LocationKind::Airport);
}

bool IsInLocationCity(const MapGenerator& world, const CharacterGroup& group) {
  return PlaceUnderGroupIs(world, group, LocationKind::City);
}

// Reads the list only, while IsCurrentPositionPlayerEncampment also needs the cell to be marked as
// a place.
bool HasPlayerEncampment(const MapGenerator& world) {
  return std::any_of(world.listOfLocations.begin(), world.listOfLocations.end(),
                     [](const Location& l) { return l.typeOfLocation == LocationKind::PlayerCamp; });
}

Location* GetPlayerEncampment(MapGenerator& world) {
  for (Location& location : world.listOfLocations) {
    if (location.typeOfLocation == LocationKind::PlayerCamp) return &location;
  }
  return nullptr;
}

int GetNumberOfNPCCamps(const MapGenerator& world) {
  return static_cast<int>(
      std::count_if(world.listOfLocations.begin(), world.listOfLocations.end(),
                    [](const Location& l) { return l.typeOfLocation == LocationKind::GangCamp; }));
}

// A point comes back in any case: the airport, else the cell of the selected group, else the
// middle of the map. The caller cannot tell from the point which of them it got.
HexPoint GetAirportPoint(const GameManager& game) {
  for (const Location& location : game.world.listOfLocations) {
    if (location.typeOfLocation == LocationKind::Airport) return location.myHexPoint;
  }
  const CharacterGroup* selected = SelectedGroup(game);
  return selected ? selected->currentPositionCell : game.world.grid.Middle();
}

bool EncampmentHasAnyWall(const Location& location) {
  return location.GetHasThisBuilding(Building::Wall) || location.GetHasThisBuilding(Building::SpikedWall) ||
         location.GetHasThisBuilding(Building::WireFence);
}

// A position without a cell gives false, here and in the ground and forest checks that follow, so
// callers need no check of their own.
bool IsCurrentPositionNormalGround(const MapGenerator& world, const CharacterGroup& group) {
  const WalkableNodeCell* c = CellOf(world, group);
  return c && c->IsNormalGround();
}

bool IsCurrentPositionNormalGroundButCanBeLocationOrTempLocation(const MapGenerator& world,
                                                                 const CharacterGroup& group) {
  const WalkableNodeCell* c = CellOf(world, group);
  return c && c->IsNormalGroundButCanBeLocationOrTempLocation();
}

bool IsCurrentPositionNormalGroundCanBeForest(const MapGenerator& world, const CharacterGroup& group) {
  const WalkableNodeCell* c = CellOf(world, group);
  return c && c->IsNormalGroundCanBeForest();
}

bool IsCurrentPositionForest(const MapGenerator& world, const CharacterGroup& group) {
  return IsCurrentPositionForest(world, group.currentPositionCell);
}

bool IsCurrentPositionForest(const MapGenerator& world, HexPoint p) {
  const WalkableNodeCell* c = world.Cell(p);
  return c && c->isForest;
}

bool IsRoadPoint(const MapGenerator& world, HexPoint p) {
  const WalkableNodeCell* c = world.Cell(p);
  return c && c->isRoad;
}

bool PointNotInEndingBorderPoint(const MapGenerator& world, HexPoint p) {
  // The border list holds cell numbers, not points, so the point is converted before the search.
  const int index = world.grid.IndexOf(p);
  const auto& border = world.allEndPointsLocationNumbers;
  return std::find(border.begin(), border.end(), index) == border.end();
}

bool PointIsNeighbour(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  for (const HexPoint n : world.grid.Neighbours(group.currentPositionCell)) {
    if (n == p) return true;
  }
  return false;
}

// The point must both touch the group's cell and hold an active horde; a horde two steps away
// gives false.
bool HasZombieCharacterNextTo(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  return PointIsNeighbour(world, group, p) && HasZombieCharacter(world, p);
}

bool HasNPCSurvivorGroupNextTo(const MapGenerator& world, const CharacterGroup& group, HexPoint p) {
  return PointIsNeighbour(world, group, p) && HasNPCSurvivorGroup(world, p);
}

bool HasAnyZombieCharacterNextTo(const MapGenerator& world, const CharacterGroup& group) {
  return HasAnyZombieCharacterNextTo(world, group.currentPositionCell);
}

bool HasAnyZombieCharacterNextTo(const MapGenerator& world, HexPoint p) {
  for (const HexPoint n : world.grid.Neighbours(p)) {
    if (HasZombieCharacter(world, n)) return true;
  }
  return false;
}

bool PositionIsNearAPlayerEncampment(const MapGenerator& world, const CharacterGroup& group) {
  for (const HexPoint n : world.grid.Neighbours(group.currentPositionCell)) {
    if (IsPointPlayerEncampment(world, n)) return true;
  }
  return false;
}

// One neighbour without a horde is enough for false, and a gang standing there does not close the
// ring. Only the cells that the grid returns as neighbours are looked at.
bool IsSurvivorGroupSurroundedWithZombies(const MapGenerator& world, const CharacterGroup& group) {
  for (const HexPoint n : world.grid.Neighbours(group.currentPositionCell)) {
    if (!HasZombieCharacter(world, n)) return false;
  }
  return true;
}

// Each cell passes the filter and each step costs 1, so terrain neither blocks nor shortens the
// range. Callers that need real sight cast a ray for each cell afterwards, as the sight refresh
// does.
std::vector<HexPoint> CellsWithinSteps(const MapGenerator& world, HexPoint p, int steps) {
  return world.grid.PointsInRange(
      p, [](HexPoint) { return true; }, [](HexPoint, HexPoint) { return 1.0f; }, static_cast<float>(steps));
}

// Goes by distance alone: no ray is cast, so a horde behind an obstacle counts as well.
bool HasAnyZombieOrNPCSurvivorGroupOnSight(const MapGenerator& world, int range,
                                           const CharacterGroup& group) {
  for (const HexPoint c : CellsWithinSteps(world, group.currentPositionCell, range)) {
    if (HasZombieCharacter(world, c) || HasNPCSurvivorGroup(world, c)) return true;
  }
  return false;
}

Location* GetEncampmentNear(MapGenerator& world, HexPoint p) {
  for (const HexPoint c : CellsWithinSteps(world, p, kEncampmentSearchSteps)) {
    // The check guarantees that a place is listed on this cell, so the lookup that follows finds
    // one. With two camps in range, the first in the order of the range search wins.
    if (IsCurrentPositionPlayerEncampment(world, c)) return GetLocationWithThePoint(world, c);
  }
  return nullptr;
}

// Goes from the farm to a camp within two steps and then to the group there. No camp, or no
// Survivor group in it, gives 0. The number depends on the camp's group and not on the farm, so
// two farms near the same camp both get the full count.
int GetNumberOfFarmsWorkingHere(MapGenerator& world, const TempLocation& farm) {
  const Location* camp = GetEncampmentNear(world, farm.myHexPoint);
  if (!camp || !HasPlayerSurvivorGroup(world, camp->myHexPoint)) return 0;
  // Takes the first active group on the cell, so with two groups in the camp only the farmers of
  // one are counted.
  const CharacterGroup* group = ReturnCharacterGroupIn(world, camp->myHexPoint);
  if (!group) return 0;
  return GetNumberOfFarmers(*group);
}

// Includes inactive groups. GetListOfPlayerGroups keeps only the active ones, and
// ReturnListOfPlayerCharacterGroups goes by living members instead of the flag.
std::vector<CharacterGroup*> GetPlayerCharacterGroups(MapGenerator& world) {
  return GroupsWhere(world, IsPlayersOwn);
}

CharacterGroup* SelectedPlayerGroup(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  // The selection can still name a group that has gone out of play or is not the player's; both
  // cases give null, as if nothing were selected.
  return group && group->isCharacterGroupActive && group->IsPlayerGroup() ? group : nullptr;
}

std::vector<CharacterGroup*> GetListOfPlayerGroups(MapGenerator& world) {
  return GroupsWhere(world,
                     [](const CharacterGroup& g) { return IsPlayersOwn(g) && g.isCharacterGroupActive; });
}

std::vector<CharacterGroup*> ReturnListOfPlayerCharacterGroups(MapGenerator& world) {
  return GroupsWhere(
      world, [](const CharacterGroup& g) { return IsPlayersOwn(g) && g.GetNumberOfAliveCharacters() > 0; });
}

CharacterGroup* ReturnFirstCharacterGroup(MapGenerator& world) {
  return FirstGroup(world.listOfCharacterGroups,
                    [](const CharacterGroup& g) { return IsPlayersOwn(g) && g.isCharacterGroupActive; });
}

HexPoint GetAnyPlayerCharPoint(const MapGenerator& world) {
  const CharacterGroup* group = FirstGroup(world.listOfCharacterGroups, [](const CharacterGroup& g) {
    return g.supportFaction == Faction::Survivor && g.isCharacterGroupActive;
  });
  // With no active Survivor group the first cell of the grid is returned, so the result alone does
  // not prove that a group exists.
  return group ? group->currentPositionCell : world.grid.PointAt(0);
}

// Adds up the lengths of the member lists, inactive groups included; it does not ask who is alive.
int GetTotalNumberOfPlayerSurvivors(const MapGenerator& world) {
  int total = 0;
  for (const CharacterGroup& g : world.listOfCharacterGroups) {
    if (IsPlayersOwn(g)) total += static_cast<int>(g.listOfCharacters.size());
  }
  return total;
}

// Gives the weighted sum of CountWorkers, so it can be higher than the number of people at work.
int GetTotalCraftersWorkingHere(const MapGenerator& world, HexPoint p) {
  return CountWorkers(world, p, Job::Crafting);
}

int GetTotalCraftersMedWorkingHere(const MapGenerator& world, HexPoint p) {
  return CountWorkers(world, p, Job::Producing);
}

// Looks through the whole pool and leaves no group out. A brute counts only while it is active and
// has zombies left.
bool IsThereAnyOtherBrute(const MapGenerator& world) {
  return AnyGroup(world, [](const CharacterGroup& g) {
    return g.isCharacterGroupActive && g.Type() == GroupType::Brute && g.numberOfZombies > 0;
  });
}

bool ThisCharacterGroupHasExploringChars(const CharacterGroup& group) {
  // A member with -1 is not exploring; 0 already counts as exploring. A group without members
  // gives false.
  return std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                     [](const CharacterStats& m) { return m.typeOfLocationExploring != -1; });
}

bool HasNPCSurvivorGroupIsHostile(const CharacterGroup& group) {
  // Reputation comes before mood: from kNeutralFrom upwards a gang is not hostile, whatever its
  // stance.
  if (group.supportFaction != Faction::NpcSurvivor || group.currentReputation >= kNeutralFrom) return false;
  const GangMood stance = group.currentBehaviourNPC;
  switch (group.characterGroupBehavior) {
    case GroupBehavior::Scavenge: return stance == GangMood::Appeased || stance == GangMood::GoingHome;
    case GroupBehavior::Defender: return stance == GangMood::Aggressive || stance == GangMood::Appeased;
    // Raiders are defined by exception, the other two by a list of hostile stances. A stance newly
    // added to GangMood would therefore make raiders hostile at once, but not scavengers or
    // defenders.
    case GroupBehavior::Raider: return stance != GangMood::Calm && stance != GangMood::Appeased;
    default: return false;
  }
}
