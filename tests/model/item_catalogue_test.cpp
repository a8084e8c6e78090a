/*
 * Checks the item table against rules written out independently, then checks that items built from
 * an id behave as their entry says. The id ties it together: it finds the entry, and its range
 * decides the kind and several yes-or-no tests. An item adds only its own state, such as remaining
 * uses and weapon mods, which a copy has to preserve.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/item.h"
#include "model/item_catalogue.h"
#include "model/resources.h"

namespace {

// A second statement of the id ranges, kept apart from the table so that a wrong kind in an entry
// is caught. Any id not matched here counts as food, so a new range for another kind needs its own
// line.
TypeOfItem KindByRange(int id) {
  if (id >= 100 && id <= 105) return TypeOfItem::Ammo;
  if (id >= 1000 && id <= 1010) return TypeOfItem::Resource;
  if (id >= 1100 && id <= 1108) return TypeOfItem::Junk;
  if (id >= 2000 && id <= 2999) return TypeOfItem::Melee;
  if (id >= 3000 && id <= 3999) return TypeOfItem::Firearm;
  if (id >= 4000 && id <= 4999) return TypeOfItem::Armor;
  // Medical items are listed one by one because other ids in the 6000s fall through to food.
  if (id == 6001 || id == 6002 || id == 6003 || id == 6010 || id == 6011 || id == 6012) {
    return TypeOfItem::MedicalConsumable;
  }
  return TypeOfItem::Food;
}

TEST(ItemCatalogue, HoldsEachOfTheIdsOnceWithAKindThatFitsItsRange) {
  std::set<int> ids;
  for (const ItemEntry& e : kItemCatalogue) {
    const int id = ToInt(e.id);
    // The insert reports false for an id already seen, which catches duplicates in the table.
    EXPECT_TRUE(ids.insert(id).second) << "id twice: " << id;
    EXPECT_FALSE(e.name.en.empty() || e.name.es.empty() || e.name.pt.empty()) << id;
    // This range holds two kinds, so the id alone cannot decide between accessory and helmet.
    if (id >= 5000 && id <= 5999) {
      EXPECT_TRUE(e.type == TypeOfItem::Accessory || e.type == TypeOfItem::Helmet) << id;
    } else {
      EXPECT_EQ(e.type, KindByRange(id)) << id;
    }
    EXPECT_EQ(IsFirearmId(e.id), e.type == TypeOfItem::Firearm) << id;
    // Compares addresses: a lookup has to return the table's own entry, not a copy or an earlier
    // match.
    EXPECT_EQ(&CatalogueEntry(e.id), &e);
  }
  // The total changes whenever an entry is added or removed, so this number has to follow the
  // table.
  EXPECT_EQ(ids.size(), 136u);
  EXPECT_EQ(ids.count(3007), 1u);
  EXPECT_EQ(ids.count(3104), 0u);
  EXPECT_FALSE(IsInCatalogue(static_cast<ItemId>(3104)));
  // An unknown id still yields a readable entry, recognisable by its empty names.
  EXPECT_TRUE(CatalogueEntry(static_cast<ItemId>(3104)).name.en.empty());
}

TEST(ItemCatalogue, KeepsTheNamesAsTheyAreWritten) {
  // The comparison is exact, including the trailing space, so tidying the spelling in the table
  // fails here.
  EXPECT_EQ(CatalogueEntry(ItemId::VacuumCleaner).name.pt, "Aspirador ");
  EXPECT_EQ(CatalogueEntry(ItemId::SwissArmyKnife).name.en, "Swiss Army Knive");
  EXPECT_EQ(CatalogueEntry(ItemId::Potato).name.es, "Potato");
  EXPECT_EQ(CatalogueEntry(ItemId::ImprovedMartialArtsKimono).name.pt, "Kimono de Artes Marciais Melhorado");
}

TEST(ItemCatalogue, TheSixResourcesAreTheirItemsInCostOrder) {
  EXPECT_EQ(ResourceItem(Resource::Wood), ItemId::Wood);
  EXPECT_EQ(ToInt(ResourceItem(Resource::ConstructionMaterials)), 1002);
  // Cost order is not id order: tools (1005) come before mechanic pieces (1004) and circuits
  // (1003). Converting by arithmetic on the id would pick the wrong item.
  EXPECT_EQ(ToInt(ResourceItem(Resource::Tools)), 1005);
  EXPECT_EQ(ToInt(ResourceItem(Resource::MechanicPieces)), 1004);
  EXPECT_EQ(ToInt(ResourceItem(Resource::Circuits)), 1003);
  EXPECT_EQ(ToInt(ResourceItem(Resource::AdvancedTools)), 1006);
  // Tools cost 3 wood and 2 construction materials.
  EXPECT_EQ(CatalogueEntry(ItemId::Tools).cost[Resource::Wood], 3);
  EXPECT_EQ(CatalogueEntry(ItemId::Tools).cost[Resource::ConstructionMaterials], 2);
  for (const ItemId id :
       {ItemId::SurvivalTents, ItemId::AdvancedRadioTransmitter, ItemId::ZResearchInformation}) {
    EXPECT_FALSE(Item(id).IsUseResource()) << ToInt(id);
  }
  for (const Resource r : {Resource::Wood, Resource::Tools, Resource::AdvancedTools}) {
    EXPECT_TRUE(Item(ResourceItem(r)).IsUseResource());
  }
}

TEST(Item, NewItemsTakeTheCatalogueValues) {
  const Item ammo(ItemId::FirearmAmmunition);
  EXPECT_EQ(ammo.uses, 100);
  EXPECT_EQ(ammo.GetTypeOfItem(), TypeOfItem::Ammo);
  // Ten construction materials and two tools. The extra parentheses keep the macro from splitting
  // its arguments at the commas inside the braces.
  EXPECT_EQ(ammo.Entry().cost, (ResourceAmounts{{0, 10, 2, 0, 0, 0}}));
  EXPECT_EQ(ammo.Entry().timeToMake, 30);
  EXPECT_FALSE(ammo.IsScrapable());

  const Item cosplay(ItemId::CosplayerJumpsuit);
  const AttributeBonus& b = cosplay.Entry().bonus;
  // In the order listed, the item gives 1 each to focus, endurance and intelligence, and nothing
  // to strength or speed.
  EXPECT_EQ((std::array{b.strength, b.speed, b.focus, b.endurance, b.intelligence}),
            (std::array{0, 0, 1, 1, 1}));
  EXPECT_EQ(cosplay.Entry().cost, (ResourceAmounts{{1, 4, 3, 1, 0, 1}}));
  EXPECT_TRUE(cosplay.IsScrapable());

  // The starting uses depend on the item: 100 for ammunition, 1 for a grenade and 0 for a knife.
  EXPECT_EQ(Item(ItemId::Grenade).uses, 1);
  EXPECT_EQ(Item(ItemId::Knife).uses, 0);
  EXPECT_EQ(Item(ItemId::SniperRifle).Entry().attack.min, 36);
}

TEST(Item, ACopyKeepsQuantityAndMods) {
  Item stack(ItemId::FirearmAmmunition);
  // 37 differs from the 100 of a new stack, so a copy rebuilt from the id alone would be noticed.
  stack.uses = 37;
  Item gun(ItemId::Handgun);
  gun.SetMod(WeaponMod::Suppressor);
  const Item stackCopy = stack;
  const Item gunCopy = gun;
  EXPECT_EQ(stackCopy.uses, 37);
  EXPECT_TRUE(gunCopy.GetIsSilenced());
  // The suppressor is what makes the handgun quiet; a plain one of the same id is loud.
  EXPECT_FALSE(gunCopy.IsLoudFirearm());
  EXPECT_TRUE(Item(ItemId::Handgun).IsLoudFirearm());
}

TEST(Item, TestsGoByIdRange) {
  EXPECT_TRUE(Item(ItemId::AdvancedHandgun).IsFirearm());
  EXPECT_FALSE(Item(ItemId::Grenade).IsFirearm());
  // Support weapons are a group of their own: a grenade belongs here but fails the firearm test
  // above.
  for (const ItemId id : {ItemId::Grenade, ItemId::CocktailMolotov, ItemId::Rocket, ItemId::ProximityMine}) {
    EXPECT_TRUE(Item(id).GetIsSupportWeapon());
  }
  EXPECT_FALSE(Item(ItemId::FirearmAmmunition).GetIsSupportWeapon());
  EXPECT_FALSE(Item(ItemId::JerryCan).GetIsSupportWeapon());
  EXPECT_EQ(Item(ItemId::MilitaryHelmet).GetTypeOfItem(), TypeOfItem::Helmet);
  EXPECT_EQ(Item(ItemId::NerdGlasses).GetTypeOfItem(), TypeOfItem::Accessory);
  EXPECT_EQ(Item(ItemId::VacuumCleaner).GetItemName(Language::Portuguese), "Aspirador ");
}

TEST(Item, FoundKindFollowsTheItemKind) {
  EXPECT_EQ(Item(ItemId::Shotgun).GetFoundItemKind(), FoundItemKind::Firearm);
  EXPECT_EQ(Item(ItemId::LabCoat).GetFoundItemKind(), FoundItemKind::Cloth);
  EXPECT_EQ(Item(ItemId::Boots).GetFoundItemKind(), FoundItemKind::Accessory);
  EXPECT_EQ(Item(ItemId::Painkiller).GetFoundItemKind(), FoundItemKind::Consumable);
  EXPECT_EQ(Item(ItemId::Apple).GetFoundItemKind(), FoundItemKind::Food);
  EXPECT_EQ(Item(ItemId::Circuits).GetFoundItemKind(), FoundItemKind::Resource);
  // A grenade is reported as a melee weapon when found, although it is also a support weapon.
  EXPECT_EQ(Item(ItemId::Grenade).GetFoundItemKind(), FoundItemKind::MeleeWeapon);
}

}  // namespace
