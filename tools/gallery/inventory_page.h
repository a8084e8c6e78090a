// What the gallery's inventory page shows: a group with a full inventory, a member's equipment,
// a dead member's slots and an item's tooltip.
#pragma once

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

// Fills the first player group of the game screen and opens its inventory with the card.
void ArrangeInventory(driver::Driver& game, GameManager& manager);

}  // namespace gallery
