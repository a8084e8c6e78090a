// A temporary point of interest: an abandoned car or shack, a farm, a crash site, a tiny town.
#pragma once

#include "engine/hex/hex_point.h"
#include "model/location_kind.h"

inline constexpr int kTempLocationLootReady = 200;

struct TempLocation {
  engine::HexPoint myHexPoint;
  int locationPosition = 0;  // the cell's index in the grid
  TempLocationKind typeOfTempLocation = TempLocationKind::AbandonedCar;
  bool canBeLooted = true;
  int farmReadyInValue = 400;
  int farmRatePerTurn = 10;
  int questNumber = 0;  // a shack's radio quest 1..5, 0 none
  bool showsQuestIcon = false;
  bool hasAutoFarm = false;
  int readyToBeLooted = kTempLocationLootReady;  // loot refill, farm growth or event state by kind
  double noWaterShownAt = -1;  // real-clock seconds a withering farm last flashed its no-water icon
  bool facingLeft = false;     // the picture's random mirroring

  bool IsFarm() const { return typeOfTempLocation == TempLocationKind::Farm; }
};
