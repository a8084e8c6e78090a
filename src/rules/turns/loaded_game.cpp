#include "rules/turns/loaded_game.h"

#include <vector>

#include "model/game_manager.h"
#include "rules/events/event_pools.h"
#include "rules/events/quests.h"
#include "rules/locations/defences.h"
#include "rules/locations/temp_locations.h"
#include "rules/survivors/composition.h"
#include "rules/turns/group_redraw.h"
#include "rules/world/intro_cover.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/map_build.h"
#include "rules/world/map_queries.h"
#include "rules/world/road_pieces.h"
#include "rules/world/sites.h"
#include "rules/world/terrain.h"
#include "rules/world/weather.h"

namespace {

// The border lists are built as on a new map; the cells keep the walkability they were saved with.
void RebuildBorders(MapGenerator& world) {
  std::vector<bool> walkable;
  walkable.reserve(world.cells.size());
  for (const WalkableNodeCell& cell : world.cells) walkable.push_back(cell.isWalkable);
  world.allEndPointsLocationNumbers.clear();
  for (std::vector<int>& part : world.allEndPointsLocationNumbersParts) part.clear();
  SetLayerOrder(world);
  for (std::size_t i = 0; i < world.cells.size(); ++i) world.cells[i].isWalkable = walkable[i];
}

}  // namespace

void DressLoadedGame(GameManager& game) {
  MapGenerator& world = game.world;
  RebuildBorders(world);
  SetRoadTiles(world);
  for (Location& place : world.listOfLocations) {
    if (place.typeOfLocation == LocationKind::PlayerCamp) RefreshEncampmentBuildings(game, place);
  }
  // The small places are made again with their kind: only the cars, shacks and tiny towns can be
  // looted, and a farm's growth is never taken for a refill.
  for (TempLocation& place : world.listOfTempLocations)
    SetTypeOfTempLocation(place, place.typeOfTempLocation, game.random);
  for (CharacterGroup& group : world.listOfCharacterGroups) SetFactionSettings(game, group);
  // The groups that were inside places are inside them again: the token fades into the place
  // and the place's label shows the group, as on arriving.
  for (CharacterGroup& group : world.listOfCharacterGroups) {
    if (!group.isCharacterGroupActive || !group.isControllable || group.isInsideCar) continue;
    if (Location* place = GetLocationWithThePoint(world, group.currentPositionCell)) {
      group.isInsidePlace = true;  // not kept in the save; it hides the token, as the walk in did
      place->ShowGroupInsideIn(group.Handle());
    }
  }
  // The load has recorded the event that was open; it opens again and stays recorded.
  if (const PendingEvent pending = world.pendingEvent; !pending.IsNone()) ReopenPendingEvent(game, pending);
  ShowAndRefreshCharacterGroupInfo(game);
  SetLineOfSightForPlayerGroups(game);
  if (const RainLevel rain = GetCurrentRainLevel(world); rain != RainLevel::Dry) StartRain(game, rain);
  ResumeRescueCountdowns(game);
  ShowLandedAircraft(game);
  ShowCampCountdown(game);
}

LoadResult BuildLoadGame(GameManager& game, engine::Store& store) {
  LoadResult loaded = LoadGame(game, store);
  if (!loaded.ok) return loaded;
  DressLoadedGame(game);
  SetInitialNotFirstTimeBlackFade(game);
  return loaded;
}
