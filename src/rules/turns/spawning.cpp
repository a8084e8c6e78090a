/*
 * Creates zombie hordes and gangs as tokens on the map, chooses the cells they start from and go
 * to, and counts the zombie groups alive. A typical spawn draws a cell, checks that it is
 * accessible, takes a token from the world's pool, marks the cell occupied, sets the type and
 * finally writes the target. The checks come before the token is taken, so a refused spawn changes
 * nothing on the map. Variants that are handed an explicit starting cell skip the check and leave
 * it to their caller.
 */
#include "rules/turns/spawning.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/log/log.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/locations/exploring.h"
#include "rules/survivors/composition.h"
#include "rules/world/accessibility.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"

using engine::HexPoint;

namespace {

constexpr auto OneStep = [](HexPoint, HexPoint) { return 1.0f; };

// Takes a token from the pool and stands it on the cell, which it now occupies.
CharacterGroup& PlaceToken(GameManager& game, HexPoint cell) {
  CharacterGroup& token = game.world.listOfCharacterGroups.HandOut();
  token.currentPositionCell = cell;
  // The token gets its position even if the map has no such cell; only the occupied mark is
  // skipped then. Whether somebody already stands there is not tested here.
  if (WalkableNodeCell* c = game.world.Cell(cell)) c->isOccupied = true;
  return token;
}

// The type is set before the callers write currentPositionToGo, so the target they choose is the
// one that stands.
CharacterGroup* SpawnZombieKindAt(GameManager& game, GroupType type, HexPoint cell, int count = 0) {
  CharacterGroup& token = PlaceToken(game, cell);
  SetTypeOfZombieGroup(game, token, static_cast<int>(type), count);
  return &token;
}

// A road-end spawn that sets off for another road end or site.
CharacterGroup* SpawnRoamer(GameManager& game, GroupType type) {
  const HexPoint cell = GetRandomRoadEndAndNeighbourPoint(game);
  if (!IsCellAccessible(game.world, cell)) return nullptr;
  CharacterGroup* horde = SpawnZombieKindAt(game, type, cell);
  horde->currentPositionToGo = GetRandomRoadEndPointExcluding(game, cell);
  return horde;
}

// An empty target returns before a cell is drawn or a token taken.
CharacterGroup* SpawnMarcher(GameManager& game, GroupType type, std::optional<HexPoint> target) {
  if (!target) return nullptr;
  const HexPoint cell = GetZombieHordeAttackerSpawnPoint(game);
  if (!IsCellAccessible(game.world, cell)) return nullptr;
  CharacterGroup* horde = SpawnZombieKindAt(game, type, cell);
  horde->currentPositionToGo = *target;
  return horde;
}

// The caller's test runs last, on active zombie groups that still have at least one zombie, so
// idle tokens and emptied hordes do not count towards the caps.
int CountZombieGroups(const MapGenerator& world, auto matches) {
  return static_cast<int>(std::count_if(
      world.listOfCharacterGroups.begin(), world.listOfCharacterGroups.end(), [&](const CharacterGroup& g) {
        return g.isCharacterGroupActive && g.IsZombieGroup() && g.numberOfZombies >= 1 && matches(g);
      }));
}

}  // namespace

int GetNumberOfZombieMigrationGroups(const MapGenerator& world) {
  return CountZombieGroups(
      world, [](const CharacterGroup& g) { return g.characterGroupBehavior == GroupBehavior::Migration; });
}
int GetNumberOfZombieAttackerGroups(const MapGenerator& world) {
  return CountZombieGroups(
      world, [](const CharacterGroup& g) { return g.characterGroupBehavior == GroupBehavior::Attacker; });
}
int GetNumberOfZombieExplorerGroups(const MapGenerator& world) {
  return CountZombieGroups(
      world, [](const CharacterGroup& g) { return g.characterGroupBehavior == GroupBehavior::Explorer; });
}
int GetNumberOfZombiePatrolGroups(const MapGenerator& world) {
  return CountZombieGroups(
      world, [](const CharacterGroup& g) { return g.characterGroupBehavior == GroupBehavior::Patrol; });
}
// Counted by kind and not by behaviour. A screamer that TurnAllZombiesToAttackPlayerEncampment has
// redirected keeps its type, so it is counted here and among the attackers as well.
int GetNumberOfZombieCalledGroups(const MapGenerator& world) {
  return CountZombieGroups(world, [](const CharacterGroup& g) { return g.Type() == GroupType::Screamer; });
}
int GetNumberOfZombiePukersGroups(const MapGenerator& world) {
  return CountZombieGroups(world, [](const CharacterGroup& g) { return g.Type() == GroupType::Puker; });
}

