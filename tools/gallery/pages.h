// The gallery's pages: each screen and panel of the game brought by the driver into a state that
// shows it well. A new panel adds one entry to the list in pages.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace driver {
class Driver;
}

namespace gallery {

struct Page {
  std::string name;  // the PNG's name
  // From the start of a first run to the state to show.
  std::function<void(driver::Driver&)> arrange;
};

const std::vector<Page>& Pages();

}  // namespace gallery
