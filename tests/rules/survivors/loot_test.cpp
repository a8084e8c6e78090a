/*
 * Checks where loot comes from and what giving it does to a group and to the game. A zone leads to
 * its tables, a random draw picks an entry, the item is appended to the group and its kind is
 * returned; the functions that take the game can also give experience, sounds, icons and totals.
 * Since the draws are random, tests repeat them and check sets, bounds or counts instead of one
 * outcome. The amount of room is set through a student's second argument and filler items, because
 * free slots decide how much is given.
 */
#include "rules/survivors/loot.h"

#include <map>
#include <set>

#include "rules/survivors/fixture.h"
#include "rules/survivors/inventory.h"
#include "rules/survivors/loot_tables.h"
#include "support/shown_icons.h"

namespace {

using test::Fill;
using test::Survivor;
using enum ItemId;

// Counts how often each id is listed. A new key starts at 0, so the first entry brings it to 1.
std::map<ItemId, int> Weights(std::span<const ItemId> table) {
  std::map<ItemId, int> w;
  for (const ItemId id : table) ++w[id];
  return w;
}

TEST(LootTables, WeightsAreTheNumberOfEntries) {
  // An id gets its weight by being listed again: Knife is 3 of the 10 melee entries and Handgun 10
  // of the 32 firearms. Adding or removing a line therefore shifts the chances of every other item
  // in that table.
  EXPECT_EQ(Weights(loot::kMeleeWeapons), (std::map<ItemId, int>{{Knife, 3},
                                                                 {BaseballBat, 2},
                                                                 {Crowbar, 1},
                                                                 {Axe, 1},
                                                                 {SpikedBat, 1},
                                                                 {Katana, 1},
                                                                 {RockGuitar, 1}}));
  EXPECT_EQ(Weights(loot::kFirearms), (std::map<ItemId, int>{{Handgun, 10},
                                                             {SubmachineGun, 8},
                                                             {Shotgun, 6},
                                                             {AssaultRifle, 4},
                                                             {Ak47AssaultRifle, 3},
                                                             {SniperRifle, 1}}));
  EXPECT_EQ(Weights(loot::kMedicalFacilities),
            (std::map<ItemId, int>{
                {FirstAidKit, 4}, {Adrenaline, 4}, {Painkiller, 5}, {ProstheticArm, 1}, {ProstheticLeg, 1}}));
  // Sizes of the tables whose entries weigh one each, or as the table lists them.
  const std::pair<std::span<const ItemId>, std::size_t> sizes[] = {
      {loot::kAccessories, 12},          {loot::kAnyItem, 39},
      {loot::kApartmentAccessories, 21}, {loot::kPowerPlantResources, 17},
      {loot::kFactoryResources, 25},     {loot::kFactoryAccessories, 16},
      {loot::kWeaponsToGroup, 14},       {loot::kUtilityBuildingsWeapons, 12},
      {loot::kRaidAccessories, 15},      {loot::kRaidWeapons, 13},
      {loot::kLimitedResources, 12},
  };
  for (const auto& [table, size] : sizes) EXPECT_EQ(table.size(), size);
  // A size would not notice one id swapped for another, so the helmet is checked by name: absent
  // from the accessories, present among all items.
  EXPECT_EQ(Weights(loot::kAccessories).count(MilitaryHelmet), 0u);
  EXPECT_EQ(Weights(loot::kAnyItem).count(MilitaryHelmet), 1u);
}

// What each loot zone can give: the ids of its tables and the kinds it reports.
struct ZoneCase {
  LootZone zone;
  // Any find must be one of these, though a rare one may not turn up during the test.
  std::set<ItemId> ids;
  // These must match the reported kinds exactly, none missing and none extra.
  std::set<int> kinds;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ZoneCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ZoneCase& z, std::ostream* os) { *os << "zone " << static_cast<int>(z.zone); }

// An id listed several times, or in two tables, counts once; weights play no part in whether a
// find is allowed.
std::set<ItemId> Union(std::initializer_list<std::span<const ItemId>> tables) {
  std::set<ItemId> ids;
  for (const auto t : tables) ids.insert(t.begin(), t.end());
  return ids;
}

// World already brings the GoogleTest base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time and make it ambiguous.
class ZoneLoot : public test::World, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneLoot, EveryFindComesFromTheZonesTables) {
  const ZoneCase& z = GetParam();
  std::set<int> kinds;
  std::set<ItemId> seen;
  for (int i = 0; i < 400; ++i) {
    // A fresh group for each draw keeps the find at the front of the list, and the strong student
    // leaves room for ammunition behind it.
    CharacterGroup g;
    g.listOfCharacters = {Survivor(Profession::Student, 10)};
    const int kind = GiveItemOfZone(g, game.random, z.zone);
    // This must stop the test, because reading the front of an empty list is undefined.
    ASSERT_FALSE(g.itemsInInventory.empty());
    const ItemId found = g.itemsInInventory.front().itemID;
    EXPECT_TRUE(z.ids.contains(found)) << ToInt(found);
    for (std::size_t k = 1; k < g.itemsInInventory.size(); ++k)
      EXPECT_TRUE(g.itemsInInventory[k].IsAmmoStack());  // only extra ammunition follows the find
    seen.insert(found);
    kinds.insert(kind);
  }
  // Equality works both ways: no kind may appear that the zone does not list, and each listed kind
  // must turn up within 400 draws.
  EXPECT_EQ(kinds, z.kinds);
  // More than half of the ids is enough, since rare entries may stay away. The medical facilities
  // have 5 ids, and 5 / 2 is 2, so at least 3 must be seen.
  EXPECT_GT(seen.size(), z.ids.size() / 2);
}

