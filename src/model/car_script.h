// One car on the map, and the table of car models. Models 0..6 drive; any other id is a wreck.
#pragma once

#include <array>
#include <cstddef>

#include "engine/hex/hex_point.h"
#include "model/text.h"

namespace engine {
class Random;
}

struct CarModel {
  Text name;
  int maxFuel;
  int seats;
  int movePoints;
  int maxCondition;
  int ramDamageMin;
  int ramDamageMax;
  float bumperX;  // where the spiked bumper sits on the body
  float bumperY;
};

inline constexpr int kCarModelCount = 7;
inline constexpr int kCarIdCount = 10;  // the map draws 0..9; 7..9 are wrecks only
inline constexpr int kElectricCarModel = 4;
inline constexpr int kCarLootReady = 200;

// clang-format off
inline constexpr std::array<CarModel, kCarModelCount> kCarModels{{
    {{"Pickup Truck", "Camioneta", "Caminhonete"},             140,  6, 6, 100, 70, 100, 17.0f, 4.0f},
    {{"Sedan", "Sedán", "Sedã"},                                160,  5, 7,  90, 45,  70, 16.0f, 1.0f},
    {{"Sports Car", "Deportivo", "Carro Esportivo"},           110,  2, 8,  70, 30,  50, 18.2f, 1.2f},
    {{"Minibus", "Microbús", "Micro-ônibus"},                   140, 12, 5, 120, 70,  90, 17.2f, 4.1f},
    {{"Electric Car", "Coche Eléctrico", "Carro Elétrico"},    150,  5, 6, 110, 50,  60, 16.9f, 3.1f},
    {{"Camper Van", "Autocaravana", "Motorhome"},               120, 10, 4,  80, 45,  55, 13.2f, 5.3f},
    {{"Off-Road Truck", "Todoterreno", "Caminhão Off-Road"},   130,  7, 5, 160, 60,  90, 22.0f, 0.4f},
}};
// clang-format on

// The model of a car id; a wreck-only id has every value 0.
const CarModel& CarModelOf(int carID);

enum class CarConditionState : std::uint8_t { Wreck = 0, Damaged = 1, Intact = 2 };

struct CarScript {
  bool hasArmoredPlates = false;  // doubles the maximum condition
  bool hasBumperSpikes = false;   // +40 % ram damage
  int carID = 0;
  int condition = 0;
  int fuelRemaining = 0;  // the battery of the electric model
  int maxFuel = 0;
  int carryCapacity = 0;  // never filled; the garage shows it before the seats
  int maxCarryCapacity = 0;
  int actionPoints = 0;
  bool gotToNoFuelThisTurn = false;
  int fuelSpentThisTurn = 0;  // 0 or negative: -1 a road step, -2 off road
  bool facingLeft = false;
  engine::HexPoint myHexPoint;
  int locationPosition = 0;  // the cell's index in the grid
  int readyToBeLooted = kCarLootReady;

  const CarModel& Model() const { return CarModelOf(carID); }
  bool IsElectric() const { return carID == kElectricCarModel; }
  bool IsCarWreck() const { return condition <= 0; }
  CarConditionState ConditionState() const;
  int GetMaxCondition() const;
  int GetCarMinDMG() const;
  int GetCarMaxDMG() const;
  // One search of a wreck once its counter is full; the search empties it.
  bool IsReadyToBeLoot();

  // A restored car's saved state; SetCarNumber (isNew false) then gives it its model.
  void SetCarInformation(int carCurrentFuel, int carCurrentCondition, int currentReadyToBeLooted,
                         bool isArmoured, bool isSpikedBumper);
  // Makes the car of this id. A new car on the map is a wreck unless, one time in four, it is a
  // drivable model, then with some condition and seldom a little fuel; a restored car keeps its state.
  void SetCarNumber(int carNumber, bool isNew, engine::Random& random);
  void ResetActionPoints();
  void ConsumeJerryCan();
  void ChargeBattery();
  void Repair(int numberOfMechanics);
  void GetHit(int dmgToDo);
  // A step onto the next cell; a road step costs one move point, off road two.
  void MoveCarTo(engine::HexPoint target, int targetIndex, bool targetIsRoad);
};
