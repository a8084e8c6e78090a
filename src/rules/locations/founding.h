// Founding the player's camp from Survival Tents and packing it up again, renaming a camp, and
// pillaging and razing the camps of the gangs. Each acts on the group given and tests its own
// conditions.
#pragma once

#include <string_view>

struct CharacterGroup;
struct GameManager;
struct Location;

// The Yes to the founding question: an action point and the tents for a camp on the group's cell.
bool FoundEncampment(GameManager& game, CharacterGroup& group);
// The typed name, cleaned of the characters the save file keeps for itself; empty is allowed.
void RenameEncampment(GameManager& game, Location& camp, std::string_view typed);
// Asks whether to pack up, for this group; refused with a full inventory or once a building of
// the camp stands.
bool CanPackUp(const Location& camp);
void OnClick_PackUp(GameManager& game, CharacterGroup& group, Location& camp);
// The Yes to the pack-up question: the camp goes with all it held, the group asked gets the
// tents back and its members leave their camp jobs.
bool ConfirmPackUpEncampment(GameManager& game);
// The loot a gang has brought home to its camp, for an action point.
bool PressPillageEncampment(GameManager& game, CharacterGroup& group);
// One level of a camp whose gang is gone, for an action point; at level 0 it disappears.
bool PressRazeEncampment(GameManager& game, CharacterGroup& group);
