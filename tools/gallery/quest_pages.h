// The gallery's pages of the two rescues: every quest event, the countdown, the place's quest
// button, the aircraft on the map and a crate on its way down.
#pragma once

#include <vector>

#include "pages.h"

namespace gallery {

std::vector<Page> QuestPages();
// The pages given, then the rescues' pages.
std::vector<Page> WithQuestPages(std::vector<Page> pages);

}  // namespace gallery
