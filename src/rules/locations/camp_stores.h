// The camp's six stores, its storage list and its three crafting slots.
#pragma once

#include "model/item_id.h"
#include "model/resources.h"

struct Item;
struct Location;
struct MapGenerator;

// Each store loses its amount, held at 0.
void SpendResources(Location& camp, const ResourceAmounts& amounts);
// One unit of a resource, with no floor; the caller makes sure the store holds it.
void SubtractResource(Location& camp, Resource r);
// +1 to the store of a resource item; any other item is ignored.
void AddResourceToLocation(Location& camp, const Item& item);
// One turn of garage work needs a construction material, a tool and a mechanic piece.
bool HasResourcesToRepairCar(const Location& camp);
inline constexpr ResourceAmounts kCarRepairTurnCost{{0, 1, 1, 1, 0, 0}};
void SetFullStock(Location& camp);

// What scrapping an item gives; nothing for any item not in the table.
ResourceAmounts ScrapYield(ItemId id);
// Adds the yield; a mechanic in the group standing on the camp adds one mechanic piece more when
// the yield has any. Returns what it added.
ResourceAmounts AddScrappedItem(MapGenerator& world, Location& camp, ItemId id);

// Storage.
int CountStoredItems(const Location& camp, ItemId id);
void RemoveAdvancedRadioTowerItems(Location& camp);
// Regroups the storage by type in one of the seven orders; another order keeps it as it is.
void SortInventoryBy(Location& camp, int order);

// Crafting slots.
// A new item of the workshop's kind into the storage; ammunition comes as 20 shots.
void AddToInventoryItemBeingCrafted(Location& camp);
void SetCraftTimesAccordingToItem(Location& camp);
void SetCraftMedTimesAccordingToItem(Location& camp);
void SetCurrentTimeToFinishCrafting(Location& camp, int toSubtract);
void SetCurrentTimeToFinishCraftingMed(Location& camp, int toSubtract);
// The slot's item cost back into the stores; the slot keeps its item.
void ReturnCraftCost(Location& camp);
void ReturnCraftMedCost(Location& camp);