// Blocked cells stay in the list, so callers must test the result. An end with six neighbours adds
// seven entries, and a cell next to two ends is listed twice, which doubles its chance.
HexPoint GetRandomRoadEndAndNeighbourPoint(GameManager& game) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> cells;
  for (const int index : world.listOfRoadsEnds) {
    const HexPoint end = world.grid.PointAt(index);
    cells.push_back(end);
    for (const HexPoint n : world.grid.Neighbours(end)) cells.push_back(n);
  }
  return game.random.Pick(cells);
}

// A place standing on a road end is listed twice and so is drawn more often. The erase drops every
// copy of the excluded point, so one draw is enough.
HexPoint GetRandomRoadEndPointExcluding(GameManager& game, HexPoint pointToExclude) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> cells;
  for (const int index : world.listOfRoadsEnds) cells.push_back(world.grid.PointAt(index));
  for (const Location& place : world.listOfLocations) {
    const LocationKind kind = place.typeOfLocation;
    if (kind == LocationKind::Town || kind == LocationKind::ResearchCenter ||
        kind == LocationKind::MilitaryBase)
      cells.push_back(place.myHexPoint);
  }
  std::erase(cells, pointToExclude);  // the same as drawing until another comes up
  return cells.empty() ? pointToExclude : game.random.Pick(cells);
}

// The list holds cell numbers, which PointAt turns into hex points. The drawn cell may be blocked,
// so SpawnMarcher and the explorer spawn test it afterwards.
HexPoint GetZombieHordeAttackerSpawnPoint(GameManager& game) {
  return game.world.grid.PointAt(game.random.Pick(game.world.allEndPointsLocationNumbers));
}

std::optional<HexPoint> GetRandomHighScoreLocationPointForZombiePatrol(GameManager& game) {
  std::vector<HexPoint> cells;
  for (const Location& place : game.world.listOfLocations) {
    if (IsHighScoreLocation(place)) cells.push_back(place.myHexPoint);
  }
  if (cells.empty()) return std::nullopt;
  return game.random.Pick(cells);
}

// Since the search does not test its starting cell, a place whose own cell is taken can still
// yield free cells around it. The second filter then keeps that blocked start out of the draw.
std::optional<HexPoint> GetPatrolLocationRandomPoint(GameManager& game, HexPoint fromPoint, int patrolRange) {
  const MapGenerator& world = game.world;
  auto cells = world.grid.PointsInRange(
      fromPoint, [&](HexPoint p) { return IsCellAccessible(world, p); }, OneStep,
      static_cast<float>(patrolRange));
  std::erase_if(cells,
                [&](HexPoint p) { return !IsCellAccessible(world, p); });  // the start is not tested there
  if (cells.empty()) return std::nullopt;
  return game.random.Pick(cells);
}

// The first player camp in list order wins, without a random draw. Only when there is no camp is a
// player group drawn, and the result is the cell it stands on now.
std::optional<HexPoint> GetPlayerEncampmentPoint(GameManager& game) {
  for (const Location& place : game.world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) return place.myHexPoint;
  }
  const auto groups = GetPlayerCharacterGroups(game.world);
  if (groups.empty()) return std::nullopt;
  return game.random.Pick(groups)->currentPositionCell;
}

// The neighbours are filtered before the draw, so one draw settles it and an empty list means that
// the group is hemmed in.
std::optional<HexPoint> GetPointNotInRangeOfPlayerGroup(GameManager& game) {
  const MapGenerator& world = game.world;
  std::vector<HexPoint> cells;
  for (const HexPoint n : world.grid.Neighbours(GetAnyPlayerCharPoint(world))) {
    if (IsCellAccessibleForZombie(world, n)) cells.push_back(n);
  }
  if (cells.empty()) return std::nullopt;
  return game.random.Pick(cells);
}

