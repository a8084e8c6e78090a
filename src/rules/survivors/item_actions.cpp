/*
 * Carries out the presses and drags of the inventory panel on the selected group's items. The
 * picks are kept in the interface state as positions, not as items, so code here that sorts the
 * list or throws items away clears them afterwards. InventoryGroup decides which group the panel
 * may work on, and the panel's opening and sorting go through it. Reopening with
 * OnClick_OpenInventory(game, false) serves as the redraw after such a change: it ends dispose
 * mode, drops the picks and leaves the panel open.
 */
#include "rules/survivors/item_actions.h"

#include <algorithm>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/survivors/equipment.h"
#include "rules/survivors/feeding.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/store_at_camp.h"
#include "rules/world/tutorial.h"
#include "texts/console/health_lines.h"

namespace {

// The size is cast to int so that a negative position compares as negative; callers rely on this
// test before they index the list.
bool HoldsItem(const CharacterGroup& group, int position) {
  return position >= 0 && position < static_cast<int>(group.itemsInInventory.size());
}

// The sound of a used item: the dog's for its food, else the item's own.
void PlayConsumeSound(GameManager& game, const CharacterStats& member, const Item& item) {
  if (member.isDog && item.IsFood()) {
    game.cues.Push(cue::Sound{std::string(sound::kDogEat)});
  } else {
    SetConsumeItemSound(game, item.itemID);
  }
}

}  // namespace

// Every refusal comes before the erase, so a refused item stays in the inventory.
bool UseItem(GameManager& game, CharacterGroup& group, int memberIndex, int position) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(group.listOfCharacters.size())) return false;
  if (!HoldsItem(group, position)) return false;
  const CharacterStats& member = group.listOfCharacters[static_cast<std::size_t>(memberIndex)];
  // A copy, because the entry is erased before its sound, effect and message are dealt with.
  const Item item = group.itemsInInventory[static_cast<std::size_t>(position)];
  const TypeOfItem type = item.GetTypeOfItem();
  if (!member.IsAlive() || (type != TypeOfItem::MedicalConsumable && type != TypeOfItem::Food)) return false;
  if (item.itemID == ItemId::MedicBag && !member.HasProfession(Profession::Doctor)) {
    SetMessageOnlyMedicCanConsume(game);
    return false;
  }
  group.itemsInInventory.erase(group.itemsInInventory.begin() + position);
  // Tested before ConsumeItem runs, so that the health looked at is the one the member had before
  // the item took effect.
  if (member.currentHealth == 1) game.achievements->SetUnlockAchievement("1hp");
  PlayConsumeSound(game, member, item);
  ConsumeItem(game, group, memberIndex, item.itemID);
  SetMessageItemConsumed(game, static_cast<int>(item.itemID));
  return true;
}

// The result tells whether the press was spent, not whether the item was. A medic bag pressed for
// a living member who is no doctor gives true although UseItem refuses it, so the press does not
// go on to pick the bag.
bool PressItemForCardMember(GameManager& game, CharacterGroup& group, int position, bool secondaryWeapon) {
  const int m = game.ui.currentSelectedCharacterIndex;
  const CharacterStats* card = group.MemberAt(m);
  if (!card || !HoldsItem(group, position) || game.ui.isDisposeModeOn) return false;
  const CharacterStats& member = *card;
  const TypeOfItem type = group.itemsInInventory[static_cast<std::size_t>(position)].GetTypeOfItem();
  if (type == TypeOfItem::MedicalConsumable || type == TypeOfItem::Food) {
    if (!member.IsAlive()) return false;
    UseItem(game, group, m, position);
    return true;
  }
  // Stands after the food and medicine branch, so a dog can still eat and be treated but gets no
  // equipment.
  if (member.isDog) return false;
  switch (type) {
    case TypeOfItem::Melee:
    case TypeOfItem::Firearm:
      EquipItem(game, group, m, secondaryWeapon ? EquipSlot::WeaponSecondary : EquipSlot::Weapon, position);
      return true;
    case TypeOfItem::Armor: EquipItem(game, group, m, EquipSlot::Cloth, position); return true;
    case TypeOfItem::Helmet: EquipItem(game, group, m, EquipSlot::Helmet, position); return true;
    case TypeOfItem::Accessory: EquipAccessory(game, group, m, position); return true;
    // Ammunition, resources and junk end here, as nothing on the card takes them.
    default: return false;
  }
}

// Dropping 50 shots on 70 leaves 100 on the target and 20 at `from`; dropping 30 on 40 leaves 70
// on the target and removes the entry at `from`, which moves every later entry one place down.
bool MoveItemOnto(CharacterGroup& group, int from, int to) {
  if (from == to || !HoldsItem(group, from) || !HoldsItem(group, to)) return false;
  auto& items = group.itemsInInventory;
  Item& dragged = items[static_cast<std::size_t>(from)];
  Item& target = items[static_cast<std::size_t>(to)];
  if (dragged.IsAmmoStack() && target.IsAmmoStack()) {
    const int sum = dragged.uses + target.uses;
    if (sum > kAmmoStackSize) {
      dragged.uses = sum - kAmmoStackSize;
      target.uses = kAmmoStackSize;
    } else {
      // The target is written before the erase, since erasing can shift it and leaves both
      // references unusable.
      target.uses = sum;
      items.erase(items.begin() + from);
    }
  } else {
    std::swap(dragged, target);
  }
  return true;
}

// The new stack takes an entry of its own, hence the refusal when the inventory is full. A stack
// of 7 keeps 4 and the new one gets 3.
bool DivideAmmo(CharacterGroup& group, int position) {
  if (!HoldsItem(group, position) || group.InventoryIsFull()) return false;
  Item& stack = group.itemsInInventory[static_cast<std::size_t>(position)];
  if (!stack.IsAmmoStack() || stack.uses <= 1) return false;
  const int half = stack.uses / 2;
  stack.uses -= half;
  Item split(ItemId::FirearmAmmunition);
  split.uses = half;
  // Appended last: growing the list may move its entries, after which `stack` must not be used.
  group.itemsInInventory.push_back(split);
  return true;
}

