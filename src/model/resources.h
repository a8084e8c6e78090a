// The six building resources: their order in every cost and stock, and their items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/item_id.h"

enum class Resource : std::uint8_t {
  Wood = 0,
  ConstructionMaterials = 1,
  Tools = 2,
  MechanicPieces = 3,
  Circuits = 4,
  AdvancedTools = 5,
};

inline constexpr std::size_t kResourceCount = 6;

// Amounts of the six resources, indexed by Resource.
struct ResourceAmounts {
  std::array<int, kResourceCount> amount{};

  constexpr int& operator[](Resource r) { return amount[static_cast<std::size_t>(r)]; }
  constexpr int operator[](Resource r) const { return amount[static_cast<std::size_t>(r)]; }
  constexpr bool IsZero() const {
    for (const int a : amount) {
      if (a != 0) return false;
    }
    return true;
  }
  friend constexpr bool operator==(const ResourceAmounts&, const ResourceAmounts&) = default;
};

// The item that carries each resource; the ids do not follow the cost order.
inline constexpr std::array<ItemId, kResourceCount> kResourceItems{
    ItemId::Wood,     ItemId::ConstructionMaterials, ItemId::Tools, ItemId::MechanicPieces,
    ItemId::Circuits, ItemId::AdvancedTools,
};

constexpr ItemId ResourceItem(Resource r) { return kResourceItems[static_cast<std::size_t>(r)]; }
