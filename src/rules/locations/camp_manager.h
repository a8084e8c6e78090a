// The camp manager and the location panel as the rules see them: which place and group they are
// bound to, which building is open and what its sub-panel is, and the turns a construction
// still needs. The screen shows what these say.
#pragma once

#include "model/building.h"

struct CharacterGroup;
struct GameManager;
struct Location;

// What the open building shows under its description.
enum class BuildingView : unsigned char {
  Build,     // not built, not under construction: its cost and the build button
  Builders,  // under construction: who builds it
  Repair,    // built, below half its condition: the repair cost
  Own,       // built and in good repair: its own panel, if it has one
};
BuildingView ViewOfBuilding(const Location& camp, Building b);

// How a built building's condition reads: good from half its maximum, damaged above a quarter,
// badly damaged at a quarter or less.
enum class ConditionBand : unsigned char { Good, Damaged, BadlyDamaged };
ConditionBand BandOfBuilding(const Location& camp, Building b);

// The selected player group, or none.
CharacterGroup* SelectedGroupAtPlace(GameManager& game);
inline const CharacterGroup* SelectedGroupAtPlace(const GameManager& game) {
  return SelectedGroupAtPlace(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}
// The place the camp manager or the location panel was opened for, while it still exists.
Location* PanelPlace(GameManager& game);
inline const Location* PanelPlace(const GameManager& game) {
  return PanelPlace(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}
// The selected player group while it is the one the panel was opened for, on the same cell.
CharacterGroup* PanelGroup(GameManager& game);
inline const CharacterGroup* PanelGroup(const GameManager& game) {
  return PanelGroup(const_cast<GameManager&>(game));  // a look-up: it changes nothing
}

// Opens the manager on the player's camp under the selected group, with no building open. Does
// nothing away from it.
void OpenEncampmentManager(GameManager& game);
void CloseEncampmentManager(GameManager& game);
// The group panel's controls and the Escape key, each with its click: the manager opens, or
// closes when open; the location panel opens on the place under the group.
void OnClick_ManageEncampment(GameManager& game);
void OnClick_CloseManageEncampment(GameManager& game);
void OnClick_EnterLocation(GameManager& game);
void OnClick_CloseEnterLocation(GameManager& game);
// Opens one building of the manager's camp.
void OpenEncampmentBuilding(GameManager& game, Building b);
// The camp, location and storage panels close once the selection changes or the group they were
// opened for leaves its cell; the screen calls this after anything has happened.
void ClosePlacePanelsIfGroupMoved(GameManager& game);

// A member of the group builds b.
bool HasAtLeastOnePersonBuilding(const CharacterGroup& group, Building b);
// Turns until the group's builders finish b: 1 when they do it in one (or nobody works on it).
int GetTurnsUntilConstructionComplete(const CharacterGroup& group, const Location& camp, Building b);