CharacterGroup* SpawnZombieMigrationHorde(GameManager& game) { return SpawnRoamer(game, GroupType::Horde); }
CharacterGroup* SpawnZombieCaller(GameManager& game) { return SpawnRoamer(game, GroupType::Screamer); }
CharacterGroup* SpawnZombiePuker(GameManager& game) { return SpawnRoamer(game, GroupType::Puker); }

// Unlike the roamers and marchers, an explorer horde is given no target here.
CharacterGroup* SpawnZombieExplorerHordeNew(GameManager& game) {
  const HexPoint cell = GetZombieHordeAttackerSpawnPoint(game);
  if (!IsCellAccessible(game.world, cell)) return nullptr;
  return SpawnZombieKindAt(game, GroupType::ExplorerHorde, cell);
}

// The place itself becomes the target and the horde starts on a free cell near it. It fails when
// there is no high-score place or when no free cell can be reached around the one drawn; another
// place is not tried.
CharacterGroup* SpawnZombiePatrolHordeNew(GameManager& game) {
  const auto place = GetRandomHighScoreLocationPointForZombiePatrol(game);
  if (!place) return nullptr;
  const auto cell = GetPatrolLocationRandomPoint(game, *place, 2);
  if (!cell) return nullptr;
  CharacterGroup* horde = SpawnZombieKindAt(game, GroupType::PatrolHorde, *cell);
  horde->currentPositionToGo = *place;
  return horde;
}

CharacterGroup* SpawnZombieAttackerHorde(GameManager& game) {
  return SpawnMarcher(game, GroupType::AttackerHorde, GetPlayerEncampmentPoint(game));
}

// Stands the horde on fromPoint without an access test, so the caller checks the cell first, as
// the ring spawn does. The result is never null.
CharacterGroup* SpawnZombieAttackerHorde(GameManager& game, HexPoint fromPoint, HexPoint attackPoint,
                                         int numberOfZombies) {
  CharacterGroup* horde = SpawnZombieKindAt(game, GroupType::AttackerHorde, fromPoint, numberOfZombies);
  horde->currentPositionToGo = attackPoint;
  return horde;
}

CharacterGroup* SpawnZombieExplorerHorde(GameManager& game, int number, HexPoint spawnPoint) {
  return SpawnZombieKindAt(game, GroupType::ExplorerHorde, spawnPoint, number);
}

CharacterGroup* SpawnZombieBossBrute(GameManager& game) {
  return SpawnMarcher(game, GroupType::Brute, GetPlayerEncampmentPoint(game));
}

// The target is given, so only a blocked starting cell can make this return null.
CharacterGroup* SpawnZombieBossBrute(GameManager& game, HexPoint attackPoint) {
  return SpawnMarcher(game, GroupType::Brute, attackPoint);
}

// The id is sought first, so when none is free no token has been taken and no cell marked. The
// camp must already be in the list of locations at this point to receive the id; without one the
// gang still appears.
CharacterGroup* SpawnHostileGroup(GameManager& game, HexPoint spawnPoint) {
  const int gangId = GenerateFreeGangIdForNewCamp(game);
  if (gangId < 0) return nullptr;
  CharacterGroup* gang = SpawnNPCGroupAccordingToGroupID(game, spawnPoint, gangId);
  if (Location* camp = GetLocationWithThePoint(game.world, spawnPoint))
    camp->groupNameAndFlagAssociatedWithEncampment = gangId;
  return gang;
}

// The group id is used as given, with no test that another gang holds it. The spawn cell also
// becomes the gang's home.
CharacterGroup* SpawnNPCGroupAccordingToGroupID(GameManager& game, HexPoint spawnPoint, int groupID) {
  CharacterGroup& gang = PlaceToken(game, spawnPoint);
  SetTypeOfSurvivorGroup(game, gang, 0, GangSizeLimit(game.settings.GetDifficulty()), true, groupID);
  gang.currentHomePoint = spawnPoint;
  return &gang;
}
