// The pictures of the group screens: a member's portrait and the icon of a perk, profession or
// dog race.
#pragma once

#include <string>

namespace group {

// Perks 0..33, professions 50..66 and races 67..69; empty for any other id.
std::string PerkPicture(int id);

}  // namespace group
