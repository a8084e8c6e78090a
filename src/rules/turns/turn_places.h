// What the places do in a turn: a gang camp whose gang is gone brings it back after a while, and
// the player's camp finishes what its workshop and laboratory make.
#pragma once

struct GameManager;
struct Location;

inline constexpr int kTurnsToRespawnGang = 50;

// Every place, in list order.
void AdvancePlacesOneTurn(GameManager& game);
void RespawnGangOfCamp(GameManager& game, Location& camp);
void AdvanceCampCrafting(GameManager& game, Location& camp);
