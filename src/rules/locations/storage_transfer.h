// The camp's storage tab: items taken from the storage by the group standing on the camp, items
// stored from the group, resources taken out of the stores, and items scrapped for their
// resources on either side, with the question that may come first.
#pragma once

struct CharacterGroup;
struct GameManager;
struct Location;

enum class StoragePress { Left, Right, Control };

// A stored item at `position`. With the group full a plain left press only gives the capacity
// line; otherwise a plain left press outside scrap mode hands the item over, any other press
// scraps it. Ignored while the scrap question is open.
void PressStoredItem(GameManager& game, Location& camp, CharacterGroup& group, int position,
                     StoragePress press);
// A group item at `position`: a plain left press outside scrap mode stores it (a resource into
// its store, anything else into the storage list), any other press scraps it.
void PressGroupItemInStorage(GameManager& game, Location& camp, CharacterGroup& group, int position,
                             StoragePress press);

// The tab switch of the camp manager. Opening the storage turns scrap mode off and closes the
// scrap question.
void PressButtonSetStorage(GameManager& game);
void PressButtonSetBuildings(GameManager& game);
void PressSetScrapMode(GameManager& game);
// 0 asks before each scrap, 1 does not; the choice is written to the settings at once.
void PressConfirmToScrap(GameManager& game, int value);
// One unit of store `resource` (in cost order) into the group's inventory.
void PressSendResourceToInventory(GameManager& game, Location& camp, CharacterGroup& group, int resource);
// Sorts either list and opens the storage tab afresh.
void SortStorageInventoryItemsBy(GameManager& game, CharacterGroup& group, int order);
void SortStoredItemsItemsBy(GameManager& game, Location& camp, int order);
// Items move one at a time by a click; this button only clears the tab.
void PressTransferItems(GameManager& game);

// The scrap question on the item at `index` of the storage, or of the group's inventory.
void DisplayScrapConfirmationPanel(GameManager& game, Location& camp, CharacterGroup& group, bool storageItem,
                                   int index);
// Scraps the item asked about, unless either list has changed since; the question closes.
bool PressConfirmScrapYes(GameManager& game, Location& camp, CharacterGroup& group);
void PressConfirmScrapNo(GameManager& game);
// Closes the question, scrapping nothing, once either list is no longer what it was.
void CloseScrapQuestionIfListsChanged(GameManager& game, const Location& camp, const CharacterGroup& group);

// A group arriving at its camp puts its resource items into the stores, the rest kept in order.
void StoreCharacterGroupResourcesOnStorage(GameManager& game, CharacterGroup& group);
