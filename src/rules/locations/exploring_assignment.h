// The location panel as the rules see it: opening it on the place under the selected group,
// choosing a zone, and putting members of the group to explore an area or taking them off.
#pragma once

struct CharacterGroup;
struct GameManager;
struct Location;

inline constexpr int kRunwayZone = 4;

// Opens the panel on the explorable place under the selected group, with no zone chosen, and
// puts back the explorers of the group's last visit there.
void OpenLocationPanel(GameManager& game);
void CloseLocationPanel(GameManager& game);
// 0..3 an area, 4 the runway; any other number chooses nothing.
void SelectLocationDropZone(GameManager& game, int zone);
// The areas the place shows (0 for the camps, which have none).
int AreaCountOf(const Location& place);
// The airport's runway can be cleared: the plane is arranged and has not landed.
bool IsRunwayShown(const GameManager& game, const Location& place);
// The quest event waiting at the place, as its tooltip number 50..57, or -1 for none.
int PendingQuestEventAt(const GameManager& game, const Location& place);
// Puts the member on the zone of the place under the group, whatever job it had, and remembers
// it as the member's last layout. Dogs may explore too.
bool AssignToExplore(GameManager& game, CharacterGroup& group, int memberIndex, int zone);
void PressLocationRemoveCharacterFromExploring(CharacterGroup& group, int memberIndex);
// Every member who last explored this place goes back to its zone there.
void PressLastLayoutExplore(GameManager& game, CharacterGroup& group);
