// The gallery's pages of the game screen's controls: the heads-up buttons with a tooltip, the
// camp's action menu and store panel, the information panel's four pages, the developer's cheat
// panel and code field, and the views of a horde and of a gang.
#pragma once

#include <vector>

#include "pages.h"

namespace gallery {

std::vector<Page> ControlsPages();

}  // namespace gallery
