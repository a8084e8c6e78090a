// The garage's two permanent car upgrades, armoured plates and a spiked bumper: their costs and
// fitting them to the car that stands in the camp.
#pragma once

#include "model/resources.h"

struct CarScript;
struct GameManager;
struct Location;

enum class CarUpgrade : unsigned char { ArmoredPlates = 0, BumperSpikes = 1 };

ResourceAmounts CarUpgradeCost(CarUpgrade upgrade);
bool HasCarUpgrade(const CarScript& car, CarUpgrade upgrade);
// The car lacks it and the camp's stores cover it.
bool CanUpgradeCar(const Location& camp, const CarScript& car, CarUpgrade upgrade);
// Fits the upgrade to the car on the camp's cell of a camp with a garage, pays for it and saves
// the whole game.
bool AcceptUpgradeCar(GameManager& game, Location& camp, CarUpgrade upgrade);