void SelectItemOnInventory(GameManager& game, const CharacterGroup& group, int position, bool keep) {
  // Looks among the picks before testing the position, so a pick can be taken back even if no item
  // lies there any more.
  auto& picked = game.ui.indexOfItemsSelectedToThrowAway;
  const auto found = std::find(picked.begin(), picked.end(), position);
  if (found != picked.end()) {
    if (!keep) picked.erase(found);
    return;
  }
  if (HoldsItem(group, position)) picked.push_back(position);
}

void DeselectAnyInventoryItem(GameManager& game) {
  game.ui.indexOfItemsSelectedToThrowAway.clear();
  game.ui.isRemovalBoxShown = false;
}

void RefreshInventoryOfSelectedCharacterGroup(GameManager& game) { DeselectAnyInventoryItem(game); }

bool IsItemSelected(const GameManager& game, int position) {
  const auto& picked = game.ui.indexOfItemsSelectedToThrowAway;
  return std::find(picked.begin(), picked.end(), position) != picked.end();
}

void ThrowAwaySelectedItems(GameManager& game, CharacterGroup& group) {
  // The removal reads the picks by reference, so they can be cleared only after it; left standing,
  // they would point at the items that moved up.
  RemoveItemsAt(group, game.ui.indexOfItemsSelectedToThrowAway);
  DeselectAnyInventoryItem(game);
  game.cues.Push(cue::Sound{std::string(sound::kItemThrowAway)});
}

void SetDisposeMode(GameManager& game) { game.ui.isDisposeModeOn = !game.ui.isDisposeModeOn; }

void PressRemoveSelectedItems(GameManager& game) {
  game.ui.isRemovalBoxShown = true;
  game.ui.isDisposeModeOn = false;
}

void PressYesThrowItem(GameManager& game) {
  if (CharacterGroup* group = InventoryGroup(game)) ThrowAwaySelectedItems(game, *group);
  OnClick_OpenInventory(game, false);
}

void PressNoThrowAway(GameManager& game) {
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  DeselectAnyInventoryItem(game);
}

// Returns null for a group that is missing, inactive, not the player's or not controllable, so
// callers have to test the result.
CharacterGroup* InventoryGroup(GameManager& game) {
  CharacterGroup* group = game.world.Group(game.ui.selectedGroup);
  if (!group || !group->isCharacterGroupActive || !group->IsPlayerGroup() || !group->isControllable)
    return nullptr;
  return group;
}

void OnClick_OpenInventory(GameManager& game, bool openFromButton) {
  InterfaceState& ui = game.ui;
  if (!InventoryGroup(game)) return;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  ui.isDisposeModeOn = false;
  // The panels that work on the group's items or survivors close, their lists with them.
  if (ui.panels.camp) CloseEncampmentManager(game);
  CloseLocationPanel(game);
  CloseSplitJoinGroupPanel(game);
  CloseStoreAtCampPanel(game);
  ui.panels.attackOrTalk = false;
  // The split panel has just been closed, so its map mode must not stay on without it.
  if (ui.mapMode == MapMode::SplitJoin) ui.mapMode = MapMode::None;
  ui.tutorial.isLocationHintShown = ui.tutorial.isEncampmentHintShown = ui.tutorial.isAssignJobHintShown =
      false;
  ContinueTutorialFrom(game, TutorialBox::OpenInventory);
  if (openFromButton) {
    ui.isRemovalBoxShown = false;
    // The other panels are already closed by now, so a button press that closes the inventory
    // closes them as well.
    if (ui.panels.groupInventory) {
      OnClick_CloseInventory(game);
      return;
    }
  }
  ui.panels.groupInventory = true;
  ui.panels.information = false;  // the inventory would lie under it
  RefreshInventoryOfSelectedCharacterGroup(game);
}

void OnClick_CloseInventory(GameManager& game) {
  game.diplomacy.chooseDiplomacy = -1;
  game.cues.Push(cue::Sound{std::string(sound::kClick)});
  game.ui.panels.groupInventory = false;
  game.ui.isDisposeModeOn = false;
  DeselectAnyInventoryItem(game);
}

void SortInventoryItemsBy(GameManager& game, int typeOfItem) {
  CharacterGroup* group = InventoryGroup(game);
  if (!group) return;
  // The picks still hold positions of the old order until the reopening below clears them.
  SortInventoryBy(*group, typeOfItem);
  OnClick_OpenInventory(game, false);
}

// Steps through the orders in a ring: order 6 is followed by 0. The value returned is the one from
// before the step, and the step is taken even when no group can be sorted.
int SortItemsButton(GameManager& game) {
  const int applied = game.ui.sortValue;
  SortInventoryItemsBy(game, applied);
  game.ui.sortValue = (applied + 1) % kSortOrderCount;
  return applied;
}

int GetMaxCarryValueFromListOfStats(const std::vector<CharacterStats>& members) {
  int carry = 0;
  for (const CharacterStats& member : members) carry += member.GetCarryValueOfCharacter();
  return carry;
}

// Subtracted from GetMaxCarryValueFromListOfStats for the same list, this leaves what the living
// carry: 15 in all with 5 from the dead leaves 10.
int GetDeadCarryValueFromListOfStats(const std::vector<CharacterStats>& members) {
  int carry = 0;
  for (const CharacterStats& member : members) {
    if (member.currentHealth < 1) carry += member.GetCarryValueOfCharacter();
  }
  return carry;
}
