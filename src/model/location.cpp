/*
 * Supplies a place's starting building figures, its sight bonus and the search of its storage for
 * food.
 */
#include "model/location.h"

#include <algorithm>

std::array<int, kBuildingCount> Location::MaxConditions() {
  std::array<int, kBuildingCount> values{};
  // Writing by building index makes the order of kBuildings irrelevant; a building without an
  // entry would keep 0.
  for (const BuildingEntry& b : kBuildings) values[Index(b.building)] = b.maxCondition;
  return values;
}

std::array<int, kBuildingCount> Location::WorkToBuild() {
  std::array<int, kBuildingCount> values{};
  for (const BuildingEntry& b : kBuildings) values[Index(b.building)] = b.workToBuild;
  return values;
}

int Location::GetLineOfSightBonus() {
  // Recounted on every call, so the field is only as fresh as the last one; a watch tower with
  // motion sensors gives 2.
  currentLineOfSigh = int{GetHasThisBuilding(Building::CansAndWire)} +
                      int{GetHasThisBuilding(Building::WatchTower)} +
                      int{GetHasThisBuilding(Building::MotionSensors)};
  return currentLineOfSigh;
}

bool Location::HasAnyFood() const {
  return std::any_of(itemsInInventory.begin(), itemsInInventory.end(),
                     [](const Item& i) { return i.IsFood(); });
}

ItemId Location::ConsumeFirstFood() {
  const auto it = std::find_if(itemsInInventory.begin(), itemsInInventory.end(),
                               [](const Item& i) { return i.IsFood(); });
  if (it == itemsInInventory.end()) return ItemId::None;
  // Copied first, because erasing the item invalidates the iterator.
  const ItemId id = it->itemID;
  itemsInInventory.erase(it);
  return id;
}
