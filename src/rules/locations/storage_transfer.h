// Clicks in the camp's storage tab: items taken from the storage by the group standing on the
// camp, items stored from the group, and items scrapped for their resources on either side.
#pragma once

struct CharacterGroup;
struct GameManager;
struct Location;

enum class StoragePress { Left, Right, Control };

// A stored item at `position`. With the group full a plain left press only gives the capacity
// line; otherwise a plain left press outside scrap mode hands the item over, any other press
// scraps it.
void PressStoredItem(GameManager& game, Location& camp, CharacterGroup& group, int position,
                     StoragePress press);
// A group item at `position`: a plain left press outside scrap mode stores it (a resource into
// its store, anything else into the storage list), any other press scraps it.
void PressGroupItemInStorage(GameManager& game, Location& camp, CharacterGroup& group, int position,
                             StoragePress press);