using namespace loot;
// Kinds do not map one to one to tables: the utility weapons give both 0 and 6, so UtilityServices
// has three tables but four kinds. The runway is left out because it gives nothing and has its own
// test.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneLoot,
    ::testing::Values(
        ZoneCase{LootZone::CityHomes, Union({kApartmentClothes, kApartmentAccessories, kFood}), {1, 2, 5}},
        ZoneCase{LootZone::CityMedical, Union({kMedicalFacilities}), {3}},
        ZoneCase{LootZone::CityStores, Union({kApartmentClothes, kLimitedResources, kFood}), {1, 4, 5}},
        ZoneCase{LootZone::UtilityServices,
                 Union({kApartmentAccessories, kUtilityBuildingsWeapons, kUtilityBuildingsClothes}),
                 {0, 1, 2, 6}},
        ZoneCase{LootZone::GasStation, Union({kApartmentAccessories, kLimitedResources, kFood}), {2, 4, 5}},
        ZoneCase{LootZone::TownHouses, Union({kApartmentAccessories, kApartmentClothes, kFood}), {1, 2, 5}},
        ZoneCase{LootZone::TownStores,
                 Union({kMeleeWeapons, kApartmentClothes, kApartmentAccessories, kFood}),
                 {0, 1, 2, 5}},
        ZoneCase{LootZone::MilitaryWeaponsDepot, Union({kWeaponsToGroup}), {0, 6}},
        ZoneCase{LootZone::MilitaryCommonArea, Union({kMilitaryClothes, kMilitaryAccessories}), {1, 2}},
        ZoneCase{LootZone::ResearchDiseasesWing, Union({kMedicalFacilities, kResearchResources}), {3, 4}},
        ZoneCase{LootZone::ResearchMedicalWing, Union({kMedical}), {3}},
        ZoneCase{LootZone::PowerPlantWorkArea, Union({kPowerPlantResources}), {4}},
        ZoneCase{
            LootZone::PowerPlantControlRoom, Union({kPowerPlantClothes, kPowerPlantAccessories}), {1, 2}},
        ZoneCase{LootZone::PrisonCells, Union({kPrisonClothes, kPrisonConsumables}), {1, 3}},
        ZoneCase{LootZone::PrisonOffices, Union({kPrisonAccessories}), {2}},
        ZoneCase{LootZone::FactoryProduction, Union({kFactoryClothes, kFactoryResources}), {1, 4}},
        ZoneCase{LootZone::FactoryOffices, Union({kFactoryAccessories}), {2}},
        ZoneCase{
            LootZone::AirportTerminals, Union({kApartmentClothes, kApartmentAccessories, kFood}), {1, 2, 5}},
        ZoneCase{LootZone::AirportAdministration,
                 Union({kUtilityBuildingsWeapons, kPowerPlantResources}),
                 {0, 4, 6}}));

class Loot : public test::World {};

TEST_F(Loot, TheRunwayFindsNothing) {
  CharacterGroup g;
  // A zone without finds reports -1, which is distinct from kind 0.
  EXPECT_EQ(GiveItemOfZone(g, game.random, LootZone::Runway), -1);
  EXPECT_TRUE(g.itemsInInventory.empty());
}

