// A place on the map: the city, a town, a site, the player's camp or a gang's camp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/hex/hex_point.h"
#include "model/building.h"
#include "model/group_handle.h"
#include "model/item.h"
#include "model/location_kind.h"
#include "model/resources.h"

inline constexpr int kBuildingDone = 100;  // work left once a building stands
inline constexpr int kPillageReady = 200;
inline constexpr int kAreaCount = 4;

struct Location {
  engine::HexPoint myHexPoint;
  int locationPosition = 0;  // the cell's index in the grid
  LocationKind typeOfLocation = LocationKind::City;
  int encampmentLevel = 0;  // town 0..2 or factory 0..1 picks the name; a gang camp's level 0..5
  int pillageCounter = 0;
  std::string campName;
  int groupNameAndFlagAssociatedWithEncampment = -1;  // the gang id owning a gang camp
  int spawnNewGroupCounter = 0;

  ResourceAmounts stored;                                // the camp's six stores
  std::array<float, kAreaCount> locationAreaExplored{};  // 0..100 per area
  float locationActionPercentage = 0;                    // the airport's runway cleared
  int currentDefensePoints = 0;
  int currentLineOfSigh = 0;

  std::array<bool, kBuildingCount> hasThisBuilding{};
  std::array<int, kBuildingCount> buildingCurrentCondition = MaxConditions();
  std::array<int, kBuildingCount> buildingCondition = MaxConditions();
  std::array<int, kBuildingCount> isBuildingThisBuilding{};
  std::array<int, kBuildingCount> timesToFinishBuilding = WorkToBuild();
  std::array<int, kBuildingCount> currentTimesBuildings = WorkToBuild();

  std::optional<Item> currentItemBeingCrafted;
  std::optional<Item> currentItemBeingUpgrade;
  std::optional<Item> currentMedBeingCrafted;
  int timesToFinishItemBeingCrafted = 0;
  int timesToFinishItemBeingUpgrade = 0;
  int timesToFinishMedBeingCrafted = 0;
  int currentTimeToFinishCrafting = 0;
  int currentTimeToFinishUpgrade = 0;
  int currentTimeToFinishMedCraft = 0;

  bool isRadioOn = false;
  bool isElectricFenceOn = false;
  bool isAutoCraftOn = false;
  bool hasAdvancedRadioTower = false;
  bool hasConcreteWall = false;
  bool hasConcreteHouses = false;
  bool hasAdvancedWaterTower = false;
  bool isCallEffectShown = false;  // the radio's call rings over the camp once the hordes heard it
  int spikedWallKills = 0;
  int trapsKills = 0;
  int electricFenceKills = 0;
  std::vector<Item> itemsInInventory;  // the storage
  int counterUntilBloodedSpikedAll = 0;
  bool hasBloodiedSpikes = false;  // the spiked wall shows its bloodied look
  bool isUnderAttack = false;
  double hitFlashStartedAt = -1;  // real-clock seconds of the last zombie hit; its flashes play from it
  double constructionEffectStartedAt = -1;  // real-clock seconds a building was last completed here
  bool raidNotReported = false;             // raided since the player last came home; the smoke shows
  bool showsOwnerCampName = false;          // a gang camp is labelled with its owner's camp name
  int ownerColourBand = -1;                 // a gang camp's tint by its owner's reputation, -1 plain
  GroupHandle groupShownInside;             // the group whose portrait the place's label shows

  bool IsCamp() const {
    return typeOfLocation == LocationKind::PlayerCamp || typeOfLocation == LocationKind::GangCamp;
  }
  bool GetHasThisBuilding(Building b) const { return hasThisBuilding[Index(b)]; }
  void ShowGroupInsideIn(GroupHandle group) { groupShownInside = group; }
  void HideGroupInsideIn() { groupShownInside = {}; }
  // A gang camp takes the reputation band (0 hostile, 1 neutral, 2 friendly) of the gang that
  // owns it, and shows its owner's name; a band out of range keeps the tint.
  void UpdateReputationOfGroupOwner(int colorToSet, int gangId) {
    if (gangId < 0 || gangId != groupNameAndFlagAssociatedWithEncampment) return;
    if (colorToSet >= 0 && colorToSet <= 2) ownerColourBand = colorToSet;
    showsOwnerCampName = true;
  }
  // 1 for each of the can and wire, the watch tower and the motion sensors.
  int GetLineOfSightBonus();
  bool HasAnyFood() const;
  // Takes the first food of the storage; ItemId::None when there is none.
  ItemId ConsumeFirstFood();

  static std::array<int, kBuildingCount> MaxConditions();
  static std::array<int, kBuildingCount> WorkToBuild();
};
