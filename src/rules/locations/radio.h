// The radio tower's switch and its advanced upgrade, and the electric fence's switch: flags of
// the player's camp that the turn and the defences read.
#pragma once

#include <array>

#include "model/item_id.h"

struct GameManager;
struct Location;

// What the advanced radio tower asks of the camp's storage.
struct RadioUpgradeNeed {
  ItemId item;
  int count;
};
inline constexpr std::array<RadioUpgradeNeed, 3> kAdvancedRadioNeeds{{
    {ItemId::AdvancedSatelliteDish, 3},
    {ItemId::AdvancedRadioTransmitter, 1},
    {ItemId::MilitaryRadioCodes, 1},
}};

// Switches the radio of a camp with a radio tower; switching on again plays and reports again.
bool PressRadioButton(GameManager& game, Location& camp, bool on);
// The tower stands and is not advanced yet, and the storage holds every need.
bool CanUpgradeRadioTower(const Location& camp);
// Makes the tower advanced and takes every dish, transmitter and set of codes from the storage.
bool PressUpgradeRadioTower(GameManager& game, Location& camp);
// Switching on needs power; a fence without it stays off and the console says so.
bool PressElectricFenceButton(GameManager& game, Location& camp, bool on);
