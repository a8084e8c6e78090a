/*
 * An item becomes a picture in a slot, with small overlays for fitted weapon mods and, where asked
 * for, a count of shots. SetCorrectItemImageAccordingToItem first clears what the slot's last item
 * left behind, then looks the picture up by id and adds what applies. The picture index is read
 * from disk at the first lookup and kept for the rest of the run.
 */
#include "screen/hud/item_icons.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/app/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screen/kit/slot.h"

namespace {

// Indexed by the numeric value of WeaponMod, so the names, pictures and corners must keep the
// enum's order.
constexpr std::array<std::string_view, 3> kModNames{"modSight", "modGrip", "modSuppressor"};
constexpr std::array<std::string_view, 3> kModPictures{"items/mod_sight", "items/mod_grip",
                                                       "items/mod_suppressor"};

// Read once from the index, "<id> <file>.svg" a line.
const std::unordered_map<int, std::string>& PictureIndex() {
  static const std::unordered_map<int, std::string> index = [] {
    std::unordered_map<int, std::string> read;
    std::ifstream file(engine::FindAssetsFolder() / "art" / "items" / "index.txt");
    std::string line;
    // If the file cannot be opened the loop ends at once, and ids have no picture.
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      int id = 0;
      std::string picture;
      // Blank lines and lines without a number and a name are skipped.
      if (!(fields >> id >> picture)) continue;
      // The line "12 knife.svg" gives 12 the picture "items/knife". If an id appears twice,
      // emplace keeps the first.
      if (const auto dot = picture.rfind('.'); dot != std::string::npos) picture.resize(dot);
      read.emplace(id, "items/" + picture);
    }
    return read;
  }();
  return index;
}

// Made on first need and found by name afterwards, so a slot gets at most one overlay for each
// mod. A new one starts hidden, and the caller shows it.
ui::Image& ModOverlay(kit::Slot& slot, std::size_t mod) {
  if (auto* overlay = slot.FindAs<ui::Image>(kModNames[mod])) return *overlay;
  auto& overlay = slot.Add<ui::Image>(kModNames[mod], kModPictures[mod], ui::Size{28, 28});
  constexpr std::array<ui::Anchor, 3> kCorners{ui::Anchor::TopLeft, ui::Anchor::TopRight,
                                               ui::Anchor::BottomLeft};
  overlay.SetAnchor(kCorners[mod], {-4, -4});
  overlay.SetAspect(1);
  overlay.SetVisible(false);
  return overlay;
}

}  // namespace

std::string ItemPicture(ItemId id) {
  const auto& index = PictureIndex();
  const auto found = index.find(static_cast<int>(id));
  return found == index.end() ? std::string{} : found->second;
}

bool CanShowMod(ItemId id, WeaponMod mod) {
  switch (id) {
    case ItemId::Handgun:
    case ItemId::AssaultRifle: return mod == WeaponMod::Suppressor;
    case ItemId::SubmachineGun:
    case ItemId::Shotgun:
    case ItemId::SniperRifle: return mod == WeaponMod::Sight || mod == WeaponMod::Grip;
    case ItemId::Ak47AssaultRifle: return mod == WeaponMod::Grip;
    default: return false;
  }
}

void SetCorrectItemImageAccordingToItem(kit::Slot& slot, const Item* item, SlotCounts counts) {
  // Slots are reused, so overlays of the previous item must go even when the slot becomes empty.
  for (std::size_t mod = 0; mod < kModNames.size(); ++mod) {
    if (auto* overlay = slot.FindAs<ui::Image>(kModNames[mod])) overlay->SetVisible(false);
  }
  if (!item) {
    slot.SetItem({});
    return;
  }
  std::string picture = ItemPicture(item->itemID);
  if (picture.empty()) picture = slot.Picture().Picture();  // an unknown id keeps what it showed
  slot.SetItem(picture);
  if (item->IsAmmoStack() && counts == SlotCounts::AmmoShots) {
    slot.Count().SetLiteral(std::to_string(item->uses));
    slot.Count().SetVisible(true);
  }
  for (std::size_t mod = 0; mod < kModNames.size(); ++mod) {
    const auto which = static_cast<WeaponMod>(mod);
    // A fitted mod shows only if this firearm's picture allows it.
    if (CanShowMod(item->itemID, which) && item->HasMod(which)) ModOverlay(slot, mod).SetVisible(true);
  }
}
