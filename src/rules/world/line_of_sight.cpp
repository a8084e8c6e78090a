/*
 * Works out what the player's groups see and writes the result into cells and tokens. A refresh
 * first clears the old light and token visibility, then goes through each player group, takes its
 * radius, and tests the cells in range by distance and ray. Cells seen for the first time go into
 * the report and into the world's waiting list, and a routine writes them to the save file later.
 * The refresh also moves the ambush timer and may trigger the camp's horde warning.
 */
#include "rules/world/line_of_sight.h"

#include <algorithm>
#include <chrono>

#include "model/game_manager.h"
#include "rules/world/map_queries.h"
#include "rules/world/sight_ray.h"
#include "rules/world/time_of_day.h"
#include "save/save_file.h"
#include "texts/notifications/notification_setters.h"

using engine::HexPoint;
using namespace std::chrono_literals;

namespace {

constexpr int kSightSteps = 2;
constexpr int kSightStepsInHeavyRain = 1;
constexpr int kMinSightAtNight = 1;
constexpr int kRefreshesBetweenZombieNotices = 5;
constexpr auto kDelayBeforeSavingTiles = 1s;
constexpr const char* kSaveTilesRoutine = "SaveTilesOfFogWithTime";

bool IsHordeOrGang(const CharacterGroup& g) {
  return !g.isControllable && g.supportFaction != Faction::Survivor;
}

bool IsViewer(const CharacterGroup& g) { return g.isControllable && g.supportFaction == Faction::Survivor; }

// A camp with motion sensors warns once of the first horde that its group sees.
bool CampWatch(GameManager& game, const CharacterGroup& viewer, const CharacterGroup& seen) {
  MapGenerator& world = game.world;
  const HexPoint camp = viewer.currentPositionCell;
  if (!seen.IsZombieGroup() || world.alreadyShowedZombieNotification) return false;
  if (!IsCurrentPositionPlayerEncampment(world, camp)) return false;
  const Location* location = GetLocationWithThePoint(world, camp);
  if (!location || !location->GetHasThisBuilding(Building::MotionSensors)) return false;
  // The countdown drops by one for each horde sighting that gets this far, not once a refresh: two
  // hordes seen by the camp's group take off two. From 5, five sightings pass in silence. The flag
  // set below blocks further warnings, and stops the countdown too, until it is cleared elsewhere.
  if (world.timerForZombieSpot > 0) {
    --world.timerForZombieSpot;
    return false;
  }
  SetNotificationZombieInRange(game, viewer);
  world.timerForZombieSpot = kRefreshesBetweenZombieNotices;
  world.alreadyShowedZombieNotification = true;
  return true;
}

// Lights one cell that the viewer sees; the fog leaves it the first time.
void SeeCell(GameManager& game, WalkableNodeCell& cell, SightReport& report) {
  MapGenerator& world = game.world;
  // This flag is also what prevents duplicates: when two groups see the same fogged cell, only the
  // first reports its place and queues it for saving.
  if (!cell.isUncovered) {
    if (const Location* location = GetLocationWithThePoint(world, cell.myHexPoint)) {
      report.newLocations.push_back(location);
      SetNotificationNewLocationFound(game, *location);
    }
    cell.isUncovered = true;
    report.uncoveredCells.push_back(cell.numberInGrid);
    world.uncoveredCellsToSave.push_back(cell.numberInGrid);
  }
  cell.isLit = true;
}

// Returns whether a horde or gang was seen on the cell.
bool SeeTokenOn(GameManager& game, const CharacterGroup& viewer, HexPoint c, SightReport& report) {
  MapGenerator& world = game.world;
  CharacterGroup* seen = ReturnCharacterGroupIn(world, c);
  if (!seen || !IsHordeOrGang(*seen)) return false;
  seen->isSeen = true;
  if (CampWatch(game, viewer, *seen)) report.zombieInRangeOf = &viewer;
  // The ray runs from the seen group to the viewer. A neighbour is alarmed even when that ray is
  // blocked. With several viewers, the last one to see the token decides the value.
  seen->isZombieAlarmed = IsInLineOfSight(world, viewer, *seen) || PointIsNeighbour(world, viewer, c);
  return true;
}

}  // namespace

