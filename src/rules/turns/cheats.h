// The developer's console: a code field whose codes reveal the map or show and hide the cheat
// button, and the cheat panel's operations on the member whose card is open, on the selected
// group, its camp, and the world. The flags they switch are not saved.
#pragma once

#include <string_view>

#include "model/item_id.h"

struct GameManager;

// The code field's submit: each code is tested on its own; the field then empties and hides.
void InputText(GameManager& game, std::string_view typed);

void PressCheats(GameManager& game);
void CloseCheatsPanel(GameManager& game);

// On the member whose character card is open; nothing changes with the card closed.
void LevelUp(GameManager& game);
void RestoreHealth(GameManager& game);
void RestoreHunger(GameManager& game);
// On the selected player group.
void AddSurvivor(GameManager& game);
void SetItem(GameManager& game, ItemId id);
void FullStock(GameManager& game);
void SpawnNearby(GameManager& game);
// On the world; the switches tell the new state back.
bool InstantBuild(GameManager& game);
bool SetAlwaysEvents(GameManager& game);
bool InfectAlways(GameManager& game);
void SpawnBrute(GameManager& game);
// 0 stops the rain; 1 to 3 rain light, medium or heavy.
void SetRainLevel(GameManager& game, int level);
void RemoveFogCheat(GameManager& game);
