// Gangs raiding the player's camp, the raid reported when the player comes home, and a gang
// camp's name and tint by its owner.
#pragma once

struct GameManager;
struct Location;

// 31 draws from the stores (never wood), then some built buildings drop to 0 and the defence is
// recomputed at once, so the badge and the next horde see the walls that are down.
void GetRaided(GameManager& game, Location& camp, int numberOfRaiders);
// The smoke over a gang camp the player pillaged or razed.
void RaidAnNPCEncampment(Location& camp);
// A raid not yet reported is told once: the smoke clears and, at the player's camp, a notice and a
// line follow.
void CheckIfItWasRaided(GameManager& game, Location& camp);
// No live gang carries the camp's owner id.
bool IsNPCEncampmentOwnersDeath(const GameManager& game, const Location& camp);
