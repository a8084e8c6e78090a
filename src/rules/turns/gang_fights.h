// Fights between the player's groups and the gangs, both ways, and a gang's answer to a horde:
// who is struck, the hit chances and damage, and what a gang does when it loses members.
#pragma once

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"

struct CharacterGroup;
struct GameManager;

// The player's orders on the gang standing on a cell; nothing when none stands there.
void AttackEnemyNPCSurvivor(GameManager& game, CharacterGroup& group, engine::HexPoint p);
void AttackRangedEnemyNPCSurvivor(GameManager& game, CharacterGroup& group, engine::HexPoint p);

// The melee exchange: the group strikes, the gang strikes back with every living member.
void AttackCharacterNPCSurvivor(GameManager& game, CharacterGroup& group, CharacterGroup& gang);
// Shots at a gang, never answered.
void AttackRangedNPCSurvivorGroup(GameManager& game, CharacterGroup& group, CharacterGroup& gang);
// The player's blows on a gang, melee or shots; the damage dealt.
int SetSurvivorAttackNPCSurvivor(GameManager& game, CharacterGroup& group, CharacterGroup& gang);
int SetRangedSurvivorAttackNPCSurvivor(GameManager& game, CharacterGroup& group, CharacterGroup& gang);
// A blast of this damage on a gang: some of its living members, each next one half the last.
int SetThrowableItemSurvivorAttackNPC(GameManager& game, CharacterGroup& group, CharacterGroup& gang,
                                      int damage);

// A grenade or molotov thrown at the gang on the cell.
void AttackEnemyNPCCharacterWithThrowable(GameManager& game, CharacterGroup& group, engine::HexPoint p);
void AttackWithThrowableItemNPCGroup(GameManager& game, CharacterGroup& group, engine::HexPoint p);

// The gang's attacks chosen by its behaviour.
void NPCGroupAttackSurvivorGroupNear(GameManager& game, CharacterGroup& gang, CharacterGroup& player);
void NPCGroupAttackSurvivorGroupAtRange(GameManager& game, CharacterGroup& gang, CharacterGroup& player);
// The gang's blows on a player group, in melee or at range.
void SetNPCGroupAttackSurvivorPlayer(GameManager& game, CharacterGroup& gang, CharacterGroup& player);
void SetNPCGroupAttackSurvivorPlayerAtRange(GameManager& game, CharacterGroup& gang, CharacterGroup& player);
// A gang struck by a horde strikes back.
void SetNPCSurvivorAttackZombie(GameManager& game, CharacterGroup& gang, CharacterGroup& horde);

// A gang that lost members to `attacker`: less reputation, and maybe a retreat or a peace offer.
void LostCharacterMember(GameManager& game, CharacterGroup& gang, CharacterGroup& attacker);
engine::Routine SetRetreatMessageDelay(GameManager& game, CharacterGroup& gang);
void SetRetreatMessage(GameManager& game, CharacterGroup& gang);
