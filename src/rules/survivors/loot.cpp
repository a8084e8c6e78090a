/*
 * Draws random finds from the loot tables and puts them in a group's inventory. GivePick is the
 * one place where a table is drawn from; the named functions choose the table, the number of picks
 * and the ammunition that comes along. A single pick is added whatever the room, while the counted
 * picks stop at a full inventory, so callers of the single ones must see to the room themselves.
 * Functions that take the whole game draw from its random source, and some add the sound, the
 * notice and the experience.
 */
#include "rules/survivors/loot.h"

#include "engine/hex/random.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot_tables.h"
#include "texts/console/camp_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

constexpr int kArmoryXp = 10;
constexpr int kMaxMilitaryExplosives = 3;

void PlayItemFound(GameManager& game) { game.cues.Push(cue::Sound{std::string(sound::kItemFound)}); }

int Kind(FoundItemKind kind) { return static_cast<int>(kind); }

// A weapon, then Random(minShots, maxShots) shots when there is still room after it.
int WeaponWithAmmo(CharacterGroup& group, engine::Random& random, std::span<const ItemId> table, int minShots,
                   int maxShots) {
  // The kind is kept before the shots go in, because a new ammunition stack would become the last
  // entry.
  const int kind = GivePick(group, random, table);
  // With the inventory full no shots are drawn at all, even if an older stack could still take
  // some.
  if (!group.InventoryIsFull()) InsertAmmo(group, random.Range(minShots, maxShots));
  return kind;
}

}  // namespace

// The table must not be empty, and the index relies on Range leaving out its upper bound. The
// entry just given is the last one, which is why the callers here read it with back() straight
// after the pick.
int GivePick(CharacterGroup& group, engine::Random& random, std::span<const ItemId> table) {
  const ItemId id = table[static_cast<std::size_t>(random.Range(0, static_cast<int>(table.size())))];
  GiveItemToGroupAccordingToID(group, id);
  return ReturnTypeOfItem(group.itemsInInventory.back());
}

void GiveCountedPicks(CharacterGroup& group, engine::Random& random, std::span<const ItemId> table,
                      int numberOfTimes) {
  // The room is tested before each pick: 10 picks with 4 free slots give 4 items, and the others
  // are dropped without a word.
  for (int i = 0; i < numberOfTimes && !group.InventoryIsFull(); ++i) GivePick(group, random, table);
}

int GiveRandomMeleeWeapon(CharacterGroup& group, engine::Random& random) {
  return GivePick(group, random, loot::kMeleeWeapons);
}
void GiveRandomCloth(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kClothes);
}
void GiveRandomAccessory(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kAccessories);
}
void GiveRandomMedical(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kMedical);
}
void GiveRandomLimitedResources(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kLimitedResources);
}
void GiveRandomFood(CharacterGroup& group, engine::Random& random) { GivePick(group, random, loot::kFood); }

int GiveRandomItem(GameManager& game, CharacterGroup& group) {
  PlayItemFound(game);
  return GivePick(group, game.random, loot::kAnyItem);
}

void GiveRandomSpecialAccessories(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kSpecialAccessories);
}
void GiveSpecialCloth(CharacterGroup& group) { GiveItemToGroupAccordingToID(group, ItemId::MedievalArmor); }

ItemId GiveRandomFarmedFood(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kFarmedFood);
  return group.itemsInInventory.back().itemID;
}

void GiveRandomFruitFromForest(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kForestFruit);
}

void GivePossibleMilitaryAccessories(CharacterGroup& group, engine::Random& random) {
  GivePick(group, random, loot::kMilitaryAccessories);
  Item& picked = group.itemsInInventory.back();
  // A stack of its own, not merged into the others.
  if (picked.IsAmmoStack()) picked.uses = random.Range(10, 50);
}

