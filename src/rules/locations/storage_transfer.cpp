/*
 * Moves items between a group's inventory and the camp's storage, and breaks items down into the
 * camp's stores. A press on an item either transfers it or goes to Scrap, which refuses, asks
 * first or hands over to ScrapAt. The question lives in game.ui.scrapQuestion as a position plus
 * the ids of both lists; while it is shown, presses on items are ignored, and
 * CloseScrapQuestionIfListsChanged drops it if either list no longer matches. PressConfirmScrapYes
 * and PressConfirmScrapNo both clear it.
 */
#include "rules/locations/storage_transfer.h"

#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/late_save.h"
#include "rules/events/quests.h"
#include "rules/locations/camp_stores.h"
#include "rules/survivors/inventory.h"
#include "rules/world/map_queries.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "texts/console/camp_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/console/storage_lines.h"

namespace {

void Click(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kClick)}); }

bool Holds(const std::vector<Item>& items, int position) {
  return position >= 0 && position < static_cast<int>(items.size());
}

std::vector<ItemId> IdsOf(const std::vector<Item>& items) {
  std::vector<ItemId> ids;
  ids.reserve(items.size());
  for (const Item& item : items) ids.push_back(item.itemID);
  return ids;
}

// A firearm is scrapped only on a plain left press in scrap mode.
bool CanBeScrapped(const Item& item, bool plainLeftInScrapMode) {
  if (!item.IsScrapable()) return false;
  // Other scrapable items accept either press, in scrap mode or not; a firearm pressed right is
  // refused even in scrap mode.
  return item.GetTypeOfItem() != TypeOfItem::Firearm || plainLeftInScrapMode;
}

// Only some refusals are told: a firearm pressed otherwise, or food pressed left, is silent.
bool TellsRefusal(const Item& item, StoragePress press) {
  switch (item.GetTypeOfItem()) {
    case TypeOfItem::MedicalConsumable:
    case TypeOfItem::Resource:
    case TypeOfItem::Ammo: return true;
    case TypeOfItem::Food: return press == StoragePress::Right;
    default: return false;
  }
}

// Breaks the item down into the camp's stores and takes it off its list.
ResourceAmounts ScrapAt(GameManager& game, Location& camp, std::vector<Item>& list, int position) {
  // The id is copied out first because the item is gone from the list after the erase. Callers
  // must have checked the position.
  const ItemId id = list[static_cast<std::size_t>(position)].itemID;
  const ResourceAmounts yield = AddScrappedItem(game.world, camp, id);
  list.erase(list.begin() + position);
  game.cues.Push(cue::Sound{sound::AnyOf(game.soundRandom, sound::kScrap)});
  SaveLateGameFunction(game);
  return yield;
}

void Scrap(GameManager& game, Location& camp, CharacterGroup& group, bool storage, int position,
           StoragePress press) {
  std::vector<Item>& list = storage ? camp.itemsInInventory : group.itemsInInventory;
  const Item& item = list[static_cast<std::size_t>(position)];
  const bool plainLeftInScrapMode = press == StoragePress::Left && game.ui.isScrapMode;
  if (!CanBeScrapped(item, plainLeftInScrapMode)) {
    if (TellsRefusal(item, press)) SetMessageCantScrapThatItem(game);
    return;
  }
  // With the confirmation on, nothing is broken down yet: that waits for PressConfirmScrapYes.
  if (game.settings.scrapConfirmation) {
    DisplayScrapConfirmationPanel(game, camp, group, storage, position);
    return;
  }
  ScrapAt(game, camp, list, position);
}

}  // namespace

void PressStoredItem(GameManager& game, Location& camp, CharacterGroup& group, int position,
                     StoragePress press) {
  if (game.ui.scrapQuestion.isShown || !Holds(camp.itemsInInventory, position)) return;
  // Asks whether one more item would go over the limit: 10 carried with a limit of 10 gives 11 >
  // 10, so full.
  const bool full = static_cast<int>(group.itemsInInventory.size()) + 1 > group.GetMaxCarryValue();
  if (press == StoragePress::Left && full) {
    SetMessageCantTransfer(game);
    return;
  }
  // The item is copied to the group before it is erased from the camp, as the erase would destroy
  // the source.
  if (press == StoragePress::Left && !game.ui.isScrapMode) {
    group.itemsInInventory.push_back(camp.itemsInInventory[static_cast<std::size_t>(position)]);
    camp.itemsInInventory.erase(camp.itemsInInventory.begin() + position);
    return;
  }
  Scrap(game, camp, group, true, position, press);
}

void PressGroupItemInStorage(GameManager& game, Location& camp, CharacterGroup& group, int position,
                             StoragePress press) {
  if (game.ui.scrapQuestion.isShown || !Holds(group.itemsInInventory, position)) return;
  if (press != StoragePress::Left || game.ui.isScrapMode) {
    Scrap(game, camp, group, false, position, press);
    return;
  }
  // A copy, since the id is still read after the item has been erased from the inventory.
  const Item item = group.itemsInInventory[static_cast<std::size_t>(position)];
  if (item.IsUseResource()) {
    AddResourceToLocation(camp, item);
  } else {
    camp.itemsInInventory.push_back(item);
  }
  group.itemsInInventory.erase(group.itemsInInventory.begin() + position);
  if (item.itemID == ItemId::AdvancedRadioTransmitter || item.itemID == ItemId::MilitaryRadioCodes ||
      item.itemID == ItemId::AdvancedSatelliteDish) {
    ShowQuestUpdateInformation(game);
  }
}

