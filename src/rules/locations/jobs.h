// Taking survivors off their jobs, and putting the player's camp on the map.
#pragma once

#include "engine/hex/hex_point.h"
#include "model/building.h"

struct CharacterGroup;
struct GameManager;
struct Location;
struct MapGenerator;

// Every job of the group stops, the wood cutting too, and the last exploring place is forgotten.
void CompleteRemoveAnyCharacterJob(CharacterGroup& group);
// The builders of one building stop; the builders of others keep working.
void RemoveAnyCharacterFromThisJob(CharacterGroup& group, Building b);

// Founds the player's camp on the cell and returns it.
Location& SetEncampment(GameManager& game, engine::HexPoint cell);
// The first controllable player group on the map carrying Survival Tents, or none.
CharacterGroup* GetPlayerGroupWithCampItem(MapGenerator& world);
// The camp founded under that group, unless it stands on a forest, a place, a mountain or a
// temporary place; then the next turn tries again.
void SetPlayerCampByForce(GameManager& game);
