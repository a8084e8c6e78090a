/*
 * Items move between a member's six slots and the inventory shared by the group. EquipItem and
 * UnequipItem finish their checks before moving an item, reach the slot through EquipmentIn, and
 * end in AfterChange so that stats and sight match the new gear. EquipAccessory just chooses a
 * utility slot and leaves the checks and the move to EquipItem.
 */
#include "rules/survivors/equipment.h"

#include "model/game_manager.h"
#include "rules/survivors/upkeep.h"
#include "rules/world/line_of_sight.h"
#include "rules/world/tutorial.h"
#include "texts/console/health_lines.h"

namespace {

// The arming box moves on once more main weapons than this have been taken into a hand.
constexpr int kWeaponsBeforeTutorialMovesOn = 3;

bool IsUtility(EquipSlot slot) { return slot == EquipSlot::Utility1 || slot == EquipSlot::Utility2; }

// Stats follow every change of equipment, and the sight follows binoculars and goggles either way.
void AfterChange(GameManager& game, CharacterStats& member, EquipSlot slot) {
  member.RefreshStats();
  if (IsUtility(slot)) SetLineOfSightForPlayerGroups(game);
}

}  // namespace

std::optional<Item>& EquipmentIn(CharacterStats& member, EquipSlot slot) {
  switch (slot) {
    case EquipSlot::Weapon: return member.equipmentWeaponItem;
    case EquipSlot::Cloth: return member.equipmentClothItem;
    case EquipSlot::Utility1: return member.equipmentUtilityItem1;
    case EquipSlot::Utility2: return member.equipmentUtilityItem2;
    case EquipSlot::Helmet: return member.equipmentHelmetItem;
    case EquipSlot::WeaponSecondary: break;
  }
  // The secondary weapon is returned after the switch, so a value outside the enum also lands here
  // and the function has a reference to return on each path.
  return member.equipmentWeaponSecondaryItem;
}

const std::optional<Item>& EquipmentIn(const CharacterStats& member, EquipSlot slot) {
  // The cast lets both overloads share one switch; the result goes back as const, so the member is
  // not changed through it.
  return EquipmentIn(const_cast<CharacterStats&>(member), slot);
}

bool SlotTakes(EquipSlot slot, const Item& item) {
  switch (item.GetTypeOfItem()) {
    case TypeOfItem::Melee:
    case TypeOfItem::Firearm: return slot == EquipSlot::Weapon || slot == EquipSlot::WeaponSecondary;
    case TypeOfItem::Armor: return slot == EquipSlot::Cloth;
    case TypeOfItem::Accessory: return IsUtility(slot);
    case TypeOfItem::Helmet: return slot == EquipSlot::Helmet;
    default: return false;
  }
}

bool CanWearProsthetic(const CharacterStats& member, const Item& item) {
  if (item.itemID == ItemId::ProstheticArm) return member.HasAnArmAmputated();
  if (item.itemID == ItemId::ProstheticLeg) return member.HasALegAmputated();
  return true;
}

bool IsCharacterInventoryFull(const CharacterGroup& group) {
  return static_cast<int>(group.itemsInInventory.size()) >= group.GetMaxCarryValue();
}

bool EquipItem(GameManager& game, CharacterGroup& group, int memberIndex, EquipSlot slot, int position) {
  CharacterStats* member = group.MemberAt(memberIndex);
  auto& items = group.itemsInInventory;
  if (!member || member->isDog || position < 0 || position >= static_cast<int>(items.size())) return false;
  // The iterator stays valid until the erase below, because nothing before it adds to or removes
  // from the inventory.
  const auto at = items.begin() + position;
  if (!SlotTakes(slot, *at)) return false;
  if (!CanWearProsthetic(*member, *at)) {
    SetMessageCharMustBeAmputeeToEquip(game);
    return false;
  }
  // The count grows only for the main weapon slot and after the checks have passed, so refused
  // attempts do not count. With the limit at 3, the fourth weapon is the first to move the
  // tutorial on.
  if (slot == EquipSlot::Weapon && ++game.ui.equippedSurvivors > kWeaponsBeforeTutorialMovesOn)
    ContinueTutorialFrom(game, TutorialBox::ArmSurvivors);
  // A copy is needed because the inventory place is overwritten or erased before the slot is
  // filled.
  const Item taken = *at;
  std::optional<Item>& worn = EquipmentIn(*member, slot);
  // A swap keeps the inventory the same size, so equipping works even with a full inventory; with
  // an empty slot the inventory shrinks by one.
  if (worn) {
    *at = *worn;
  } else {
    items.erase(at);
  }
  worn = taken;
  // The check comes after the guitar is in the slot, so CheckForRockstar sees the group with it
  // equipped.
  if (slot == EquipSlot::Weapon && taken.itemID == ItemId::RockGuitar) {
    if (CheckForRockstar(group)) game.achievements->SetUnlockAchievement("rockstar");
  }
  AfterChange(game, *member, slot);
  return true;
}

bool EquipAccessory(GameManager& game, CharacterGroup& group, int memberIndex, int position) {
  const CharacterStats* member = group.MemberAt(memberIndex);
  if (!member) return false;
  EquipSlot slot = EquipSlot::Utility1;
  // The second slot is chosen only when the first is taken and the second is free. With both
  // taken, the first slot's accessory is swapped out.
  if (member->equipmentUtilityItem1 && !member->equipmentUtilityItem2) slot = EquipSlot::Utility2;
  return EquipItem(game, group, memberIndex, slot, position);
}

bool UnequipItem(GameManager& game, CharacterGroup& group, int memberIndex, EquipSlot slot) {
  CharacterStats* member = group.MemberAt(memberIndex);
  if (!member) return false;
  std::optional<Item>& worn = EquipmentIn(*member, slot);
  if (!worn || IsCharacterInventoryFull(group)) return false;
  group.itemsInInventory.push_back(*worn);
  worn.reset();
  AfterChange(game, *member, slot);
  return true;
}
