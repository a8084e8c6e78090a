/*
 * Binds the camp and location panels to a place and a group, and answers what the open building
 * shows. Opening the manager stores the camp's handle, the group's handle and its cell in game.ui;
 * PanelGroup and PanelPlace check these against the live world, and ClosePlacePanelsIfGroupMoved
 * shuts the panels once they no longer hold. The click handlers add sounds and close competing
 * panels around the plain open and close functions. The building queries only read the camp and
 * the group.
 */
#include "rules/locations/camp_manager.h"

#include "model/game_manager.h"
#include "rules/locations/defences.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/world/map_queries.h"
#include "rules/world/tutorial.h"
#include "texts/feedback_sounds.h"

BuildingView ViewOfBuilding(const Location& camp, Building b) {
  const std::size_t i = Index(b);
  if (camp.hasThisBuilding[i]) {
    // The half is an integer division: with a maximum of 25 the limit is 12, so a condition of 12
    // is still Own and 11 is Repair.
    return camp.buildingCurrentCondition[i] < MaxCondition(camp, b) / 2 ? BuildingView::Repair
                                                                        : BuildingView::Own;
  }
  return camp.isBuildingThisBuilding[i] != 0 ? BuildingView::Builders : BuildingView::Build;
}

// Shares its upper limit with ViewOfBuilding, so a built building reads Good exactly when no
// repair is offered. With a maximum of 100, 50 is Good, 49 to 26 Damaged, and 25 or less
// BadlyDamaged.
ConditionBand BandOfBuilding(const Location& camp, Building b) {
  const int current = camp.buildingCurrentCondition[Index(b)];
  const int max = MaxCondition(camp, b);
  if (current >= max / 2) return ConditionBand::Good;
  return current > max / 4 ? ConditionBand::Damaged : ConditionBand::BadlyDamaged;
}

CharacterGroup* SelectedGroupAtPlace(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  if (!group || group->IsFree() || !group->IsPlayerGroup()) return nullptr;
  return group;
}

Location* PanelPlace(GameManager& game) {
  return game.world.listOfLocations.Find(game.ui.auxCurrentLocation);
}

CharacterGroup* PanelGroup(GameManager& game) {
  CharacterGroup* group = SelectedGroupAtPlace(game);
  if (!group || group->Handle() != game.ui.placePanelGroup) return nullptr;
  // A matching handle is not enough: the same group on another cell has left the place the panel
  // shows.
  if (group->currentPositionCell != game.ui.placePanelCell) return nullptr;
  return group;
}

void OpenEncampmentManager(GameManager& game) {
  CharacterGroup* group = SelectedGroupAtPlace(game);
  if (!group) return;
  Location* camp = GetLocationWithThePoint(game.world, group->currentPositionCell);
  if (!camp || camp->typeOfLocation != LocationKind::PlayerCamp) return;
  // Written only after the tests above, so a failed opening leaves the earlier binding as it was.
  game.ui.auxCurrentLocation = game.world.listOfLocations.HandleOf(*camp);
  game.ui.placePanelGroup = group->Handle();
  game.ui.placePanelCell = group->currentPositionCell;
  game.ui.currentEncampmentBuildingOpen = -1;
  game.ui.isUpgradePanelShown = false;
  game.ui.isStorageTabShown = false;
  game.ui.scrapQuestion = {};
  game.ui.panels.camp = true;
  ShowTutorialTooltip(game, TutorialTooltip::Encampment);
  game.ui.tutorial.isAssignJobHintShown = false;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
}

void CloseEncampmentManager(GameManager& game) {
  game.ui.panels.camp = false;
  game.ui.currentEncampmentBuildingOpen = -1;
  game.ui.isUpgradePanelShown = false;
  game.ui.isStorageTabShown = false;
  game.ui.isScrapMode = false;
  game.ui.scrapQuestion = {};
}

void OnClick_ManageEncampment(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.ui.panels.groupInventory = false;
  game.ui.panels.attackOrTalk = false;
  if (game.ui.panels.camp) {
    OnClick_CloseManageEncampment(game);
    return;
  }
  game.ui.panels.farmPurchase = false;
  game.ui.panels.farm = false;
  OpenEncampmentManager(game);
}

void OnClick_CloseManageEncampment(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CloseEncampmentManager(game);
}

void OnClick_EnterLocation(GameManager& game) {
  game.ui.panels.groupInventory = false;
  game.ui.panels.attackOrTalk = false;
  game.ui.panels.farmPurchase = false;
  game.ui.panels.farm = false;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  OpenLocationPanel(game);
}

void OnClick_CloseEnterLocation(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  CloseLocationPanel(game);
}

void OpenEncampmentBuilding(GameManager& game, Building b) {
  if (!game.ui.panels.camp) return;
  // Compared before the index is overwritten, so pressing the building that is already open makes
  // no sound.
  if (game.ui.currentEncampmentBuildingOpen != static_cast<int>(Index(b)))
    game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.ui.currentEncampmentBuildingOpen = static_cast<int>(Index(b));
  game.ui.isUpgradePanelShown = false;
  game.ui.tutorial.isEncampmentHintShown = false;
  ShowTutorialTooltip(game, TutorialTooltip::AssignJob);
}

void ClosePlacePanelsIfGroupMoved(GameManager& game) {
  OpenPanels& panels = game.ui.panels;
  // The farm panels depend on the group alone; the camp and location panels below also need their
  // place to exist still.
  if ((panels.farm || panels.farmPurchase) && !PanelGroup(game)) {
    panels.farm = false;
    panels.farmPurchase = false;
  }
  // The store-at-camp panel is opened from a neighbouring cell and keeps its own watch.
  if (!panels.camp && !panels.location) return;
  if (PanelGroup(game) && PanelPlace(game)) return;
  CloseEncampmentManager(game);
  panels.location = false;
  game.ui.selectedLocationDropZone = -1;
}

// Both fields must match: a member tied to this building by another job is not building it.
bool HasAtLeastOnePersonBuilding(const CharacterGroup& group, Building b) {
  for (const CharacterStats& c : group.listOfCharacters)
    if (c.currentBuildingWorking == static_cast<int>(Index(b)) && c.currentJob == Job::Building) return true;
  return false;
}

int GetTurnsUntilConstructionComplete(const CharacterGroup& group, const Location& camp, Building b) {
  const int units = group.GetNumberOfCharactersBuildBuilding(static_cast<int>(Index(b)));
  const int left = camp.currentTimesBuildings[Index(b)];
  // Catches zero builders before the division, and also a construction with nothing left to do.
  if (units >= left || units <= 0) return 1;
  // Rounds up: 7 units left with 3 builders give (7 + 2) / 3 = 3 turns.
  return (left + units - 1) / units;
}
