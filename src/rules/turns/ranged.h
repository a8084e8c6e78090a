// A player group's shots at a horde two cells away, or farther from a camp's watch tower with a
// sniper on duty: only living members holding a firearm shoot, each shot takes one ammunition,
// and the horde does not strike back. Also the shot sounds and hit effects of every firearm.
#pragma once

#include <string_view>
#include <vector>

#include "model/item_id.h"

struct CharacterGroup;
struct GameManager;
struct Item;

void AttackRangedCharacterGroupZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde);
// The shooters' attack: the damage dealt against a screamer, brute or puker, else the kills.
int SetRangedSurvivorAttackZombie(GameManager& game, CharacterGroup& group, CharacterGroup& horde);

// Member indices, in member order, of the living members holding a firearm; any loud one among
// them marks the group's noise.
std::vector<int> GetListOfCharactersWithFirearmsEquiped(CharacterGroup& group);
// The first member holding the sniper rifle, respectively any firearm; 0 when none.
int GetFirstCharWithASniper(const CharacterGroup& group);
int GetFirstCharWithAFirearm(const CharacterGroup& group);

// The sound of a shot with this weapon; empty for none.
std::string_view GetSoundWeapon(const Item& weapon);

// The front member switched for a shot comes back 1.1 seconds later.
void UpdateCharacterSpriteAfterRangedAttack(GameManager& game, CharacterGroup& group);