TEST_F(Loot, TheLooterGainsExperienceAndAJunkieMayOverfill) {
  CharacterStats junkie = Survivor(Profession::Student, 1);  // carries 4
  // Perks are stored as plain integers, hence the conversion.
  junkie.perks.push_back(ToInt(Perk::Junkie));
  junkie.currentLocationZoneExploring = 1;
  junkie.typeOfLocationExploring = 0;  // the city's medical facilities
  bool overfilled = false;
  // Going over capacity is a matter of chance, so up to 60 tries are made and the loop ends at the
  // first success.
  for (int i = 0; i < 60 && !overfilled; ++i) {
    CharacterGroup& g = test::PlayerGroup(game, {junkie});
    // Three of the four slots are taken. An ordinary find brings the list to 4, so a size of 5 can
    // only mean that the find went past capacity.
    Fill(g, Wood, 3);
    GiveItemToGroupAccordingToLocation(game, g, 0);
    // The junkie outside the loop is never changed, so each new group starts from the same
    // experience: 3 for the find and 1 more for a student.
    EXPECT_EQ(g.listOfCharacters[0].xp, junkie.xp + 3 + 1);  // a student gains one more
    overfilled = g.itemsInInventory.size() == 5;
    // The group goes back to the world so that the tries do not pile up. Nothing may be read
    // through g after this, which is why overfilled is set first.
    game.world.listOfCharacterGroups.Release(g);
  }
  EXPECT_TRUE(overfilled);
  EXPECT_GE(test::CountSounds(game.cues, "item_found"), 1);
}

TEST_F(Loot, RaidsStopWhenFullButAlwaysCostAPoint) {
  CharacterGroup g;
  g.listOfCharacters = {Survivor(Profession::Student, 1)};  // carries 4
  g.actionPoints = 2;
  // More is on offer than fits, so giving stops at the fourth slot. The action point is charged
  // once for the raid, not for each item.
  GiveRaidResources(game, g, 5);
  EXPECT_EQ(g.itemsInInventory.size(), 4u);
  for (const Item& i : g.itemsInInventory) EXPECT_EQ(i.GetTypeOfItem(), TypeOfItem::Resource);
  EXPECT_EQ(g.actionPoints, 1);

  // Nothing can be added, yet the point is still spent and the count falls from 1 to 0.
  GiveRaidItems(game, g, 5);  // already full
  EXPECT_EQ(g.itemsInInventory.size(), 4u);
  EXPECT_EQ(g.actionPoints, 0);

  CharacterGroup h;
  h.listOfCharacters = {Survivor(Profession::Student, 1)};
  // The same level gives armor here, where the resource raid gave resources.
  GiveRaidItems(game, h, 5);
  ASSERT_EQ(h.itemsInInventory.size(), 4u);
  for (const Item& i : h.itemsInInventory) EXPECT_EQ(i.GetTypeOfItem(), TypeOfItem::Armor);
  GiveRaidItems(game, h, 6);  // no such level
  EXPECT_EQ(h.itemsInInventory.size(), 4u);
}

TEST_F(Loot, RobberiesFollowTheFreeSlots) {
  // free slots -> supplies picks
  const std::pair<int, std::size_t> cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {6, 3}};
  for (const auto& [free, picks] : cases) {
    CharacterGroup g;
    g.listOfCharacters = {Survivor(Profession::Student, 3)};  // carries 6
    // Knives take up the rest of the six slots, so exactly the wanted number stays free.
    Fill(g, Knife, 6 - free);
    GetRandomSuppliesFromRob(game, g);
    EXPECT_EQ(g.itemsInInventory.size() - static_cast<std::size_t>(6 - free), picks) << free;
  }
  CharacterGroup full;
  full.listOfCharacters = {Survivor(Profession::Student, 1)};
  // Five items on four slots put the group above capacity, where the free room must not be taken
  // for a positive number.
  Fill(full, Knife, 5);
  // Cues left from the loop above would spoil both the check for silence and the count of five
  // sounds further down.
  game.cues.queue.clear();
  GetRandomResourcesFromRob(game, full);
  GetRandomSuppliesFromRob(game, full);
  EXPECT_EQ(full.itemsInInventory.size(), 5u);
  EXPECT_TRUE(game.cues.Empty());

  CharacterGroup roomy;
  roomy.listOfCharacters = {Survivor(Profession::Student, 2)};
  // Unlike supplies, resources fill all five free slots, with one sound for each item.
  GetRandomResourcesFromRob(game, roomy);
  EXPECT_EQ(roomy.itemsInInventory.size(), 5u);
  EXPECT_EQ(test::CountSounds(game.cues, "item_found"), 5);
}

