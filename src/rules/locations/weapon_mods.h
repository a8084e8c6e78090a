// Weapon mods fitted in the camp's workshop: which firearm takes a sight, a grip or a suppressor,
// what each costs, and fitting one to the weapon a survivor carries.
#pragma once

#include <vector>

#include "model/item.h"
#include "model/resources.h"

struct CharacterGroup;
struct CharacterStats;
struct GameManager;
struct Location;

inline constexpr std::array kWeaponMods{WeaponMod::Sight, WeaponMod::Grip, WeaponMod::Suppressor};

bool TakesMod(ItemId weapon, WeaponMod mod);
// All zero for a weapon that does not take the mod.
ResourceAmounts ModCost(ItemId weapon, WeaponMod mod);
bool CanUpgradeItemWithCost(const Location& camp, ItemId weapon, WeaponMod mod);
// The members, in order, whose weapon slot holds a firearm; the secondary weapon does not count.
std::vector<int> MembersWithFirearm(const CharacterGroup& group);
// Fits the mod to the weapon the member carries and pays for it. Refused when the camp has no
// workshop, the weapon does not take it or has it already, or the stores do not cover it.
bool FitWeaponMod(GameManager& game, Location& camp, CharacterStats& member, WeaponMod mod);