int GiveRandomWeaponToGroup(CharacterGroup& group, engine::Random& random) {
  // Gives 2 to 14 shots with the weapon; the two functions below give 1 to 8 and 10 to 49 in the
  // same way.
  return WeaponWithAmmo(group, random, loot::kWeaponsToGroup, 2, 15);
}
int GiveRandomFirearm(CharacterGroup& group, engine::Random& random) {
  return WeaponWithAmmo(group, random, loot::kFirearms, 1, 9);
}
int GivePossibleWeaponsUtilityBuildings(CharacterGroup& group, engine::Random& random) {
  return WeaponWithAmmo(group, random, loot::kUtilityBuildingsWeapons, 10, 50);
}

// Unlike the form without a count, this one stops at a full inventory.
void GiveRandomCloth(CharacterGroup& group, engine::Random& random, int numberOfTimes) {
  GiveCountedPicks(group, random, loot::kClothes, numberOfTimes);
}
// Draws from the raid table, not from the one GiveRandomAccessory uses.
void GiveRandomAccessories(CharacterGroup& group, engine::Random& random, int numberOfTimes) {
  GiveCountedPicks(group, random, loot::kRaidAccessories, numberOfTimes);
}
void GiveRandomWeapons(CharacterGroup& group, engine::Random& random, int numberOfTimes) {
  GiveCountedPicks(group, random, loot::kRaidWeapons, numberOfTimes);
}
void GiveRandomMedFood(CharacterGroup& group, engine::Random& random, int numberOfTimes) {
  GiveCountedPicks(group, random, loot::kMedFood, numberOfTimes);
}
void GiveRandomSuppliesFromPlane(CharacterGroup& group, engine::Random& random, int numberOfTimes) {
  GiveCountedPicks(group, random, loot::kPlaneSupplies, numberOfTimes);
}
void GiveRandomResources(CharacterGroup& group, engine::Random& random, int numberOfTimes,
                         int encampmentLevel) {
  // The camp's level chooses the table as well, so it affects what is found and not just how much.
  GiveCountedPicks(group, random, loot::CampResources(encampmentLevel), numberOfTimes);
}

namespace {

// The fields stand in the order of the numbers in each kRaidItems row, so reordering them would
// change the hauls.
struct RaidItems {
  int cloth, accessories, weapons, medFood;
};

// Indexed by the level of the raided camp, 0 to 5: level 3 allows up to 18 picks.
constexpr std::array<int, 6> kRaidResourcePicks{6, 10, 14, 18, 24, 30};
constexpr std::array<RaidItems, 6> kRaidItems{{
    {2, 0, 0, 0},
    {2, 1, 0, 0},
    {2, 1, 1, 0},
    {3, 2, 1, 0},
    {3, 2, 2, 1},
    {4, 3, 3, 2},
}};

// Guards both raid tables by the size of the first, so the two must keep the same number of rows.
bool IsRaidLevel(int level) { return level >= 0 && level < static_cast<int>(kRaidResourcePicks.size()); }

void SpendRaidPoint(CharacterGroup& group) { --group.actionPoints; }

}  // namespace

// The action point is spent first and in any case, also when the level has no row or the inventory
// has no room.
void GiveRaidResources(GameManager& game, CharacterGroup& group, int encampmentLevelToRaid) {
  SpendRaidPoint(group);
  if (IsRaidLevel(encampmentLevelToRaid)) {
    GiveRandomResources(group, game.random,
                        kRaidResourcePicks[static_cast<std::size_t>(encampmentLevelToRaid)],
                        encampmentLevelToRaid);
  }
}

void GiveRaidItems(GameManager& game, CharacterGroup& group, int encampmentLevelToRaid) {
  SpendRaidPoint(group);
  if (IsRaidLevel(encampmentLevelToRaid)) {
    const RaidItems& haul = kRaidItems[static_cast<std::size_t>(encampmentLevelToRaid)];
    // Clothes go first, so they are the last to suffer from a lack of room. At level 5 the haul is
    // 4, 3, 3 and 2, and with 5 free slots the group gets 4 clothes and 1 accessory.
    GiveRandomCloth(group, game.random, haul.cloth);
    GiveRandomAccessories(group, game.random, haul.accessories);
    GiveRandomWeapons(group, game.random, haul.weapons);
    GiveRandomMedFood(group, game.random, haul.medFood);
  }
}

