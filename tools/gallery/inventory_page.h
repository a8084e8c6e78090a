// The gallery's page of a full inventory, with the equipment of the member on the card and an item's
// tooltip showing, laid over the menu until the game screen opens the panel itself.
#pragma once

namespace driver {
class Driver;
}

namespace gallery {

void ArrangeInventoryPage(driver::Driver& game);

}  // namespace gallery
