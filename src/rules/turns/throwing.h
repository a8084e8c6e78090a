// Throwing a grenade or a Cocktail Molotov at a highlighted cell: on a horde the blast runs over
// its zombies at once, on an empty cell it only makes noise. The item then flies there and blows
// up; a molotov sets a forest on fire.
#pragma once

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"
#include "model/group_handle.h"
#include "model/item_id.h"

struct CharacterGroup;
struct GameManager;
struct WalkableNodeCell;

inline constexpr double kThrowSecondsPerCell = 0.12;

void AttackWithThrowableItemCharacterGroupZombie(GameManager& game, CharacterGroup& group,
                                                 engine::HexPoint targetCell, bool onEnemy);
// The selected throwable: the Cocktail Molotov when chosen, else the grenade.
ItemId GetThrowableItemBeingUsed(const GameManager& game);
void RemoveThrowableItem(const GameManager& game, CharacterGroup& group);
int GetThrowableDamageBeingUse(GameManager& game);
// The blast on a horde: the damage for a screamer, brute or puker, else the zombies killed.
int SetThrowableItemSurvivorAttackZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde);
// The flight from the group's token to the cell, and the explosion there.
engine::Routine ThrowHEat(GameManager& game, GroupHandle group, engine::HexPoint targetCell, ItemId item);
