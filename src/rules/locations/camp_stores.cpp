/*
 * Does the arithmetic on a camp's stock: the six resource counters, the stored items, and two
 * crafting slots, one for items and one for medicine. Costs and scrap yields share the
 * ResourceAmounts layout, so paying, scrapping and refunding a craft all run over the same
 * indices. A filled slot first gets its times from the catalogue, then its remaining time is
 * lowered step by step. None of these functions empties a slot, so its content stays until the
 * caller changes it.
 */
#include "rules/locations/camp_stores.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/item.h"
#include "model/item_catalogue.h"
#include "model/location.h"
#include "model/map_generator.h"
#include "model/perk.h"
#include "rules/world/map_queries.h"

namespace {

constexpr int kCraftedAmmoShots = 20;

// The id is a plain number, compared with ToInt of an ItemId. It should appear once in the table,
// since the first match ends the search.
struct ScrapEntry {
  int id;
  ResourceAmounts yield;
};

// Columns as in every cost: W, M, T, P, C, advanced tools (never a yield).
// clang-format off
constexpr std::array kScrapYields{
    ScrapEntry{1100, {{0, 1, 0, 1, 0, 0}}}, ScrapEntry{3000, {{0, 1, 0, 1, 0, 0}}},
    ScrapEntry{5000, {{0, 1, 0, 1, 0, 0}}},
    ScrapEntry{1101, {{0, 0, 0, 0, 3, 0}}},
    ScrapEntry{1102, {{0, 2, 0, 0, 0, 0}}}, ScrapEntry{1106, {{0, 2, 0, 0, 0, 0}}},
    ScrapEntry{1103, {{0, 1, 2, 0, 0, 0}}}, ScrapEntry{5028, {{0, 1, 2, 0, 0, 0}}},
    ScrapEntry{1104, {{0, 0, 0, 0, 2, 0}}},
    ScrapEntry{1105, {{1, 1, 0, 0, 0, 0}}}, ScrapEntry{5016, {{1, 1, 0, 0, 0, 0}}},
    ScrapEntry{1107, {{0, 3, 0, 1, 0, 0}}}, ScrapEntry{3002, {{0, 3, 0, 1, 0, 0}}},
    ScrapEntry{1108, {{0, 1, 1, 1, 1, 0}}},
    ScrapEntry{2000, {{0, 1, 1, 0, 0, 0}}}, ScrapEntry{4001, {{0, 1, 1, 0, 0, 0}}},
    ScrapEntry{5003, {{0, 1, 1, 0, 0, 0}}}, ScrapEntry{5004, {{0, 1, 1, 0, 0, 0}}},
    ScrapEntry{5006, {{0, 1, 1, 0, 0, 0}}}, ScrapEntry{5008, {{0, 1, 1, 0, 0, 0}}},
    ScrapEntry{5012, {{0, 1, 1, 0, 0, 0}}},
    ScrapEntry{2001, {{2, 0, 0, 0, 0, 0}}},
    ScrapEntry{2002, {{0, 3, 2, 0, 0, 0}}}, ScrapEntry{2005, {{0, 3, 2, 0, 0, 0}}},
    ScrapEntry{2003, {{0, 3, 1, 0, 0, 0}}}, ScrapEntry{4010, {{0, 3, 1, 0, 0, 0}}},
    ScrapEntry{2004, {{2, 1, 1, 0, 0, 0}}},
    ScrapEntry{2006, {{1, 3, 1, 0, 0, 0}}},
    ScrapEntry{3001, {{0, 2, 0, 1, 0, 0}}},
    ScrapEntry{3003, {{0, 3, 0, 2, 0, 0}}},
    ScrapEntry{3004, {{2, 1, 0, 2, 0, 0}}},
    ScrapEntry{3005, {{0, 3, 0, 3, 0, 0}}},
    ScrapEntry{3006, {{0, 8, 0, 3, 0, 0}}},
    ScrapEntry{3007, {{0, 13, 0, 3, 0, 0}}},
    ScrapEntry{4000, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{4002, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{4003, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{4004, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{4005, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{4006, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{4007, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{4008, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{4009, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{5001, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{5002, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{5005, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{5007, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{5009, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{5011, {{0, 1, 0, 0, 0, 0}}}, ScrapEntry{5017, {{0, 1, 0, 0, 0, 0}}},
    ScrapEntry{5010, {{0, 1, 1, 1, 0, 0}}},
    ScrapEntry{5013, {{0, 3, 3, 2, 0, 0}}}, ScrapEntry{5014, {{0, 3, 3, 2, 0, 0}}},
    ScrapEntry{5015, {{1, 0, 0, 0, 0, 0}}}, ScrapEntry{5019, {{1, 0, 0, 0, 0, 0}}},
    ScrapEntry{5020, {{1, 0, 0, 0, 0, 0}}}, ScrapEntry{5021, {{1, 0, 0, 0, 0, 0}}},
    ScrapEntry{5024, {{1, 0, 0, 0, 0, 0}}}, ScrapEntry{5025, {{1, 0, 0, 0, 0, 0}}},
    ScrapEntry{5018, {{0, 2, 1, 0, 0, 0}}}, ScrapEntry{5027, {{0, 2, 1, 0, 0, 0}}},
    ScrapEntry{5022, {{0, 0, 1, 1, 1, 0}}},
    ScrapEntry{5023, {{2, 1, 0, 0, 0, 0}}},
    ScrapEntry{5026, {{1, 0, 0, 1, 0, 0}}},
};

using TypeOrder = std::array<TypeOfItem, 10>;
using T = TypeOfItem;
// Each row names the same ten types in another order. SortInventoryBy builds the new list solely
// from a row, so a type left out would lose its items and one named twice would duplicate them.
constexpr std::array<TypeOrder, 7> kStorageSortOrders{{
    {T::Melee, T::Firearm, T::Ammo, T::Armor, T::Helmet, T::Accessory, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::Firearm, T::Melee, T::Ammo, T::Armor, T::Helmet, T::Accessory, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::Armor, T::Helmet, T::Accessory, T::Melee, T::Firearm, T::Ammo, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo, T::MedicalConsumable, T::Food, T::Resource, T::Junk},
    {T::MedicalConsumable, T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo, T::Food, T::Resource, T::Junk},
    {T::Food, T::MedicalConsumable, T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo, T::Resource, T::Junk},
    {T::Resource, T::Junk, T::Food, T::MedicalConsumable, T::Helmet, T::Accessory, T::Armor, T::Melee, T::Firearm, T::Ammo},
}};
// clang-format on

void AddCost(Location& camp, const ResourceAmounts& cost) {
  for (std::size_t i = 0; i < kResourceCount; ++i) camp.stored.amount[i] += cost.amount[i];
}

}  // namespace

// Each store stops at 0 on its own and the unpaid rest is forgotten: 3 minus 5 leaves 0, not -2. A
// caller that needs the full price paid must test for it first.
void SpendResources(Location& camp, const ResourceAmounts& amounts) {
  for (std::size_t i = 0; i < kResourceCount; ++i)
    camp.stored.amount[i] = std::max(0, camp.stored.amount[i] - amounts.amount[i]);
}

// There is no floor here, unlike in SpendResources, so the resource has to be in store beforehand.
void SubtractResource(Location& camp, Resource r) { --camp.stored[r]; }

// One item adds one unit to the resource whose entry in kResourceItems has its id; an item that
// matches none changes nothing.
void AddResourceToLocation(Location& camp, const Item& item) {
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    if (kResourceItems[i] == item.itemID) ++camp.stored.amount[i];
  }
}

bool HasResourcesToRepairCar(const Location& camp) {
  return camp.stored[Resource::ConstructionMaterials] >= 1 && camp.stored[Resource::Tools] >= 1 &&
         camp.stored[Resource::MechanicPieces] >= 1;
}

// Adds to what is there instead of overwriting it, so a camp with 12 tools ends at 1011.
void SetFullStock(Location& camp) {
  for (int& a : camp.stored.amount) a += 999;
}

// An id without an entry yields zeros, so scrapping it adds nothing to the stores.
ResourceAmounts ScrapYield(ItemId id) {
  for (const ScrapEntry& e : kScrapYields) {
    if (e.id == ToInt(id)) return e.yield;
  }
  return {};
}

ResourceAmounts AddScrappedItem(MapGenerator& world, Location& camp, ItemId id) {
  ResourceAmounts yield = ScrapYield(id);
  // The mechanic raises a yield that already has mechanic pieces and never creates one: id 3001
  // gives 2 pieces instead of 1, while id 1102 stays at none. The mechanic must be alive and in
  // the group found on the camp's own cell.
  if (yield[Resource::MechanicPieces] > 0) {
    CharacterGroup* here = ReturnCharacterGroupIn(world, camp.myHexPoint);
    if (here && here->HasAliveProfession(Profession::Mechanic)) ++yield[Resource::MechanicPieces];
  }
  AddCost(camp, yield);
  // Includes the mechanic's bonus, so the caller learns what the camp really received.
  return yield;
}

int CountStoredItems(const Location& camp, ItemId id) {
  return static_cast<int>(std::count_if(camp.itemsInInventory.begin(), camp.itemsInInventory.end(),
                                        [id](const Item& i) { return i.itemID == id; }));
}

void RemoveAdvancedRadioTowerItems(Location& camp) {
  std::erase_if(camp.itemsInInventory, [](const Item& i) {
    return i.itemID == ItemId::AdvancedRadioTransmitter || i.itemID == ItemId::MilitaryRadioCodes ||
           i.itemID == ItemId::AdvancedSatelliteDish;
  });
}

void SortInventoryBy(Location& camp, int order) {
  if (order < 0 || order >= static_cast<int>(kStorageSortOrders.size())) return;
  std::vector<Item> sorted;
  sorted.reserve(camp.itemsInInventory.size());
  for (const TypeOfItem type : kStorageSortOrders[static_cast<std::size_t>(order)]) {
    // One pass for each type keeps items of equal type in their earlier order.
    for (Item& item : camp.itemsInInventory) {
      if (item.GetTypeOfItem() == type) sorted.push_back(item);
    }
  }
  camp.itemsInInventory = std::move(sorted);
}

void AddToInventoryItemBeingCrafted(Location& camp) {
  if (!camp.currentItemBeingCrafted) return;
  // Built anew from the id, so nothing else from the slot's object reaches the stored item;
  // ammunition then gets its fixed number of shots.
  Item made(camp.currentItemBeingCrafted->itemID);
  if (made.itemID == ItemId::FirearmAmmunition) made.uses = kCraftedAmmoShots;
  camp.itemsInInventory.push_back(made);
}

void SetCraftTimesAccordingToItem(Location& camp) {
  if (!camp.currentItemBeingCrafted) return;
  camp.timesToFinishItemBeingCrafted = CatalogueEntry(camp.currentItemBeingCrafted->itemID).timeToMake;
  // The remaining time starts equal to the total; only the remaining one is lowered by
  // SetCurrentTimeToFinishCrafting.
  camp.currentTimeToFinishCrafting = camp.timesToFinishItemBeingCrafted;
}

void SetCraftMedTimesAccordingToItem(Location& camp) {
  if (!camp.currentMedBeingCrafted) return;
  camp.timesToFinishMedBeingCrafted = CatalogueEntry(camp.currentMedBeingCrafted->itemID).timeToMake;
  camp.currentTimeToFinishMedCraft = camp.timesToFinishMedBeingCrafted;
}

// The argument is subtracted, not stored: 2 left minus 5 gives 0.
void SetCurrentTimeToFinishCrafting(Location& camp, int toSubtract) {
  camp.currentTimeToFinishCrafting = std::max(0, camp.currentTimeToFinishCrafting - toSubtract);
}

void SetCurrentTimeToFinishCraftingMed(Location& camp, int toSubtract) {
  camp.currentTimeToFinishMedCraft = std::max(0, camp.currentTimeToFinishMedCraft - toSubtract);
}

// Refunds the full catalogue cost. It has to run while the slot still names the item, and once for
// each craft, as a second call would add the cost again.
void ReturnCraftCost(Location& camp) {
  if (camp.currentItemBeingCrafted) AddCost(camp, CatalogueEntry(camp.currentItemBeingCrafted->itemID).cost);
}

void ReturnCraftMedCost(Location& camp) {
  if (camp.currentMedBeingCrafted) AddCost(camp, CatalogueEntry(camp.currentMedBeingCrafted->itemID).cost);
}
