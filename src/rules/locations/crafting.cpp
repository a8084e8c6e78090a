/*
 * Turns a pick from a craft list into work under way at a camp, and undoes it again. The camp
 * holds one optional item for the workshop and one for the laboratory; a start fills the slot,
 * sets its times and takes the cost from the stores, while a cancel pays the cost back, empties
 * the slot and calls the group's workers off. The list that an item stands on decides which
 * building makes it. Both buildings pay from the same stores, so a start in one can leave too
 * little for the other.
 */
#include "rules/locations/crafting.h"

#include <algorithm>
#include <array>

#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/locations/camp_stores.h"
#include "rules/survivors/group.h"

namespace {

constexpr std::array kFirearms{ItemId::FirearmAmmunition, ItemId::Handgun,      ItemId::SubmachineGun,
                               ItemId::Shotgun,           ItemId::AssaultRifle, ItemId::Ak47AssaultRifle,
                               ItemId::SniperRifle,       ItemId::Minigun,      ItemId::Grenade,
                               ItemId::CocktailMolotov,   ItemId::ProximityMine};
constexpr std::array kMelee{ItemId::Knife, ItemId::BaseballBat, ItemId::Crowbar,
                            ItemId::Axe,   ItemId::SpikedBat,   ItemId::Katana};
constexpr std::array kOthers{ItemId::LeatherJacket,
                             ItemId::MechanicJumpsuit,
                             ItemId::SportsOutfit,
                             ItemId::PoliceVest,
                             ItemId::FiremanCoat,
                             ItemId::FullLeatherCoat,
                             ItemId::MartialArtsUniform,
                             ItemId::LabCoat,
                             ItemId::BulletProofVest,
                             ItemId::CosplayerJumpsuit,
                             ItemId::Tools,
                             ItemId::MechanicPieces,
                             ItemId::Circuits,
                             ItemId::JerryCan};
constexpr std::array kConsumables{ItemId::FirstAidKit, ItemId::Adrenaline, ItemId::Painkiller,
                                  ItemId::ZVirusImmunity, ItemId::ZVirus};

constexpr int kCraftedAmmoShots = 20;

void Play(GameManager& game, std::string_view sound) { game.cues.Push(cue::Sound{std::string(sound)}); }

bool Offers(CraftTab tab, ItemId id) {
  const auto list = CraftableItems(tab);
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool Has(const Location& camp, Building b) {
  return camp.typeOfLocation == LocationKind::PlayerCamp && camp.GetHasThisBuilding(b);
}

// Tests nothing: the caller sees to the building, the empty slot and the cost. The item goes into
// its slot first because the call that sets the times gets only the camp.
void StartWorkshopItem(Location& camp, const Item& item) {
  camp.currentItemBeingCrafted = item;
  SetCraftTimesAccordingToItem(camp);
  SpendResources(camp, item.Entry().cost);
}

}  // namespace

std::span<const ItemId> CraftableItems(CraftTab tab) {
  switch (tab) {
    case CraftTab::Firearms: return kFirearms;
    case CraftTab::Melee: return kMelee;
    case CraftTab::Others: return kOthers;
    case CraftTab::Consumables: return kConsumables;
  }
  return {};
}

Item CraftableItem(ItemId id) {
  Item item(id);
  if (id == ItemId::FirearmAmmunition) item.uses = kCraftedAmmoShots;
  return item;
}

bool CanCraftItemWithCost(const Location& camp, const Item& item) {
  const ResourceAmounts& cost = item.Entry().cost;
  // A store equal to the cost is enough: 3 against 3 passes, 2 against 3 fails. Columns with no
  // cost are skipped, so a store below 0 there does not refuse the item.
  for (std::size_t i = 0; i < kResourceCount; ++i) {
    if (cost.amount[i] > 0 && camp.stored.amount[i] < cost.amount[i]) return false;
  }
  return true;
}

bool AcceptCraftItem(GameManager& game, Location& camp, ItemId id) {
  Play(game, sound::kClick);
  const Item item = CraftableItem(id);
  // The stores are tested again here: a turn may have lowered them since the pick.
  if (!CanCraftItemWithCost(camp, item)) return false;
  // Every refusal comes before the first change, so the slots and stores stay as they were when
  // false is returned.
  if (Offers(CraftTab::Consumables, id)) {
    if (!Has(camp, Building::Laboratory) || camp.currentMedBeingCrafted) return false;
    camp.currentMedBeingCrafted = item;
    SetCraftMedTimesAccordingToItem(camp);
    SpendResources(camp, item.Entry().cost);
    return true;
  }
  const bool offered =
      Offers(CraftTab::Firearms, id) || Offers(CraftTab::Melee, id) || Offers(CraftTab::Others, id);
  if (!offered || !Has(camp, Building::Workshop) || camp.currentItemBeingCrafted) return false;
  StartWorkshopItem(camp, item);
  return true;
}

bool SetAutoCraft(GameManager& game, Location& camp, bool on) {
  Play(game, sound::kClick);
  if (!Has(camp, Building::Workshop)) return false;
  camp.isAutoCraftOn = on;
  return true;
}

void CraftPreviousItem(Location& camp, const Item& item) {
  // Built anew from the id, so ammunition starts again at 20 shots whatever the finished item has
  // left.
  StartWorkshopItem(camp, CraftableItem(item.itemID));
}

bool CancelCraftItem(GameManager& game, Location& camp, CharacterGroup* group) {
  Play(game, sound::kClick);
  if (!camp.currentItemBeingCrafted) return false;
  // The refund has to come before the reset, since it finds the cost through the item in the slot.
  // With no group the cost still comes back and no job changes.
  ReturnCraftCost(camp);
  camp.currentItemBeingCrafted.reset();
  if (group) RemoveAllCraftingJob(*group);
  return true;
}

bool CancelCraftMedItem(GameManager& game, Location& camp, CharacterGroup* group) {
  Play(game, sound::kClick);
  if (!camp.currentMedBeingCrafted) return false;
  ReturnCraftMedCost(camp);
  camp.currentMedBeingCrafted.reset();
  if (group) RemoveAllCraftingMedJob(*group);
  return true;
}
