/*
 * Picks a row from the cost tables, lowers it by the architect's discount, and tests it against a
 * camp's stores or takes it from them.
 */
#include "rules/locations/building_costs.h"

#include "model/character_group.h"
#include "model/location.h"
#include "model/perk.h"
#include "rules/locations/camp_stores.h"

// With an architect the Watch Tower's {12, 2, 2, 0, 0, 0} becomes {10, 1, 1, 0, 0, 0}: zeros stay
// zero.
ResourceAmounts Discounted(const ResourceAmounts& cost, bool hasArchitect) {
  ResourceAmounts out = cost;
  for (int& a : out.amount) a = DiscountedAmount(a, hasArchitect);
  return out;
}

bool HasArchitect(const CharacterGroup& group) { return group.HasAliveProfession(Profession::Architect); }

ResourceAmounts ConstructionCost(Building b, bool hasArchitect) {
  return Discounted(kBuildingsConstructionCost[Index(b)], hasArchitect);
}

ResourceAmounts RepairCost(const Location& camp, Building b, bool hasArchitect) {
  const ResourceAmounts& row =
      b == Building::Wall && camp.hasConcreteWall ? kConcreteWallRepairCost : kBuildingsRepairCost[Index(b)];
  return Discounted(row, hasArchitect);
}

// Buildings without an upgrade have an all-zero row, which is no refusal in itself;
// CanUpgradeBuilding has to be asked first.
ResourceAmounts UpgradeCost(Building b, bool hasArchitect) {
  return Discounted(kBuildingsUpgradeCost[Index(b)], hasArchitect);
}

bool CanPay(const Location& camp, const ResourceAmounts& cost) {
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    if (camp.stored.amount[i] < cost.amount[i]) return false;
  }
  return true;
}

void SpendResourcesByCost(Location* camp, const ResourceAmounts& cost) {
  if (camp) SpendResources(*camp, cost);
}
