// What the gallery's character card pages show: a survivor with perks and a point to spend, the
// chooser's tooltip on a perk still out of reach, and a split between two cells.
#pragma once

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

// Opens the card of the first player group's first member on its skills tab.
void ArrangeCharacterCard(driver::Driver& game, GameManager& manager);
// The same card on its info tab, with the Z virus used from the inventory, asking where to inject.
void ArrangeZVirusChoice(driver::Driver& game, GameManager& manager);
// Opens the split/join panel from the first player group to a free neighbour, one member moved.
void ArrangeSplitJoin(driver::Driver& game, GameManager& manager);

}  // namespace gallery
