// One cell of the map: its terrain, what lies on it, and what the player has seen of it.
#pragma once

#include "engine/hex/hex_point.h"

inline constexpr int kMaxWoodInForests = 90;

struct WalkableNodeCell {
  engine::HexPoint myHexPoint;
  int numberInGrid = 0;  // the cell's index: its slot in the grid and its save record

  bool isWalkable = true;
  bool isOccupied = false;  // a token stands here; kept by whoever moves, spawns or frees one
  bool isRoad = false;
  bool isRoadEnd = false;  // where a road leaves the map
  bool isWater = false;    // only a loaded map has it
  bool isLocation = false;
  bool isTempLocation = false;
  bool wasForest = false;  // cut down completely
  bool isForest = false;
  bool isMountain = false;
  bool isHighGround = false;  // only a loaded map has it
  bool hasProxMine = false;
  bool hasSupplyCrate = false;
  bool isSupplyCrateFalling = false;
  double supplyCrateFallStartedAt = -1;  // real-clock seconds; the fall's picture follows it
  int usefulValue = 0;                   // a mountain's stone picture 0..2; a forest's wood cut so far

  int roadPiece = -1;  // the road picture, -1 none
  bool hasRoadCrack = false;

  bool isLit = false;        // in sight of a player group now
  bool isUncovered = false;  // has been seen once; the cloud is gone for good

  // Markers of the player's orders.
  bool isPossibleWay = false;  // a step of the path preview
  int possibleWayStep = 0;
  bool isTargetPosition = false;  // a group's pending destination
  bool isSelectable = false;      // a target of the split/join, throw or push-car mode

  // A group may step here now.
  bool IsAccessible() const { return isWalkable && !isOccupied; }
  // Open ground with nothing on it.
  bool IsNormalGround() const { return IsNormalGroundCanBeForest() && !isForest; }
  // Open ground, though a place may stand on it.
  bool IsNormalGroundButCanBeLocationOrTempLocation() const {
    return !isForest && !isMountain && !isHighGround;
  }
  // Open ground or forest with nothing on it.
  bool IsNormalGroundCanBeForest() const {
    return !isLocation && !isTempLocation && !isMountain && !isHighGround;
  }

  // Plain walkable ground again, before a place or a road is put here; the road is hidden but
  // keeps its piece. The road-end, temporary place, occupancy, cut-down, mine, crate and wood
  // count stay as they are.
  void ResetCellValues() {
    isWalkable = true;
    isForest = isRoad = isWater = isLocation = isMountain = isHighGround = false;
  }
};