void PressButtonSetStorage(GameManager& game) {
  if (!game.ui.panels.camp) return;
  Click(game);
  game.ui.isStorageTabShown = true;
  // A pending question and the scrap mode do not survive a change of tab.
  game.ui.isScrapMode = false;
  game.ui.scrapQuestion = {};
}

void PressButtonSetBuildings(GameManager& game) {
  if (!game.ui.panels.camp) return;
  Click(game);
  game.ui.isStorageTabShown = false;
  game.ui.isScrapMode = false;
  game.ui.scrapQuestion = {};
}

void PressSetScrapMode(GameManager& game) {
  Click(game);
  game.ui.isScrapMode = !game.ui.isScrapMode;
}

void PressConfirmToScrap(GameManager& game, int value) {
  if (value != 0 && value != 1) return;
  // 0 keeps asking before a scrap, 1 stops asking; other values have been ignored above.
  game.settings.scrapConfirmation = value == 0;
  if (game.store)
    SettingsStore(*game.store).WriteBool(settings_tag::scrapConfirmation, game.settings.scrapConfirmation);
}

// One press moves one unit. The unit is subtracted after both refusals, a full inventory and an
// empty store, so a refused press changes no amounts.
void PressSendResourceToInventory(GameManager& game, Location& camp, CharacterGroup& group, int resource) {
  Click(game);
  if (resource < 0 || resource >= static_cast<int>(kResourceCount)) return;
  if (group.InventoryIsFull()) {
    SetMessageInventoryIsFull(game);
    return;
  }
  const auto r = static_cast<Resource>(resource);
  if (camp.stored[r] <= 0) return;
  group.itemsInInventory.emplace_back(ResourceItem(r));
  SubtractResource(camp, r);
}

void SortStorageInventoryItemsBy(GameManager& game, CharacterGroup& group, int order) {
  SortInventoryBy(group, order);
  // Sorting shifts positions, so going through the storage tab's press also clears a question that
  // still holds an old position.
  PressButtonSetStorage(game);
}

void SortStoredItemsItemsBy(GameManager& game, Location& camp, int order) {
  SortInventoryBy(camp, order);
  PressButtonSetStorage(game);
}

void PressTransferItems(GameManager& game) { Click(game); }

void DisplayScrapConfirmationPanel(GameManager& game, Location& camp, CharacterGroup& group, bool storageItem,
                                   int index) {
  const std::vector<Item>& list = storageItem ? camp.itemsInInventory : group.itemsInInventory;
  if (!Holds(list, index)) return;
  // The ids of both lists are kept so that a later change in either can be noticed; the index
  // alone could then point at a different item.
  game.ui.scrapQuestion = {.isShown = true,
                           .isStorageItem = storageItem,
                           .index = index,
                           .storageIds = IdsOf(camp.itemsInInventory),
                           .groupIds = IdsOf(group.itemsInInventory)};
}

bool PressConfirmScrapYes(GameManager& game, Location& camp, CharacterGroup& group) {
  CloseScrapQuestionIfListsChanged(game, camp, group);
  // The question is copied and cleared before the scrap. One closed just above leaves isShown
  // false, which ends the call with nothing scrapped.
  const ScrapQuestion question = game.ui.scrapQuestion;
  game.ui.scrapQuestion = {};
  if (!question.isShown) return false;
  std::vector<Item>& list = question.isStorageItem ? camp.itemsInInventory : group.itemsInInventory;
  // Copied because ScrapAt erases it, while the message afterwards needs both the item and the
  // yield.
  const Item item = list[static_cast<std::size_t>(question.index)];
  const ResourceAmounts yield = ScrapAt(game, camp, list, question.index);
  SetMessageScrappedItem(game, item, yield);
  return true;
}

void PressConfirmScrapNo(GameManager& game) {
  Click(game);
  game.ui.scrapQuestion = {};
}

void CloseScrapQuestionIfListsChanged(GameManager& game, const Location& camp, const CharacterGroup& group) {
  const ScrapQuestion& q = game.ui.scrapQuestion;
  if (!q.isShown) return;
  // The order counts too: ids A, B against B, A close the question, since the stored index may no
  // longer fit.
  if (q.storageIds != IdsOf(camp.itemsInInventory) || q.groupIds != IdsOf(group.itemsInInventory))
    game.ui.scrapQuestion = {};
}

void StoreCharacterGroupResourcesOnStorage(GameManager& game, CharacterGroup& group) {
  Location* camp = GetLocationWithThePoint(game.world, group.currentPositionCell);
  if (!camp) return;
  // Items to keep are gathered in a new list instead of erasing the others during the loop, which
  // would upset the iteration.
  std::vector<Item> kept;
  bool stored = false;
  for (const Item& item : group.itemsInInventory) {
    if (item.IsUseResource()) {
      AddResourceToLocation(*camp, item);
      stored = true;
    } else {
      kept.push_back(item);
    }
  }
  group.itemsInInventory = std::move(kept);
  if (stored) SetMessageResourcesWereStorage(game);
}
