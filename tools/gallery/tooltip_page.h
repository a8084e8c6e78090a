// The gallery's tooltip pages: the pointer resting on the card's stats, body and damage, an owned
// perk and one on offer, the rain in the day box, and the help of the place panel.
#pragma once

struct GameManager;

namespace driver {
class Driver;
}

namespace gallery {

enum class TooltipShown { Stat, Body, Damage, OwnedPerk, OfferedPerk, Rain, PlaceHelp, GuardMode };
void ArrangeTooltip(driver::Driver& game, GameManager& manager, TooltipShown shown);

}  // namespace gallery
