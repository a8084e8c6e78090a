// Worlds for the map's tests and the gallery: a small world laid by hand (open ground with
// forests and mountains, two roads that cross in the middle, a few places, a car, a player group,
// a horde and a gang, the land around the player uncovered and the nearest of it in sight), and
// the first group of a new map given members and sight.
#pragma once

#include <memory>

#include "engine/hex/hex_grid.h"
#include "model/game_manager.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_queries.h"

namespace test {

inline CharacterStats Member(int portraitId) {
  CharacterStats member;
  member.characterID = portraitId;
  member.currentHealth = 10;
  return member;
}

inline CharacterGroup& AddGroup(GameManager& game, Faction faction, engine::HexPoint at) {
  CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
  group.supportFaction = faction;
  group.isCharacterGroupActive = true;
  group.currentPositionCell = at;
  if (auto* cell = game.world.Cell(at)) cell->isOccupied = true;
  return group;
}

inline void LayHandBuiltWorld(GameManager& game, int side = 18) {
  MapGenerator& world = game.world;
  world.width = side;
  world.grid = engine::HexGrid(side);
  world.cells.resize(static_cast<std::size_t>(world.grid.Count()));
  for (int i = 0; i < world.grid.Count(); ++i) {
    WalkableNodeCell& cell = world.cells[static_cast<std::size_t>(i)];
    cell.myHexPoint = world.grid.PointAt(i);
    cell.numberInGrid = i;
    const unsigned roll = static_cast<unsigned>(i) * 2654435761u >> 7;
    const engine::HexPoint p = cell.myHexPoint;
    const bool road = p.y == 0 || p.x == 0;
    if (road) {
      cell.isRoad = true;
      cell.roadPiece = p.x == 0 && p.y == 0 ? 35 : p.y == 0 ? 2 : 1;
      cell.hasRoadCrack = roll % 6 == 0;
    } else if (roll % 4 == 0 && engine::HexDistance(p, {-2, 2}) > 1) {
      cell.isForest = true;
    } else if (roll % 40 == 1) {
      cell.isMountain = true;
      cell.isWalkable = false;
      cell.usefulValue = static_cast<int>(roll / 40 % 3);
    }
  }
  const auto clear = [&](engine::HexPoint p) -> WalkableNodeCell& {
    WalkableNodeCell& cell = *world.Cell(p);
    cell.isForest = cell.isMountain = false;
    cell.isWalkable = true;
    return cell;
  };
  const auto place = [&](LocationKind kind, engine::HexPoint p, int level = 0) {
    Location& location = world.listOfLocations.Add();
    location.typeOfLocation = kind;
    location.myHexPoint = p;
    location.locationPosition = world.grid.IndexOf(p);
    location.encampmentLevel = level;
    clear(p).isLocation = true;
  };
  place(LocationKind::Town, {3, 2}, 1);
  place(LocationKind::GasStation, {2, -1});
  place(LocationKind::PlayerCamp, {-5, 3});
  place(LocationKind::City, {8, 5});
  const auto temp = [&](TempLocationKind kind, engine::HexPoint p) {
    TempLocation& location = world.listOfTempLocations.Add();
    location.typeOfTempLocation = kind;
    location.myHexPoint = p;
    location.locationPosition = world.grid.IndexOf(p);
    clear(p).isTempLocation = true;
  };
  temp(TempLocationKind::Shack, {-4, -1});
  temp(TempLocationKind::Farm, {-2, 5});
  temp(TempLocationKind::TinyTown, {5, -3});
  CarScript& car = world.listOfUsableCars.emplace_back();
  car.carID = 1;
  car.condition = 60;
  car.facingLeft = true;
  car.myHexPoint = {-2, 0};
  car.locationPosition = world.grid.IndexOf(car.myHexPoint);

  CharacterGroup& player = AddGroup(game, Faction::Survivor, {-2, 2});
  player.isControllable = true;
  for (int id : {3, 17, 22, 8, 30, 40}) player.listOfCharacters.push_back(Member(id));
  game.ui.selectedGroup = player.handle;
  CharacterGroup& horde = AddGroup(game, Faction::Zombie, {4, -1});
  horde.numberOfZombies = 14;
  horde.isSeen = true;
  CharacterGroup& gang = AddGroup(game, Faction::NpcSurvivor, {-6, 0});
  gang.typeOfZombieGroupValue = static_cast<int>(GroupType::GangDefender);
  for (int id : {12, 25}) gang.listOfCharacters.push_back(Member(id));
  gang.isSeen = true;

  for (WalkableNodeCell& cell : world.cells) {
    const int distance = engine::HexDistance(cell.myHexPoint, player.currentPositionCell);
    cell.isUncovered = distance <= 8;
    cell.isLit = distance <= 5;
  }
}

// The first player group of a new map, made a group in play with four members and selected, and
// the sight refreshed, as founding it does.
inline void StartFirstGroup(GameManager& game) {
  for (CharacterGroup& group : game.world.listOfCharacterGroups) {
    if (!group.IsPlayerGroup() || group.IsFree()) continue;
    group.isCharacterGroupActive = group.isControllable = true;
    if (group.listOfCharacters.empty()) {
      for (int id : {3, 17, 22, 8}) group.listOfCharacters.push_back(Member(id));
    }
    game.ui.selectedGroup = group.handle;
    break;
  }
  SetLineOfSightForPlayerGroups(game);
}

inline std::unique_ptr<GameManager> HandBuiltWorld(int side = 18) {
  auto game = std::make_unique<GameManager>();
  LayHandBuiltWorld(*game, side);
  return game;
}

// The place the group stands on, made a city; one is laid there first when there is none.
inline Location& CityUnder(GameManager& game, const CharacterGroup& group) {
  Location* place = GetLocationWithThePoint(game.world, group.currentPositionCell);
  if (!place) {
    place = &game.world.listOfLocations.Add();
    place->myHexPoint = group.currentPositionCell;
    game.world.Cell(place->myHexPoint)->isLocation = true;
  }
  place->typeOfLocation = LocationKind::City;
  return *place;
}

}  // namespace test
