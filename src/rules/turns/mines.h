// Proximity mines: a player group plants one on its cell, and it blows up under the next horde or
// gang that steps there. Player groups walk over it unharmed.
#pragma once

struct CharacterGroup;
struct GameManager;
struct WalkableNodeCell;

inline constexpr int kProxMineMinDamage = 220;
inline constexpr int kProxMineMaxDamage = 300;  // drawn below this

// The group panel offers the mine only on normal ground or forest, with no temporary place and no
// mine on the cell, to a group that carries one.
bool CanPlantProxMine(GameManager& game, const CharacterGroup& group);
// The mine button: plants with the selected group; it costs no action point.
void PressProximityMine(GameManager& game);
void SetMine(GameManager& game, CharacterGroup& group);
void Remove1ProxMine(CharacterGroup& group);
void SetMineSetMessageOnChar(GameManager& game, CharacterGroup& group);

// The damage for a screamer, brute or puker, else the zombies killed.
int ZombieTakeDamageFromProxMine(GameManager& game, CharacterGroup& horde);
// The damage dealt, shared out over a drawn number of living members.
int NPCGroupTakeDamageFromProxMine(GameManager& game, CharacterGroup& gang);

// A horde or gang has just taken the mined cell and been shown there.
void ExplodeProxMineUnderHorde(GameManager& game, CharacterGroup& horde, WalkableNodeCell& cell);
void ExplodeProxMineUnderGang(GameManager& game, CharacterGroup& gang, WalkableNodeCell& cell);
