// Crafting in the camp's workshop and laboratory: what each list offers, the cost test, and
// starting, repeating and cancelling the one thing each of them makes at a time.
#pragma once

#include <span>

#include "model/item_id.h"

struct CharacterGroup;
struct GameManager;
struct Item;
struct Location;

// The craft list's tabs; the last one is the laboratory's.
enum class CraftTab : unsigned char { Firearms = 0, Melee = 1, Others = 2, Consumables = 3 };
inline constexpr int kCraftTabCount = 4;

std::span<const ItemId> CraftableItems(CraftTab tab);
// An item as the list offers it: ammunition as a stack of 20 shots.
Item CraftableItem(ItemId id);
// Every positive column of the item's cost is covered by the camp's stores.
bool CanCraftItemWithCost(const Location& camp, const Item& item);
// Starts the item in the workshop, or in the laboratory for a consumable, paying its whole cost.
// Refused unless the camp has that building idle, the item is on its list and the cost is covered.
bool AcceptCraftItem(GameManager& game, Location& camp, ItemId id);
// The workshop's repeat switch; a camp without a workshop keeps it as it is.
bool SetAutoCraft(GameManager& game, Location& camp, bool on);
// The finished workshop item again, paid again.
void CraftPreviousItem(Location& camp, const Item& item);
// Gives back the whole cost and takes the group's crafters (or producers) off their job.
bool CancelCraftItem(GameManager& game, Location& camp, CharacterGroup* group);
bool CancelCraftMedItem(GameManager& game, Location& camp, CharacterGroup* group);