// A clear day with binoculars and a dog gives 2 + 1 + 1 = 4. Heavy rain at night with no gear
// gives 1 - 1 = 0, which the night minimum raises back to 1.
int GetPlayerLineOfSight(GameManager& game, const CharacterGroup& group) {
  MapGenerator& world = game.world;
  int radius = world.weather.currentRainLevel == RainLevel::Heavy ? kSightStepsInHeavyRain : kSightSteps;
  if (IsInLocationPlayerEncampment(world, group)) {
    if (Location* camp = GetLocationWithThePoint(world, group.currentPositionCell)) {
      radius += camp->GetLineOfSightBonus();
    }
  }
  if (group.HasBinoculars()) ++radius;
  if (group.HasDogGermanShepherd()) ++radius;
  if (IsNightTime(game)) {
    if (!group.HasNightVisionGoggles()) --radius;
    radius = std::max(radius, kMinSightAtNight);
  }
  return radius;
}

SightReport SetLineOfSightForPlayerGroups(GameManager& game) {
  MapGenerator& world = game.world;
  SightReport report;
  for (WalkableNodeCell& cell : world.cells) cell.isLit = false;
  // Under the reveal cheat the tokens keep their flag, or the first refresh would hide them again.
  if (!world.revealAllActive) {
    for (CharacterGroup& token : world.listOfCharacterGroups) {
      if (IsHordeOrGang(token)) token.isSeen = false;
    }
  }

  bool nothingSeen = true;
  for (CharacterGroup& viewer : world.listOfCharacterGroups) {
    if (!IsViewer(viewer)) continue;
    viewer.isSeen = true;
    const HexPoint g = viewer.currentPositionCell;
    const int radius = GetPlayerLineOfSight(game, viewer);
    for (const HexPoint c : CellsWithinSteps(world, g, radius)) {
      WalkableNodeCell* cell = world.Cell(c);
      if (!cell) continue;
      // Cells next to the group are always seen, forests and mountains among them.
      if (engine::HexDistance(c, g) > 1 && !CheckIfCellCanBeTargetUsingRaycast(world, g, c)) continue;
      SeeCell(game, *cell, report);
      if (SeeTokenOn(game, viewer, c, report)) nothingSeen = false;
    }
    // A horde on the group's own cell stands behind the group in the pool's order.
    if (CharacterGroup* horde = GetZombieCharacter(world, g)) horde->isSeen = true;
  }

  game.routines.Start(&world, kSaveTilesRoutine, SaveTilesOfFogWithTime(game, report.uncoveredCells));
  // Each refresh without a horde or gang in view adds one, and each refresh with one takes one
  // off, never below 0.
  world.timerForZombieAmbush =
      nothingSeen ? world.timerForZombieAmbush + 1 : std::max(world.timerForZombieAmbush - 1, 0);
  return report;
}

// The list is taken by value because the routine is still running after the refresh has handed its
// report back.
engine::Routine SaveTilesOfFogWithTime(GameManager& game, std::vector<int> listOfPointsToSave) {
  co_await engine::WaitSeconds{kDelayBeforeSavingTiles};
  for (std::size_t i = 0; i < listOfPointsToSave.size(); ++i) {
    // The wait comes before each cell but the first, so three cells are spread over two extra
    // frames.
    if (i > 0) co_await engine::WaitFrames{1};
    const int index = listOfPointsToSave[i];
    auto& waiting = game.world.uncoveredCellsToSave;
    // The cell leaves the waiting list before it is written. It may already be gone from the list,
    // and then nothing is erased.
    if (const auto it = std::find(waiting.begin(), waiting.end(), index); it != waiting.end())
      waiting.erase(it);
    // Without a file to write to, or when the write fails, the cell goes with the next save.
    if (!game.store || !SaveFogTile(game.world, *game.store, index)) SaveTileObject(game.world, index);
  }
}

bool IsInLineOfSight(const MapGenerator& world, const CharacterGroup& thisCharacter,
                     const CharacterGroup& targetCharacter) {
  return CheckIfCellCanBeTargetUsingRaycast(world, targetCharacter.currentPositionCell,
                                            thisCharacter.currentPositionCell);
}

// The flag makes later refreshes skip their hiding step; the loop shows the tokens at once,
// without waiting for a refresh.
void ShowAllCharacterGroups(MapGenerator& world) {
  world.revealAllActive = true;
  for (CharacterGroup& token : world.listOfCharacterGroups) token.isSeen = true;
}

// Cells are not lit or queued for saving here. Since they now count as uncovered, later refreshes
// report no new cells or places on them.
void RemoveFog(MapGenerator& world) {
  for (WalkableNodeCell& cell : world.cells) cell.isUncovered = true;
}
