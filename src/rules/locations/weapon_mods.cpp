/*
 * Prices weapon mods and fits them from one table, kModPrices, where a pair of weapon and mod
 * without a row means that the weapon does not take the mod. TakesMod and ModCost both look the
 * pair up through PriceOf, so they cannot disagree. FitWeaponMod makes every check before it
 * changes the weapon or the stores, so a refusal costs nothing.
 */
#include "rules/locations/weapon_mods.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_stores.h"

namespace {

struct ModPrice {
  ItemId weapon;
  WeaponMod mod;
  int materials;
  int tools;
  int mechanicPieces;
};

constexpr std::array<ModPrice, 9> kModPrices{{
    {ItemId::Handgun, WeaponMod::Suppressor, 10, 3, 0},
    {ItemId::SubmachineGun, WeaponMod::Sight, 7, 3, 1},
    {ItemId::SubmachineGun, WeaponMod::Grip, 8, 2, 1},
    {ItemId::Shotgun, WeaponMod::Sight, 12, 2, 1},
    {ItemId::Shotgun, WeaponMod::Grip, 14, 2, 1},
    {ItemId::AssaultRifle, WeaponMod::Suppressor, 24, 6, 2},
    {ItemId::Ak47AssaultRifle, WeaponMod::Grip, 22, 5, 4},
    {ItemId::SniperRifle, WeaponMod::Sight, 20, 5, 4},
    {ItemId::SniperRifle, WeaponMod::Grip, 18, 6, 4},
}};

const ModPrice* PriceOf(ItemId weapon, WeaponMod mod) {
  const auto it = std::find_if(kModPrices.begin(), kModPrices.end(),
                               [&](const ModPrice& p) { return p.weapon == weapon && p.mod == mod; });
  return it == kModPrices.end() ? nullptr : &*it;
}

}  // namespace

bool TakesMod(ItemId weapon, WeaponMod mod) { return PriceOf(weapon, mod) != nullptr; }

// A pair without a row costs nothing, which any camp can afford, so TakesMod has to be asked
// first, as FitWeaponMod does.
ResourceAmounts ModCost(ItemId weapon, WeaponMod mod) {
  ResourceAmounts cost;
  if (const ModPrice* p = PriceOf(weapon, mod)) {
    cost[Resource::ConstructionMaterials] = p->materials;
    cost[Resource::Tools] = p->tools;
    cost[Resource::MechanicPieces] = p->mechanicPieces;
  }
  return cost;
}

bool CanUpgradeItemWithCost(const Location& camp, ItemId weapon, WeaponMod mod) {
  const ResourceAmounts cost = ModCost(weapon, mod);
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    // An exact match is enough: the assault rifle's suppressor passes with 24, 6 and 2 in store
    // and fails with 24, 6 and 1.
    if (cost.amount[i] > 0 && camp.stored.amount[i] < cost.amount[i]) return false;
  }
  return true;
}

std::vector<int> MembersWithFirearm(const CharacterGroup& group) {
  std::vector<int> members;
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    // The numbers returned are positions in listOfCharacters, so they hold only until that list
    // changes.
    const std::optional<Item>& weapon = group.listOfCharacters[i].equipmentWeaponItem;
    if (weapon && weapon->IsFirearm()) members.push_back(static_cast<int>(i));
  }
  return members;
}

bool FitWeaponMod(GameManager& game, Location& camp, CharacterStats& member, WeaponMod mod) {
  // The click is heard even when the fitting is refused.
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  std::optional<Item>& weapon = member.equipmentWeaponItem;
  if (camp.typeOfLocation != LocationKind::PlayerCamp || !camp.GetHasThisBuilding(Building::Workshop))
    return false;
  if (!weapon || !TakesMod(weapon->itemID, mod) || weapon->HasMod(mod)) return false;
  if (!CanUpgradeItemWithCost(camp, weapon->itemID, mod)) return false;
  weapon->SetMod(mod);
  SpendResources(camp, ModCost(weapon->itemID, mod));
  return true;
}
