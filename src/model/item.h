// One item: its catalogue id, its quantity and its weapon mods.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/item_catalogue.h"
#include "model/item_id.h"

enum class WeaponMod : std::uint8_t { Sight = 0, Grip = 1, Suppressor = 2 };

inline constexpr int kAmmoStackSize = 100;

struct Item {
  ItemId itemID = ItemId::None;
  int uses = 0;               // shots of an ammunition stack; 1 for the throwables and the jerry can
  std::array<int, 3> mods{};  // by WeaponMod; 1 = fitted. A fitted mod stays.

  Item() = default;
  // A new item of the catalogue, with the quantity the catalogue gives.
  explicit Item(ItemId id) : itemID(id), uses(CatalogueEntry(id).uses) {}

  const ItemEntry& Entry() const { return CatalogueEntry(itemID); }
  TypeOfItem GetTypeOfItem() const { return Entry().type; }
  std::string_view GetItemName(Language language) const { return Entry().name.In(language); }
  std::string_view GetDesc(Language language) const { return Entry().description.In(language); }

  bool HasMod(WeaponMod mod) const { return mods[static_cast<std::size_t>(mod)] == 1; }
  void SetMod(WeaponMod mod) { mods[static_cast<std::size_t>(mod)] = 1; }

  bool IsMelee() const { return IsMeleeId(itemID); }
  bool IsFirearm() const { return IsFirearmId(itemID); }
  bool GetIsSilenced() const { return HasMod(WeaponMod::Suppressor); }
  // A loud shot is heard by the hordes around.
  bool IsLoudFirearm() const { return IsFirearm() && !GetIsSilenced(); }
  // Resources, medicine, food and ammunition cannot be scrapped.
  bool IsScrapable() const;
  // One of the six building resources, which a camp turns into its stock.
  bool IsUseResource() const;
  bool IsFood() const { return GetTypeOfItem() == TypeOfItem::Food; }
  // Grenade, molotov, rocket and mine: thrown or laid, and crafted only with the firearm perk.
  bool GetIsSupportWeapon() const;
  bool IsAmmoStack() const { return itemID == ItemId::FirearmAmmunition; }
  FoundItemKind GetFoundItemKind() const;

  friend bool operator==(const Item&, const Item&) = default;
};
