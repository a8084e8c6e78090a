// The finds of a member exploring an area of a place, by the area's loot zone.
#include "engine/hex/random.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/card_speech.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot.h"
#include "rules/survivors/loot_tables.h"
#include "texts/notifications/notification_setters.h"

namespace {

using K = FoundItemKind;
using Z = LootZone;

// Granted for any valid finder before the zone is drawn, so a runway find that yields nothing
// still pays it.
constexpr int kLooterXp = 3;
constexpr int kJunkiePillOdds = 4;        // a Junkie finds a painkiller as well one time in four
constexpr int kFoundWeaponLineOdds = 20;  // a finder of a weapon says so one time in twenty

// One outcome of a zone's roll: rolls up to `below` (excluded) pick from the table; a fixed kind
// is reported, or the pick's own kind when `returned`.
struct Outcome {
  // Bounds are cumulative, so an outcome's weight is its bound less the one before it: {2, 6, 10}
  // weighs 2, 4 and 4.
  int below;
  // A view, not a copy: the table must outlive the outcome, which the constants of loot_tables.h
  // do.
  std::span<const ItemId> table;
  K kind;
  bool returned = false;
};

// Reads the table and the kind but not `below`, which is why callers with a single outcome pass 0
// there.
int Pick(CharacterGroup& group, engine::Random& random, const Outcome& o) {
  const int kind = GivePick(group, random, o.table);
  return o.returned ? kind : static_cast<int>(o.kind);
}

// Draws once and takes the first outcome whose bound exceeds the roll. The bounds must rise and
// the last must equal rollEnd, or the highest rolls fall through to -1 and count as no find. With
// rollEnd 10 and bounds 1, 4, 7, 10, a roll of 0 takes the first, 3 the second, 4 the third and 9
// the last.
int Roll(CharacterGroup& group, engine::Random& random, int rollEnd,
         std::initializer_list<Outcome> outcomes) {
  const int r = random.Range(0, rollEnd);
  for (const Outcome& o : outcomes) {
    if (r < o.below) return Pick(group, random, o);
  }
  return -1;
}

int WeaponsOfUtilityBuildings(CharacterGroup& group, engine::Random& random) {
  return GivePossibleWeaponsUtilityBuildings(group, random);
}

}  // namespace

