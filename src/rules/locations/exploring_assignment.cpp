/*
 * Sets members of a group to explore the place they stand on and keeps the place panel's state in
 * the shared UI data. Each member holds its zone, kind of place and place index twice, as current
 * and as last. Assigning writes both sets, taking off clears the current one, and opening the
 * panel copies the last set back when it belongs to the place under the group.
 */
#include "rules/locations/exploring_assignment.h"

#include "model/game_manager.h"
#include "rules/events/quests.h"
#include "rules/locations/camp_manager.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"

namespace {

Location* PlaceUnder(GameManager& game, const CharacterGroup& group) {
  return GetLocationWithThePoint(game.world, group.currentPositionCell);
}

bool ZoneShown(const GameManager& game, const Location& place, int zone) {
  // The runway is tested before the count because 4 is never an ordinary area: a city, with the
  // most, has 0..3, and a town takes 0..2.
  if (zone == kRunwayZone) return IsRunwayShown(game, place);
  return zone >= 0 && zone < AreaCountOf(place);
}

}  // namespace

// These counts must match the ones GetPercentageOfExploredLocation averages over, or an area could
// be explored without counting.
int AreaCountOf(const Location& place) {
  switch (place.typeOfLocation) {
    case LocationKind::City: return 4;
    case LocationKind::Town: return 3;
    case LocationKind::GasStation: return 1;
    case LocationKind::PlayerCamp:
    case LocationKind::GangCamp: return 0;
    default: return 2;
  }
}

// The quests own both rules; the place panel only asks them.
bool IsRunwayShown(const GameManager& game, const Location& place) {
  return place.typeOfLocation == LocationKind::Airport && IsRunwayActionShown(game);
}

int PendingQuestEventAt(const GameManager& game, const Location& place) {
  const auto button = GetPendingQuestButton(game, place);
  return button ? button->tooltipNumber : -1;
}

void OpenLocationPanel(GameManager& game) {
  CharacterGroup* group = SelectedGroupAtPlace(game);
  if (!group) return;
  Location* place = PlaceUnder(game, *group);
  if (!place || AreaCountOf(*place) == 0) return;
  game.ui.selectedLocationDropZone = -1;
  game.ui.auxCurrentLocation = game.world.listOfLocations.HandleOf(*place);
  game.ui.placePanelGroup = group->Handle();
  game.ui.placePanelCell = group->currentPositionCell;
  game.ui.panels.location = true;
  ShowTutorialTooltip(game, TutorialTooltip::Location);
  // This comes last and changes jobs at once, so merely opening the panel can set members
  // exploring.
  PressLastLayoutExplore(game, *group);
}

void CloseLocationPanel(GameManager& game) {
  game.ui.panels.location = false;
  game.ui.selectedLocationDropZone = -1;
}

void SelectLocationDropZone(GameManager& game, int zone) {
  // Only the range is tested here; whether the place shows the zone is tested when a member is
  // assigned.
  if (zone < 0 || zone > kRunwayZone) return;
  game.ui.selectedLocationDropZone = zone;
}

bool AssignToExplore(GameManager& game, CharacterGroup& group, int memberIndex, int zone) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return false;
  Location* place = PlaceUnder(game, group);
  if (!place || !ZoneShown(game, *place, zone)) return false;
  CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  c.currentLocationZoneExploring = c.lastLocationZoneExploring = zone;
  c.typeOfLocationExploring = c.lastTypeOfLocationExploring = static_cast<int>(place->typeOfLocation);
  c.indexOfCurrentLocation = c.lastIndexOfCurrentLocation = game.world.listOfLocations.IndexOf(*place);
  c.currentJob = Job::Exploring;
  return true;
}

void PressLocationRemoveCharacterFromExploring(CharacterGroup& group, int memberIndex) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return;
  CharacterStats& c = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  if (c.currentJob != Job::Exploring) return;
  c.currentJob = Job::None;
  // The last set stays, so the next opening at this place puts the member back.
  c.typeOfLocationExploring = -1;
  c.indexOfCurrentLocation = -1;
  c.currentLocationZoneExploring = -1;
}

void PressLastLayoutExplore(GameManager& game, CharacterGroup& group) {
  Location* place = PlaceUnder(game, group);
  if (!place) return;
  const int index = game.world.listOfLocations.IndexOf(*place);
  for (CharacterStats& c : group.listOfCharacters) {
    // A member on another job is moved too, as long as its last exploring was at this place.
    if (c.lastIndexOfCurrentLocation != index) continue;
    c.currentLocationZoneExploring = c.lastLocationZoneExploring;
    c.typeOfLocationExploring = c.lastTypeOfLocationExploring;
    c.indexOfCurrentLocation = c.lastIndexOfCurrentLocation;
    c.currentJob = Job::Exploring;
  }
}
