// What the camp's buildings cost to build, repair and upgrade, the farm's price, the architect's
// discount, and the one way a camp pays.
#pragma once

#include <array>

#include "model/building.h"
#include "model/resources.h"

struct CharacterGroup;
struct GameManager;
struct Location;

using CostTable = std::array<ResourceAmounts, kBuildingCount>;

// Columns: wood, construction materials, tools, mechanic pieces, circuits, advanced tools.
// clang-format off
inline constexpr CostTable kBuildingsConstructionCost{{
    {{ 0,  3,  1, 0, 0,  0}},  // Can and Wire
    {{12,  2,  2, 0, 0,  0}},  // Watch Tower
    {{ 0,  4,  2, 2, 8,  0}},  // Motion Sensors
    {{26,  0,  0, 0, 0,  0}},  // Wall
    {{30,  0,  0, 0, 0,  0}},  // Spiked Wall
    {{ 0, 30,  4, 0, 0,  0}},  // Wire Fence
    {{ 0, 22,  4, 4, 2,  0}},  // Electric Fence
    {{18,  6,  8, 0, 0,  0}},  // Ground Traps
    {{36, 10, 12, 0, 0,  0}},  // Houses
    {{ 0, 32,  4, 0, 2,  2}},  // Solar Panels
    {{16, 12,  4, 8, 0,  0}},  // Gym
    {{16, 18,  6, 6, 6,  6}},  // Library
    {{20, 32, 10, 8, 0,  0}},  // Workshop
    {{20, 16, 12, 0, 4,  8}},  // Laboratory
    {{ 0, 38, 14, 4, 5, 10}},  // Radio Tower
    {{20, 14,  8, 0, 0,  0}},  // Water Tower
    {{10, 16,  8, 0, 0,  0}},  // Garage
}};

inline constexpr CostTable kBuildingsRepairCost{{
    {{0, 1, 1, 0, 0, 0}},  // Can and Wire
    {{4, 0, 1, 0, 0, 0}},  // Watch Tower
    {{0, 1, 1, 1, 1, 0}},  // Motion Sensors
    {{6, 0, 0, 0, 0, 0}},  // Wall
    {{8, 0, 0, 0, 0, 0}},  // Spiked Wall
    {{0, 3, 1, 0, 0, 0}},  // Wire Fence
    {{0, 6, 1, 0, 0, 0}},  // Electric Fence
    {{6, 2, 2, 0, 0, 0}},  // Ground Traps
    {{5, 2, 2, 0, 0, 0}},  // Houses
    {{0, 4, 2, 0, 0, 0}},  // Solar Panels
    {{2, 3, 1, 2, 0, 0}},  // Gym
    {{2, 3, 1, 1, 1, 1}},  // Library
    {{4, 4, 2, 2, 0, 0}},  // Workshop
    {{2, 2, 3, 0, 1, 1}},  // Laboratory
    {{0, 2, 2, 1, 2, 1}},  // Radio Tower
    {{8, 6, 3, 0, 0, 0}},  // Water Tower
    {{2, 2, 2, 0, 0, 0}},  // Garage
}};

// Only the wall, the houses and the water tower can be upgraded.
inline constexpr CostTable kBuildingsUpgradeCost{{
    {}, {}, {},
    {{10, 60, 20, 0, 0, 0}},  // Wall to Concrete Wall
    {}, {}, {}, {},
    {{12, 40, 20, 0, 0, 0}},  // Houses to Concrete Houses
    {}, {}, {}, {}, {}, {},
    {{ 8, 40, 12, 6, 0, 0}},  // Water Tower to Advanced Water Tower
    {},
}};

inline constexpr ResourceAmounts kConcreteWallRepairCost{{8, 16, 2, 0, 0, 0}};
inline constexpr ResourceAmounts kFarmExtensionCost{{20, 4, 8, 0, 0, 0}};
inline constexpr ResourceAmounts kAutomaticFarmCost{{0, 8, 6, 8, 5, 0}};
// clang-format on

// An architect takes 2 off every needed amount, never below 1.
constexpr int DiscountedAmount(int amount, bool hasArchitect) {
  if (!hasArchitect || amount <= 0) return amount;
  return amount - 2 < 1 ? 1 : amount - 2;
}
ResourceAmounts Discounted(const ResourceAmounts& cost, bool hasArchitect);

// A living member is an architect.
bool HasArchitect(const CharacterGroup& group);

// The rows as the camp pays them: the wall's repair follows its concrete, and the architect of
// the group present lowers each.
ResourceAmounts ConstructionCost(Building b, bool hasArchitect);
ResourceAmounts RepairCost(const Location& camp, Building b, bool hasArchitect);
ResourceAmounts UpgradeCost(Building b, bool hasArchitect);

// Every store covers its amount.
bool CanPay(const Location& camp, const ResourceAmounts& cost);
// Takes the amounts from the camp, never below 0; callers test first.
void SpendResourcesByCost(Location* camp, const ResourceAmounts& cost);
