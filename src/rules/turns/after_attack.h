// What follows every change of a group's members by damage: the labels, and a group left with no
// living member taken off the map. Safe to repeat: a group no longer active is left alone.
#pragma once

#include "engine/time/routine.h"

struct CharacterGroup;
struct GameManager;

enum class AttackKind : int { Melee = 0, Ranged = 1, Explosion = 2, HordeOwnAttack = 4, Car = 5 };

void UpdateCharacterGroup(GameManager& game, CharacterGroup& group, AttackKind kind);
// The part of the update that a player group's losses call for, without the work experience:
// the V.I.P.'s death and the group's elimination. Safe to repeat.
void HandlePlayerGroupDeath(GameManager& game, CharacterGroup& group);
// Members who died were taken out of the list: the front member is looked up within it again.
void ClampFrontCharacter(CharacterGroup& group);

// The floating texts over a token.
void SetDamageOnThisChar(GameManager& game, CharacterGroup& group, int damage);
void SetKillOnThisChar(GameManager& game, CharacterGroup& group, int killed);

// A gang's answer to the player's attack.
void WasAttacked(CharacterGroup& gang);

// The token darkens, fades and goes back to the pool.
void FadeOutCharacterGroup(GameManager& game, CharacterGroup& group, bool isToKill);