TEST_F(Loot, ExtraAmmunitionOnlyWithRoomAndIntoTheOpenStackFirst) {
  for (int i = 0; i < 30; ++i) {
    CharacterGroup g;
    g.listOfCharacters = {Survivor(Profession::Student, 1)};  // carries 4
    // The firearm takes the fourth and last slot, and the ammunition that would come with it is
    // dropped.
    Fill(g, Knife, 3);
    GiveRandomFirearm(g, game.random);
    EXPECT_EQ(g.itemsInInventory.size(), 4u);  // full after the firearm: no ammunition

    CharacterGroup h;
    h.listOfCharacters = {Survivor(Profession::Student, 5)};
    Item stack{FirearmAmmunition};
    // The stack has space for the extra shots, which number 1 to 8, so it ends between 51 and 58.
    // The list must hold just the stack and the firearm; a third entry would mean that a new stack
    // was opened.
    stack.uses = 50;
    h.itemsInInventory.push_back(stack);
    GiveRandomFirearm(h, game.random);
    ASSERT_EQ(h.itemsInInventory.size(), 2u);
    EXPECT_GE(h.itemsInInventory[0].uses, 51);
    EXPECT_LE(h.itemsInInventory[0].uses, 58);
  }
}

TEST_F(Loot, MilitaryExplosivesUpToThreeWhileThereIsRoom) {
  int explosiveRuns = 0;
  for (int i = 0; i < 40; ++i) {
    CharacterGroup g;
    g.listOfCharacters = {Survivor(Profession::Student, 1)};  // carries 4
    Fill(g, Wood, 2);                                         // two free slots
    GiveMilitaryGradeWeapon(game, g);
    // Positions 0 and 1 hold the wood, so the weapon just given is at 2.
    const ItemId first = g.itemsInInventory[2].itemID;
    if (first != Grenade && first != ProximityMine) continue;
    ++explosiveRuns;
    // Up to three of an explosive are given, but only two slots were free, so the list ends at 4
    // with two of the same id.
    EXPECT_EQ(g.itemsInInventory.size(), 4u);
    EXPECT_EQ(g.itemsInInventory[3].itemID, first);
  }
  // Other weapons skip the checks above; without this line the test could pass without having seen
  // a single explosive.
  EXPECT_GT(explosiveRuns, 0);
}

TEST_F(Loot, FindsAreAnnouncedAndWeaponsCountOverEveryGame) {
  CharacterGroup& g = test::PlayerGroup(game, {Survivor()});
  GivePoliceArmoryWeapon(game, g);
  GiveMilitaryGradeWeapon(game, g);
  EXPECT_EQ(game.totals.totalWeaponsFound, 2);
  // The icons are read by index next, so a wrong count has to end the test here.
  ASSERT_EQ(test::ShownIcons(game.notifications), 2);
  EXPECT_EQ(game.notifications.icons[0].notificationNumber, NotificationKind::ItemFound);
  EXPECT_EQ(game.notifications.icons[0].involvedCharacter.group, g.Handle());

  GiveMilitaryCodes(game, g);
  EXPECT_NE(game.console.parts.back().find("Military Radio Codes"), std::string::npos);

  CharacterStats looter = Survivor();
  looter.currentLocationZoneExploring = 1;
  looter.typeOfLocationExploring = 0;  // the city's medical facilities
  CharacterGroup& explorers = test::PlayerGroup(game, {looter});
  GiveItemToGroupAccordingToLocation(game, explorers, 0);
  // Two weapons and this find make three, which also shows that the radio codes put up no icon of
  // their own. They are announced on the console instead.
  ASSERT_EQ(test::ShownIcons(game.notifications), 3);
  EXPECT_NE(game.notifications.icons[2].textOfTooltip.find("Sam"), std::string::npos);
}

TEST_F(Loot, GroupExperienceGoesToTheLivingOnly) {
  CharacterGroup g;
  g.listOfCharacters = {Survivor(), test::Dead(Survivor())};
  GiveGroupXP(g, 10);
  // The living student gets the 10 and the extra 1 of the profession; the dead member gets
  // neither.
  EXPECT_EQ(g.listOfCharacters[0].xp, 11);
  EXPECT_EQ(g.listOfCharacters[1].xp, 0);
}

}  // namespace
