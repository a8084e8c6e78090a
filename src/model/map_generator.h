// The world: the grid and its cells, the group tokens, the places, the cars, the effects on the
// map, the turn counter, the weather and the event waiting to be reopened.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/hex/hex_grid.h"
#include "engine/hex/hex_point.h"
#include "model/car_script.h"
#include "model/event_state.h"
#include "model/group_pool.h"
#include "model/location.h"
#include "model/map_effect.h"
#include "model/stable_list.h"
#include "model/temp_location.h"
#include "model/walkable_node_cell.h"
#include "model/weather.h"

inline constexpr int kMaxSuppliesActive = 5;

// One effect on the map; a finished one is reused for the next of its kind.
struct MapEffectInstance {
  MapEffect kind = MapEffect::BoomerExplosion;
  engine::HexPoint cell;
  double startedAt = 0;  // game-clock seconds
  bool active = false;
  float height = 0;  // above the cell: a new effect and a reused one may differ
  float tilt = 0;    // degrees about the horizontal axis, set when the effect is made
};

using LocationHandle = StableList<Location>::Handle;
using TempLocationHandle = StableList<TempLocation>::Handle;

struct MapGenerator {
  int turnCounter = 1;
  int width = 0;  // the side of the hexagon in cells: 18, 25, 35 or 45

  // Cell i is the grid's cell number i and has numberInGrid i.
  engine::HexGrid grid{1};
  std::vector<WalkableNodeCell> cells;

  GroupPool listOfCharacterGroups;
  StableList<Location> listOfLocations;  // a razed camp leaves the list
  StableList<TempLocation> listOfTempLocations;
  std::deque<CarScript> listOfUsableCars;  // never shrinks; a group's currentIndexOfCarDriving indexes it
  std::vector<MapEffectInstance> mapEffects;

  std::vector<int> listOfRoads;  // cell indices in laying order
  std::vector<int> listOfRoadsEnds;
  std::vector<int> allEndPointsLocationNumbers;                      // the border cells
  std::array<std::vector<int>, 6> allEndPointsLocationNumbersParts;  // the border in six runs

  std::vector<engine::HexPoint> possiblePointsToSpawnCity;  // the ring around the middle
  int minDistanceFromLocationsOnSpawn = 6;                  // 3 on the smallest map
  int minDistanceFromTempLocationsOnSpawn = 4;              // 2 on the smallest map
  int maxWoodInForests = kMaxWoodInForests;
  int patrolMaxRange = 4;

  Weather weather;
  int currentSuppliesActive = 0;          // 0..kMaxSuppliesActive
  std::vector<int> uncoveredCellsToSave;  // cell numbers first seen and not yet written, oldest first
  int timerForZombieAmbush = 0;
  int timerForZombieSpot = 0;
  bool alreadyShowedZombieNotification = false;
  int turnToSpawnBossBrute = 1000;

  std::vector<engine::HexPoint> possiblePointsToUse;    // targets of the split/join, throw and push modes
  std::vector<engine::HexPoint> listOfPointsOfThePath;  // the path preview on show

  std::vector<EventId> possibleEventsToHappenExploring;
  std::vector<EventId> possibleEventsMaxCharLimitHappenExploring;
  PendingEvent pendingEvent;
  // Cells changed since the last save, written with the next one so that they never reach the
  // file ahead of the groups and places they belong with.
  std::vector<int> heldTileWrites;
  // The file holds every cell: a save has written them all, or the game was loaded from such a
  // file. Until then every end-of-turn save writes them all.
  bool everyTileSaved = false;
  bool alreadyPlaneEmergencyRadio = false;
  int planePlaneCrashTimer = 5;  // -1 once the plane has crashed
  bool alreadyPlaneCrashEvent = false;
  float maxturnsEvacuationFinal1 = 50;
  float maxturnsEvacuationFinal2 = 50;

  // Cheats.
  bool isTestForPlaneEvent = false;
  bool revealAllActive = false;
  bool testForEvents = false;
  bool hasInstantBuilding = false;
  bool isTestMode = false;  // building, repairs, upgrades and farms need no stores; they take what there is
  bool alwaysInfectedSurvivor = false;  // every bite that may infect does

  int CellCount() const { return static_cast<int>(cells.size()); }
  int MiddleCellIndex() const { return CellCount() / 2; }
  // The cell at a point, or none off the grid.
  WalkableNodeCell* Cell(engine::HexPoint p);
  const WalkableNodeCell* Cell(engine::HexPoint p) const;
  CharacterGroup* Group(GroupHandle handle) { return listOfCharacterGroups.Find(handle); }
  const CharacterGroup* Group(GroupHandle handle) const { return listOfCharacterGroups.Find(handle); }
};
