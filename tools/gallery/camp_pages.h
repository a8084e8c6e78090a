// The gallery's pages of the camp's controls: the craft lists, the weapon mods, the car upgrades,
// the electric fence, the storage tab with its scrap question, and the two farm panels.
#pragma once

#include <vector>

#include "pages.h"

namespace gallery {

std::vector<Page> CampPages();

}  // namespace gallery
