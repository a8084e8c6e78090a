// The radio tower's switch and its advanced upgrade, and the electric fence's switch: flags of
// the player's camp that the turn and the defences read.
#pragma once

struct GameManager;
struct Location;

// Switches the radio of a camp with a radio tower; switching on again plays and reports again.
bool PressRadioButton(GameManager& game, Location& camp, bool on);
// The storage holds three satellite dishes, a transmitter and the military codes.
bool CanUpgradeRadioTower(const Location& camp);
// Makes the tower advanced and takes every dish, transmitter and set of codes from the storage.
bool PressUpgradeRadioTower(GameManager& game, Location& camp);
// Switching on needs power; a fence without it stays off and the console says so.
bool PressElectricFenceButton(GameManager& game, Location& camp, bool on);