// The switch has no default: a zone without a case of its own leaves it and returns -1, which the
// caller takes as nothing found.
int GiveItemOfZone(CharacterGroup& group, engine::Random& random, LootZone zone) {
  using namespace loot;
  switch (zone) {
    // Rolls 0 to 8 split into three equal thirds.
    case Z::CityHomes:
      return Roll(
          group, random, 9,
          {{3, kApartmentClothes, K::Cloth}, {6, kApartmentAccessories, K::Accessory}, {9, kFood, K::Food}});
    case Z::CityMedical: return Pick(group, random, {0, kMedicalFacilities, K::Consumable});
    case Z::CityStores:
      return Roll(
          group, random, 9,
          {{3, kApartmentClothes, K::Cloth}, {6, kLimitedResources, K::Resource}, {9, kFood, K::Food}});
    // Written out instead of using Roll, since the middle third calls a function that chooses its
    // own weapon and kind, and an Outcome can only name a table.
    case Z::UtilityServices: {
      const int r = random.Range(0, 9);
      if (r < 3) return Pick(group, random, {0, kApartmentAccessories, K::Accessory});
      if (r < 6) return WeaponsOfUtilityBuildings(group, random);
      return Pick(group, random, {0, kUtilityBuildingsClothes, K::Cloth});
    }
    case Z::GasStation:
      return Roll(group, random, 10,
                  {{2, kApartmentAccessories, K::Accessory},
                   {6, kLimitedResources, K::Resource},
                   {10, kFood, K::Food}});
    case Z::TownHouses:
      return Roll(
          group, random, 10,
          {{2, kApartmentAccessories, K::Accessory}, {6, kApartmentClothes, K::Cloth}, {10, kFood, K::Food}});
    // A melee weapon turns up one time in ten; its outcome passes on the kind GivePick reports
    // instead of the fixed one.
    case Z::TownStores:
      return Roll(group, random, 10,
                  {{1, kMeleeWeapons, K::MeleeWeapon, true},
                   {4, kApartmentClothes, K::Cloth},
                   {7, kApartmentAccessories, K::Accessory},
                   {10, kFood, K::Food}});
    case Z::MilitaryWeaponsDepot: return GiveRandomWeaponToGroup(group, random);
    // Half the finds are clothes. The accessory helper returns nothing, so its kind has to be
    // supplied here.
    case Z::MilitaryCommonArea:
      if (random.Range(0, 2) == 0) return Pick(group, random, {0, kMilitaryClothes, K::Cloth});
      GivePossibleMilitaryAccessories(group, random);
      return static_cast<int>(K::Accessory);
    // Two times in ten a medical find, otherwise the research table, whose single entry is
    // AdvancedTools.
    case Z::ResearchDiseasesWing:
      return Roll(group, random, 10,
                  {{2, kMedicalFacilities, K::Consumable}, {10, kResearchResources, K::Resource}});
    // Uses the short medical table, so no prosthetics here, unlike CityMedical.
    case Z::ResearchMedicalWing: return Pick(group, random, {0, kMedical, K::Consumable});
    case Z::PowerPlantWorkArea: return Pick(group, random, {0, kPowerPlantResources, K::Resource});
    case Z::PowerPlantControlRoom:
      return Roll(group, random, 2,
                  {{1, kPowerPlantClothes, K::Cloth}, {2, kPowerPlantAccessories, K::Accessory}});
    case Z::PrisonCells:
      return Roll(group, random, 2, {{1, kPrisonClothes, K::Cloth}, {2, kPrisonConsumables, K::Consumable}});
    case Z::PrisonOffices: return Pick(group, random, {0, kPrisonAccessories, K::Accessory});
    case Z::FactoryProduction:
      return Roll(group, random, 2, {{1, kFactoryClothes, K::Cloth}, {2, kFactoryResources, K::Resource}});
    case Z::FactoryOffices: return Pick(group, random, {0, kFactoryAccessories, K::Accessory});
    case Z::AirportTerminals:
      return Roll(
          group, random, 10,
          {{4, kApartmentClothes, K::Cloth}, {7, kApartmentAccessories, K::Accessory}, {10, kFood, K::Food}});
    // Even odds between a utility building weapon and the power plant's mix of materials and
    // household goods.
    case Z::AirportAdministration:
      if (random.Range(0, 2) == 0) return WeaponsOfUtilityBuildings(group, random);
      return Pick(group, random, {0, kPowerPlantResources, K::Resource});
    case Z::Runway: break;
  }
  return -1;
}

void GiveItemToGroupAccordingToLocation(GameManager& game, CharacterGroup& group,
                                        int indexOfCharacterThatGotTheLoot) {
  // Checked while still signed: cast to size_t first, a negative index would become a huge one.
  if (indexOfCharacterThatGotTheLoot < 0 ||
      indexOfCharacterThatGotTheLoot >= static_cast<int>(group.listOfCharacters.size()))
    return;
  const auto looter = static_cast<std::size_t>(indexOfCharacterThatGotTheLoot);
  group.listOfCharacters[looter].IncreaseXP(kLooterXp);
  group.listOfCharacters[looter].RefreshStats();
  const LootZone zone = group.listOfCharacters[looter].GetLocationZoneType();

  int kind = static_cast<int>(K::MeleeWeapon);
  // The perk is tested first, so only a Junkie uses up a random number here. The pill comes on top
  // of the zone's find, with a notification of its own, and is kept even where the zone has no
  // table.
  if (group.listOfCharacters[looter].HasPerk(Perk::Junkie) && game.random.Range(0, kJunkiePillOdds) == 0) {
    GiveItemToGroupAccordingToID(group, ItemId::Painkiller);
    kind = static_cast<int>(K::Consumable);
    SetNotificationFoundNewItem(game, group, group.listOfCharacters[looter].characterName, kind);
  }
  const int found = GiveItemOfZone(group, game.random, zone);
  // A zone without a table (the runway) finds nothing and says nothing.
  if (found < 0) return;
  kind = found;
  // The odds are drawn only after a weapon was found, so other finds leave the random sequence
  // untouched.
  if ((kind == static_cast<int>(K::MeleeWeapon) || kind == static_cast<int>(K::Firearm)) &&
      game.random.Range(0, kFoundWeaponLineOdds) == 0) {
    SetCharacterTalkFoundWeapon(game, group, looter);
  }
  SetNotificationFoundNewItem(game, group, group.listOfCharacters[looter].characterName, kind);
  // Pushed once for the zone's find, whether or not a pill came with it.
  game.cues.Push(cue::Sound{std::string(sound::kItemFound)});
}
