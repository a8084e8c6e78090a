/*
 * Builds the item tooltip and decides which hints an inventory item gets. The two halves meet in
 * ItemTooltipContent: InventoryItemTooltip fills it for the inventory, other slots fill it
 * themselves, and SetCorrectTooltip turns it into labels without knowing which panel asked.
 */
#include "screen/inventory/item_tooltip.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"

namespace inventory {

// Adds one column to the given node, from name and kind down to the warnings. Optional lines are
// left out altogether when they do not apply, so they take up no row.
void SetCorrectTooltip(ui::Node& into, Language language, const Item& item,
                       const ItemTooltipContent& content) {
  auto& box = into.Add<ui::Column>("itemTooltip", 4.0f, ui::Cross::Start);
  box.SetBackground(
      {kit::colour::kInk.WithAlpha(0.94f), kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  box.SetPadding(ui::Insets::Symmetric(12, kit::kGap));
  box.SetMaxWidth(360);
  box.Add<ui::Label>("name", "", kit::Title(kit::colour::kText, 26)).SetLiteral(item.GetItemName(language));
  box.Add<ui::Label>("kind", "", kit::Body(kit::colour::kQuietText, kit::kSmallText))
      .SetLiteral(ItemKindLabel(language, item.GetTypeOfItem()));
  // An item without body text gets no label, which would otherwise be an empty row between kind
  // and hint.
  if (const std::string body = ItemTooltipBody(language, item); !body.empty()) {
    box.Add<ui::Label>("body", body, kit::Body()).SetWrap(true);
  }
  if (content.hint != ItemHint::None) {
    box.Add<ui::Label>("hint", "", kit::Body(kit::colour::kAccent, kit::kSmallText))
        .SetLiteral(ItemHintText(language, content.hint));
  }
  if (content.removedWarning) {
    box.Add<ui::Label>("removed", "", kit::Body(kit::colour::kDanger, kit::kSmallText))
        .SetLiteral(ItemRemovedWarning(language));
  }
  if (content.staysInStorage) {
    box.Add<ui::Label>("stays", "", kit::Body(kit::colour::kAccent, kit::kSmallText))
        .SetLiteral(ItemStaysInStorageWarning(language))
        .SetWrap(true);
  }
  if (content.divideHint) {
    box.Add<ui::Label>("divide", "", kit::Body(kit::colour::kQuietText, kit::kSmallText))
        .SetLiteral(DivideHint(language));
  }
}

// Leaves removedWarning and staysInStorage false, as these belong to slots that fill the content
// on their own.
ItemTooltipContent InventoryItemTooltip(const Item& item, bool cardShown) {
  ItemTooltipContent content;
  // Set before the early return, because dividing a stack does not depend on the card: with the
  // card closed an ammunition stack shows this hint alone.
  content.divideHint = item.IsAmmoStack();
  if (!cardShown) return content;
  // With the card open, food gives Consume and a MedicBag of either consumable kind gives
  // ConsumeMedicOnly. A kind not named here falls to Equip, so a new kind that cannot be worn
  // needs its own case.
  switch (item.GetTypeOfItem()) {
    case TypeOfItem::Ammo: content.hint = ItemHint::None; break;
    case TypeOfItem::MedicalConsumable:
    case TypeOfItem::Food:
      content.hint = item.itemID == ItemId::MedicBag ? ItemHint::ConsumeMedicOnly : ItemHint::Consume;
      break;
    default: content.hint = ItemHint::Equip; break;
  }
  return content;
}

}  // namespace inventory
