// How far each attack reaches, the attack orders the cell input gives, the attack preview of the
// group panel, the member switch that keeps a survivor out of attacks, and the guard switch.
#pragma once

#include "engine/hex/hex_point.h"

struct CharacterGroup;
struct GameManager;
struct MapGenerator;

// Cells on a shortest path over the whole grid, both ends counted: hex distance + 1.
int RealDistanceFromPoints(engine::HexPoint a, engine::HexPoint b);
// A horde two steps away; three too from a camp with a watch tower. A neighbour never is.
bool HasZombieAt2Range(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p);
// A horde three to five steps away.
bool HasZombieMoreThan2DistanceAndLessThanMax(const MapGenerator& world, const CharacterGroup& group,
                                              engine::HexPoint p);
// The same two reaches for a gang.
bool HasNPCSurvivorAt2Range(const MapGenerator& world, const CharacterGroup& group, engine::HexPoint p);
bool HasNPCSurvivorMoreThan2DistanceAndLessThanMax(const MapGenerator& world, const CharacterGroup& group,
                                                   engine::HexPoint p);
bool SelectedGroupHasASniperOnTower(GameManager& game);

// The orders check nothing; their callers have.
void AttackEnemyCharacterZombie(GameManager& game, CharacterGroup& group, engine::HexPoint p);
void AttackRangedEnemyCharacterZombie(GameManager& game, CharacterGroup& group, engine::HexPoint p);
void AttackEnemyCharacterWithThrowable(GameManager& game, CharacterGroup& group, engine::HexPoint p,
                                       bool onEnemy);

// The preview while the pointer rests on a target; hasEnemyNear for a neighbour.
void SetCharactersThatCanAttack(GameManager& game, bool hasEnemyNear, CharacterGroup& attacker,
                                const CharacterGroup& target);
void HideAllCharactersThatCanAttackSignal(GameManager& game);
// Flips a member of the selected group in or out of attacks.
void SetDisableAttackThisCharCard(GameManager& game, int memberIndex);
void PressGuardMode(GameManager& game);
