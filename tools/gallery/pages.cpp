#include "pages.h"

#include "inventory_page.h"

#include "support/driver.h"

namespace gallery {

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages{
      {"loading", [](driver::Driver& game) { game.Seconds(5.0); }},  // the logo and the title are in
      {"menu",
       [](driver::Driver& game) {
         if (!game.RunUntilScreen("menu", 15)) throw driver::DriverError("the menu never came");
       }},
      {"inventory", ArrangeInventoryPage},
  };
  return pages;
}

}  // namespace gallery
