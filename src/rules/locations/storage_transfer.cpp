#include "rules/locations/storage_transfer.h"

#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/events/late_save.h"
#include "rules/locations/camp_stores.h"
#include "texts/console/camp_lines.h"
#include "texts/console/storage_lines.h"

namespace {

bool Holds(const std::vector<Item>& items, int position) {
  return position >= 0 && position < static_cast<int>(items.size());
}

bool CanBeScrapped(const Item& item, bool plainLeftInScrapMode) {
  switch (item.GetTypeOfItem()) {
    case TypeOfItem::Melee:
    case TypeOfItem::Armor:
    case TypeOfItem::Accessory:
    case TypeOfItem::Junk:
    case TypeOfItem::Helmet: return true;
    case TypeOfItem::Firearm: return plainLeftInScrapMode;
    default: return false;
  }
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

void Scrap(GameManager& game, Location& camp, std::vector<Item>& list, int position, StoragePress press) {
  const Item item = list[static_cast<std::size_t>(position)];
  const bool plainLeftInScrapMode = press == StoragePress::Left && game.ui.isScrapMode;
  if (!CanBeScrapped(item, plainLeftInScrapMode)) {
    if (TellsRefusal(item, press)) SetMessageCantScrapThatItem(game);
    return;
  }
  if (game.settings.scrapConfirmation) {
    // TODO: DisplayScrapConfirmationPanel
    return;
  }
  AddScrappedItem(game.world, camp, item.itemID);
  list.erase(list.begin() + position);
  game.cues.Push(cue::Sound{sound::AnyOf(game.random, sound::kScrap)});
  SaveLateGameFunction(game);
}

}  // namespace

void PressStoredItem(GameManager& game, Location& camp, CharacterGroup& group, int position,
                     StoragePress press) {
  if (!Holds(camp.itemsInInventory, position)) return;
  const bool full = static_cast<int>(group.itemsInInventory.size()) + 1 > group.GetMaxCarryValue();
  if (press == StoragePress::Left && full) {
    SetMessageCantTransfer(game);
    return;
  }
  if (press == StoragePress::Left && !game.ui.isScrapMode) {
    group.itemsInInventory.push_back(camp.itemsInInventory[static_cast<std::size_t>(position)]);
    camp.itemsInInventory.erase(camp.itemsInInventory.begin() + position);
    return;
  }
  Scrap(game, camp, camp.itemsInInventory, position, press);
}

void PressGroupItemInStorage(GameManager& game, Location& camp, CharacterGroup& group, int position,
                             StoragePress press) {
  if (!Holds(group.itemsInInventory, position)) return;
  if (press != StoragePress::Left || game.ui.isScrapMode) {
    Scrap(game, camp, group.itemsInInventory, position, press);
    return;
  }
  const Item item = group.itemsInInventory[static_cast<std::size_t>(position)];
  if (item.IsUseResource()) {
    AddResourceToLocation(camp, item);
  } else {
    camp.itemsInInventory.push_back(item);
  }
  group.itemsInInventory.erase(group.itemsInInventory.begin() + position);
  if (item.itemID == ItemId::AdvancedRadioTransmitter || item.itemID == ItemId::MilitaryRadioCodes ||
      item.itemID == ItemId::AdvancedSatelliteDish) {
    // TODO: ShowQuestUpdateInformation
  }
}
