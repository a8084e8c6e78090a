// What a horde does to others: its bites and a brute's blows on a group next to it, the damage
// to the car the group drives, the infection of a bitten survivor, the puker's blinding vomit,
// the attack on the player's camp and what its defences deal back, and the calls of screamers
// and brutes for more zombies.
#pragma once

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct GameManager;
struct Location;

// A horde's attack on a group next to it, or the vomit of a puker.
void AttackCharacterSurvivorGroup(GameManager& game, CharacterGroup& horde, CharacterGroup& target);
void AttackCharacterSurvivorGroupWithPuke(GameManager& game, CharacterGroup& horde, CharacterGroup& target);

// The strike on a group outside a defended camp, and the target's fight-back.
void Functions_AttackCharacterSurvivorGroup(GameManager& game, CharacterGroup& horde, CharacterGroup& target);
void Function_AttackSurvivorGroupWithPuke(GameManager& game, CharacterGroup& horde, CharacterGroup& target);

// How many zombies bite the target: from its living members up, more on harder games.
int GetZombiesToAttackBasedOnDifficulty(GameManager& game, const CharacterGroup& target);
// In the player's turn only members still switched on for attacks can be struck.
void SetZombieAttackSurvivor(GameManager& game, CharacterGroup& horde, CharacterGroup& target,
                             bool isPlayerTurn);
void SetZombieBruteAttackSurvivor(GameManager& game, CharacterGroup& brute, CharacterGroup& target,
                                  bool isPlayerTurn);
void SetZombieAttackNPCSurvivor(GameManager& game, CharacterGroup& horde, CharacterGroup& gang);
void SetZombiePukeSurvivor(GameManager& game, CharacterGroup& target);

// The horde hits the camp's defences, facing that cell.
void ZombieGroupAttackEncampmentDefenses(GameManager& game, CharacterGroup& horde, Location& camp,
                                         engine::HexPoint face);
// The spiked wall, the electric fence and the ground traps hit the horde. An electrician among
// the defenders makes the fence strike more often.
void ZombieGroupTakeDamageFromDefences(GameManager& game, CharacterGroup& horde, Location& camp,
                                       const CharacterGroup* defenders);
// A brute beside the player's camp at that cell attacks it.
void SetDamageThisEncampment(GameManager& game, CharacterGroup& brute, engine::HexPoint campCell);

void ZombieCallerAbility(GameManager& game, CharacterGroup& screamer);
void ZombieBossCallEffect(GameManager& game, CharacterGroup& brute, engine::HexPoint cell);
