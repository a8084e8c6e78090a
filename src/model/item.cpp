/*
 * Sorts an item into the classes the rules ask about, by its catalogue type or, where that is too
 * broad, by its id.
 */
#include "model/item.h"

bool Item::IsScrapable() const {
  switch (GetTypeOfItem()) {
    case TypeOfItem::Resource:
    case TypeOfItem::MedicalConsumable:
    case TypeOfItem::Food:
    case TypeOfItem::Ammo: return false;
    default: return true;
  }
}

bool Item::IsUseResource() const {
  // The range test relies on the building resources staying consecutive in ItemId, from Wood to
  // AdvancedTools.
  return GetTypeOfItem() == TypeOfItem::Resource && ToInt(itemID) >= ToInt(ItemId::Wood) &&
         ToInt(itemID) <= ToInt(ItemId::AdvancedTools);
}

bool Item::GetIsSupportWeapon() const {
  return itemID == ItemId::Grenade || itemID == ItemId::CocktailMolotov || itemID == ItemId::Rocket ||
         itemID == ItemId::ProximityMine;
}

FoundItemKind Item::GetFoundItemKind() const {
  switch (GetTypeOfItem()) {
    case TypeOfItem::Firearm: return FoundItemKind::Firearm;
    case TypeOfItem::Armor: return FoundItemKind::Cloth;
    case TypeOfItem::Accessory: return FoundItemKind::Accessory;
    case TypeOfItem::Resource: return FoundItemKind::Resource;
    case TypeOfItem::MedicalConsumable: return FoundItemKind::Consumable;
    case TypeOfItem::Food: return FoundItemKind::Food;
    // Ammunition lands here along with melee weapons, as does an id outside the catalogue, whose
    // entry is melee.
    default: return FoundItemKind::MeleeWeapon;
  }
}
