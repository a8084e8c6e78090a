/*
 * Turns items into short comma-separated texts and back. The reader tells the forms apart by the
 * number of parts alone, not by the item's type, so a new form needs a part count of its own.
 */
#include "save/item_record.h"

#include <fmt/format.h>

#include "save/record_fields.h"

namespace record {

namespace {

std::optional<Item> NewItem(std::string_view idText) {
  const auto id = ParseInt(idText);
  // The id is checked before an Item is built from it, so an unknown number gives no item.
  if (!id || *id == 0 || !IsInCatalogue(static_cast<ItemId>(*id))) return std::nullopt;
  return Item(static_cast<ItemId>(*id));
}

std::string FirearmForm(const Item& item) {
  return fmt::format("{},{},{},{}", ToInt(item.itemID), item.mods[0], item.mods[1], item.mods[2]);
}

}  // namespace

std::string ItemInSaveFormat(const Item& item, AmmoUses ammoUses) {
  const TypeOfItem type = item.GetTypeOfItem();
  const bool withUses = type == TypeOfItem::Ammo &&
                        (ammoUses == AmmoUses::EveryAmmo || item.itemID == ItemId::FirearmAmmunition);
  if (withUses) return fmt::format("{},{}", ToInt(item.itemID), item.uses);
  if (type == TypeOfItem::Firearm) return FirearmForm(item);
  return fmt::format("{}", ToInt(item.itemID));
}

std::optional<Item> ReadItemEntry(std::string_view entry) {
  const auto parts = Split(entry, ',');
  if (parts.size() == 1) return NewItem(parts[0]);
  if (parts.size() == 2) {
    auto item = NewItem(parts[0]);
    const auto uses = ParseInt(parts[1]);
    // Zero uses are kept, but a negative or unreadable count drops the whole entry: "100,12" gives
    // item 100 with 12 uses, "100,-1" gives nothing.
    if (!item || !uses || *uses < 0) return std::nullopt;
    item->uses = *uses;
    return item;
  }
  if (parts.size() == 4) {
    auto item = NewItem(parts[0]);
    if (!item) return std::nullopt;
    for (std::size_t slot = 0; slot < 3; ++slot) ReadInt(parts[slot + 1], item->mods[slot]);
    return item;
  }
  return std::nullopt;
}

std::string SlotInSaveFormat(const std::optional<Item>& item) {
  // "0" cannot be mistaken for an item, since NewItem refuses that id.
  if (!item) return "0";
  if (item->GetTypeOfItem() == TypeOfItem::Firearm) return FirearmForm(*item);
  return fmt::format("{}", ToInt(item->itemID));
}

}  // namespace record
