// The pictures of the new-game setup: the portraits a survivor can take, and the profession icons.
#pragma once

#include <string>

// "portraits/3_kurt" for portrait 3; an id out of 0..29 takes the first.
std::string MenuPortraitPicture(int portrait);
// The icon of the menu's profession index 0..16; another index takes the first.
std::string MenuProfessionPicture(int profession);