void GetRandomResourcesFromRob(GameManager& game, CharacterGroup& group) {
  // Measured once before the loop, since each pick uses up a slot. At 7/15 the group gets 8
  // resources; a group at or over its capacity gets none.
  const int free = group.GetMaxCarryValue() - group.GetCurrentMaxCarryValue();
  for (int i = 0; i < free; ++i) {
    PlayItemFound(game);
    GivePick(group, game.random, loot::kRobbedResources);
  }
}

void GetRandomSuppliesFromRob(GameManager& game, CharacterGroup& group) {
  // One pick for every two free slots, rounded up: 5 free slots count down 5, 3, 1 and give 3
  // picks.
  for (int free = group.GetMaxCarryValue() - group.GetCurrentMaxCarryValue(); free > 0; free -= 2) {
    PlayItemFound(game);
    GivePick(group, game.random, loot::kRobbedSupplies);
  }
}

void GiveMilitaryGradeWeapon(GameManager& game, CharacterGroup& group) {
  // An even chance between a firearm with a full stack's worth of shots and up to three explosives
  // of one sort.
  if (game.random.Range(0, 2) == 1) {
    GivePick(group, game.random, loot::kMilitaryGradeFirearms);
    if (!group.InventoryIsFull()) GiveAmmo(group);
  } else {
    GivePick(group, game.random, loot::kMilitaryGradeExplosives);
    // Copied by value, as the additions below may move the list's entries.
    const ItemId id = group.itemsInInventory.back().itemID;
    // Starts at 1 because the pick above was the first of the three.
    for (int n = 1; n < kMaxMilitaryExplosives && !group.InventoryIsFull(); ++n) {
      GiveItemToGroupAccordingToID(group, id);
    }
  }
  SetNotificationGroupFoundMilitaryGradeWeapon(game, group);
  PlayItemFound(game);
  GiveGroupXP(group, kArmoryXp);
}

void GivePoliceArmoryWeapon(GameManager& game, CharacterGroup& group) {
  GivePick(group, game.random, loot::kPoliceArmory);
  if (!group.InventoryIsFull()) GiveAmmo(group);
  // The find is a firearm, which the group notice calls "a Weapon" (kind 0).
  SetNotificationGroupFoundItem(game, group, Kind(FoundItemKind::MeleeWeapon));
  PlayItemFound(game);
  GiveGroupXP(group, kArmoryXp);
}

void GiveMilitaryCodes(GameManager& game, CharacterGroup& group) {
  // Added without a test of the room, so a full inventory does not cost the group this find; the
  // three finds below work alike.
  GiveItemToGroupAccordingToID(group, ItemId::MilitaryRadioCodes);
  SetMessageRecoveryMilitaryCodes(game);
}

void GiveZResearchInformation(GameManager& game, CharacterGroup& group) {
  GiveItemToGroupAccordingToID(group, ItemId::ZResearchInformation);
  SetMessageRecoveryZResearchInformation(game);
}

void GiveAdvancedRadioTransmitter(GameManager& game, CharacterGroup& group) {
  GiveItemToGroupAccordingToID(group, ItemId::AdvancedRadioTransmitter);
  SetMessageRecoveryRadioTransmitter(game);
}

void GiveSatelliteDish(GameManager& game, CharacterGroup& group) {
  GiveItemToGroupAccordingToID(group, ItemId::AdvancedSatelliteDish);
  SetMessageRecoverySatDish(game);
}

// Each living member gets the whole amount, it is not shared out: 10 points for three living and
// one dead make 30 in all. The stats are refreshed after the increase so that they follow the new
// experience.
void GiveGroupXP(CharacterGroup& group, int xpToGive) {
  for (CharacterStats& c : group.listOfCharacters) {
    if (!c.IsAlive()) continue;
    c.IncreaseXP(xpToGive);
    c.RefreshStats();
  }
}
