/*
 * Checks that the text records of a saved world read back into the same values, and that damaged
 * records are refused instead of half read. Most round trips write an object to its record, read
 * that into a new object and write it again, so that two equal texts stand for two equal objects.
 * Groups and places are spread over several texts, some of them optional, and the tests pin down
 * what a missing text means for each kind. The last test covers the number by which a group is
 * named in a save, which shifts as tokens are released and handed out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/hex/random.h"
#include "save/filled_world.h"
#include "save/group_record.h"
#include "save/item_record.h"
#include "save/location_record.h"
#include "save/record_fields.h"
#include "save/world_record.h"

namespace {

// The world is filled anew for each test, so a test may overwrite groups and cells without
// touching the next one.
struct SmallWorld : testing::Test {
  GameManager game;
  void SetUp() override { filled_world::Fill(game, 0); }
  MapGenerator& world() { return game.world; }
};

// Sets the main record only. The other six texts stay unset, which a reader must tell apart from
// texts that are present but empty.
record::LocationTexts Place(std::string text) {
  record::LocationTexts texts;
  texts.record = std::move(text);
  return texts;
}

// Compares the stored bits, not the value: no tolerance slips in, and 0.0 and -0.0, which compare
// equal as floats, would differ here.
std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

TEST(RecordFields, RealsReadBackBitForBitWithAPointOrAComma) {
  // The values are chosen for trouble: fractions with no exact binary form, a very small number, a
  // negative one, zero and the largest finite float.
  for (const float value : {33.333332f, 0.1f, 1e-7f, 100.0f, -2.5f, 3.4028235e38f, 0.0f}) {
    const std::string text = record::Real(value);
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_EQ(Bits(*record::ParseReal(text)), Bits(value)) << text;
    std::string comma = text;
    // A text written without a point stays as it is and is simply parsed a second time.
    if (const auto dot = comma.find('.'); dot != std::string::npos) comma[dot] = ',';
    EXPECT_EQ(Bits(*record::ParseReal(comma)), Bits(value)) << comma;
  }
  // A second separator, trailing letters, the words for non-finite values and a number beyond the
  // float range all yield no value, so 1e99 does not turn into infinity.
  for (const char* bad : {"", "1.2.3", "1,2,3", "nan", "inf", "12x", "1e99"})
    EXPECT_FALSE(record::ParseReal(bad)) << bad;
}

TEST(RecordFields, IntegersParseWholeOrNotAtAll) {
  EXPECT_EQ(record::ParseInt("-1"), -1);
  EXPECT_EQ(record::ParseInt("42"), 42);
  // "4 2" and "1.5" start with a good number, so a parser that stopped at the first odd character
  // would return 4 and 1. The long one does not fit a 32-bit integer.
  for (const char* bad : {"", "4 2", "x", "99999999999", "1.5"}) EXPECT_FALSE(record::ParseInt(bad)) << bad;
}

TEST_F(SmallWorld, TileRecordsKeepEveryFlagAndTheTerrain) {
  for (const WalkableNodeCell& cell : world().cells) {
    WalkableNodeCell back;
    ASSERT_TRUE(record::SetTileFromTheString(back, record::GetObjectInSaveFormat(cell)));
    EXPECT_EQ(record::GetObjectInSaveFormat(back), record::GetObjectInSaveFormat(cell));
  }
  WalkableNodeCell cell;
  // Reading a tile leaves this field alone; the 9 set here must still stand after the record has
  // been applied.
  cell.usefulValue = 9;
  ASSERT_TRUE(record::SetTileFromTheString(cell, "True;False;False;False;False;true;-1"));
  EXPECT_FALSE(cell.isUncovered);  // only "True" lifts the fog
  EXPECT_FALSE(cell.isForest || cell.hasProxMine || cell.hasSupplyCrate);
  EXPECT_EQ(cell.usefulValue, 9);
  // The seventh field carries the terrain: "wood" makes the cell a forest, while the "-1" above
  // left forest, mine and crate all off.
  ASSERT_TRUE(record::SetTileFromTheString(cell, "True;False;False;False;False;True;wood"));
  EXPECT_TRUE(cell.isForest);
  // Six fields are one too few, so the terrain is missing and the read is refused.
  EXPECT_FALSE(record::SetTileFromTheString(cell, "True;False;False;False;False;True"));
}

TEST_F(SmallWorld, SitesAndCarsRoundTrip) {
  engine::Random random;
  for (const TempLocation& site : world().listOfTempLocations) {
    const auto back = record::ReadTempLocation(record::GetObjectInSaveFormat(site));
    ASSERT_TRUE(back);
    EXPECT_EQ(record::GetObjectInSaveFormat(*back), record::GetObjectInSaveFormat(site));
  }
  // Three fields are enough for a site, and the quest number then falls back to 0. With two fields
  // the read is refused.
  const auto farm = record::ReadTempLocation("5;120;40");
  EXPECT_EQ(farm->typeOfTempLocation, TempLocationKind::Farm);
  EXPECT_EQ(farm->questNumber, 0);
  EXPECT_FALSE(record::ReadTempLocation("5;120"));
  for (const CarScript& car : world().listOfUsableCars) {
    const auto back = record::ReadCar(record::GetCarInSaveFormat(car), random);
    ASSERT_TRUE(back);
    EXPECT_EQ(record::GetCarInSaveFormat(*back), record::GetCarInSaveFormat(car));
    // A car that was read has its model's full movement, whatever is left to the car it was
    // written from.
    EXPECT_EQ(back->actionPoints, car.Model().movePoints);
  }
  // An empty second field does not stop the read. The fuel limit of 110 stands nowhere in the
  // text, so the reader has to supply it.
  const auto sports = record::ReadCar("2;;0;5;0;False;False", random);
  EXPECT_EQ(sports->condition, 1);
  EXPECT_EQ(sports->maxFuel, 110);
  EXPECT_EQ(sports->maxCarryCapacity, 2);
  EXPECT_EQ(sports->carryCapacity, 0) << "never filled, as on a new map";
}

TEST_F(SmallWorld, GroupsRoundTripWithTheirCodesInventoryAndMembers) {
  for (const CharacterGroup& group : world().listOfCharacterGroups) {
    if (!group.isCharacterGroupActive) continue;
    // Both optional texts start unset and are filled below only for the kinds of group that have
    // them.
    record::GroupTexts texts{.record = record::GetGroupInfoInSaveFormat(world(), group),
                             .inventory = std::nullopt,
                             .members = std::nullopt};
    if (group.IsPlayerGroup()) texts.inventory = record::GetGroupInventoryInfoSaveFormat(group);
    if (!group.IsZombieGroup()) texts.members = record::GetGroupListOfCharsSaveFormat(group);
    // Pukers and brutes carry their member as a text of its own. A plain horde goes without one,
    // because its members are rebuilt from the count in its record.
    if (group.Type() == GroupType::Puker || group.Type() == GroupType::Brute) {
      texts.members = record::GetGroupZombieCharSaveFormat(group);
    }
    std::string reason;
    const auto back = record::ReadGroup(world(), texts, reason);
    ASSERT_TRUE(back) << reason;
    EXPECT_EQ(record::GetGroupInfoInSaveFormat(world(), *back), texts.record);
    // This also holds for hordes read without a members text, where the size can only come from
    // the record.
    EXPECT_EQ(back->listOfCharacters.size(), group.listOfCharacters.size());
    EXPECT_TRUE(back->isCharacterGroupActive);
    if (group.IsPlayerGroup()) {
      // Entries are parted by semicolons and their details by commas: "100,35" is item 100 with 35
      // uses left, and "3002,0,1,1" is a shotgun with its three mod flags.
      EXPECT_EQ(record::GetGroupInventoryInfoSaveFormat(*back), "100,35;3002,0,1,1;6000;101");
      EXPECT_EQ(record::GetGroupListOfCharsSaveFormat(*back), *texts.members);
      // The equipment counts at once, not only once the group is shown.
      EXPECT_EQ(back->listOfCharacters[0].bonusFocus, [&] {
        // Refreshes a copy, because the group in this loop is const; the bonus that was read back
        // must equal the refreshed one.
        CharacterStats m = group.listOfCharacters[0];
        m.RefreshStats();
        return m.bonusFocus;
      }());
    }
    if (group.IsGang()) {
      // The seventeenth field is a list in itself. It is joined by colons, so that splitting the
      // record at semicolons keeps it whole.
      EXPECT_EQ(record::Split(texts.record, ';')[16], "3:17:0:21");
      EXPECT_EQ(back->characterGroupBehavior, GroupBehavior::Raider);
    }
  }
}

TEST_F(SmallWorld, FactionAndTypeCodesFollowTheirTables) {
  CharacterGroup gang;
  gang.supportFaction = Faction::NpcSurvivor;
  gang.characterGroupBehavior = GroupBehavior::Migration;
  EXPECT_EQ(record::GetFactionSupportNumber(gang), 2);
  // Writing and reading are not mirror images here: Migration is written as 6 for this gang, while
  // the code 10 below is read as Migration.
  EXPECT_EQ(record::GetCharacterGroupBehavior(gang), 6);  // comes back a defender
  CharacterGroup g;
  record::SetCharacterGroupBehaviorByInt(g, 10);
  EXPECT_EQ(g.characterGroupBehavior, GroupBehavior::Migration);
  // The code is also kept as the zombie group value, so one call sets two fields.
  EXPECT_EQ(g.typeOfZombieGroupValue, 10);
  record::SetCharacterGroupBehaviorByInt(g, 5);
  EXPECT_EQ(g.characterGroupBehavior, GroupBehavior::Attacker);
  record::SetSupportFactionByInt(g, 1);
  EXPECT_EQ(g.supportFaction, Faction::Zombie);
}

TEST_F(SmallWorld, AShortGroupRecordTakesTheDefaultsAndAHordeRebuildsItsMembers) {
  std::string reason;
  // Seven fields are the shortest group record that is accepted. The second one, 25, is the number
  // of members to rebuild, and whatever the record does not reach keeps its default, such as -1
  // for no car.
  const auto horde =
      record::ReadGroup(world(), {.record = "3;25;0;0;False;5;6", .inventory = {}, .members = {}}, reason);
  ASSERT_TRUE(horde) << reason;
  EXPECT_EQ(horde->listOfCharacters.size(), 25u);
  EXPECT_EQ(horde->currentIndexOfCarDriving, -1);
  EXPECT_FALSE(horde->isControllable);
}

TEST_F(SmallWorld, APlayerGroupOnAFormerPukerTokenGetsNoZombieMembers) {
  CharacterGroup& group = world().listOfCharacterGroups[0];
  // The value stays behind on a token that once held a puker. The reader must still restore the
  // survivors from the members text instead of expecting a zombie's.
  group.typeOfZombieGroupValue = static_cast<int>(GroupType::Puker);
  std::string reason;
  const auto back = record::ReadGroup(world(),
                                      {.record = record::GetGroupInfoInSaveFormat(world(), group),
                                       .inventory = record::GetGroupInventoryInfoSaveFormat(group),
                                       .members = record::GetGroupListOfCharsSaveFormat(group)},
                                      reason);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(back->listOfCharacters.size(), group.listOfCharacters.size());
}

TEST_F(SmallWorld, ALumberingGroupGetsItsJobBackFromTheAxe) {
  CharacterGroup& group = world().listOfCharacterGroups[0];
  // Only the group's flag is set, not the members' jobs, so the Lumberer job expected below has to
  // be worked out while reading.
  group.isChoppingWood = true;
  // A member without health must not be put back to work, though the group as a whole was
  // chopping.
  group.listOfCharacters[1].currentHealth = 0;
  std::string reason;
  const auto back = record::ReadGroup(world(),
                                      {.record = record::GetGroupInfoInSaveFormat(world(), group),
                                       .inventory = "",
                                       .members = record::GetGroupListOfCharsSaveFormat(group)},
                                      reason);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(back->listOfCharacters[0].currentJob, Job::Lumberer);
  EXPECT_NE(back->listOfCharacters[1].currentJob, Job::Lumberer);
  // An inventory text that is present but empty is valid and means that nothing is carried.
  EXPECT_TRUE(back->itemsInInventory.empty());
}

TEST_F(SmallWorld, DamagedGroupRecordsAreRefused) {
  // A sound member text is lent to the cases that are broken elsewhere, so that they cannot be
  // refused merely for lacking members.
  const std::string member = record::GetGroupListOfCharsSaveFormat(world().listOfCharacterGroups[0]);
  const record::GroupTexts cases[] = {
      {.record = "0;0;0;3;False;7", .inventory = "", .members = member},          // short
      {.record = "0;0;0;3;False;99999;7", .inventory = "", .members = member},    // cell off the map
      {.record = "0;0;0;3;False;7;-4", .inventory = "", .members = member},       // target off the map
      {.record = "0;0;0;3;False;7;7", .inventory = "", .members = std::nullopt},  // player without members
      {.record = "0;0;0;3;False;7;7", .inventory = "", .members = "1;Bob;3"},     // short member
      {.record = "0;0;0;3;False;7;7;0;0;7;0;0;0;0;0;0;;True;-1",
       .inventory = "",
       .members = member},  // no car
      {.record = "0;0;0;3;False;7;7;0;0;7;0;0;0;0;0;0;;False;40",
       .inventory = "",
       .members = member},  // car 40
      {.record = "2;3;6;0;False;7;7;0;0;7;0;0;0;0;0;0;5:99;False;-1",
       .inventory = {},
       .members = {}},                                                             // deal 99
      {.record = "3;-5;0;0;False;7;7", .inventory = {}, .members = {}},            // negative horde
      {.record = "3;2000000000;0;0;False;7;7", .inventory = {}, .members = {}},    // absurd horde
      {.record = "3;1;10;0;False;7;7", .inventory = {}, .members = std::nullopt},  // puker without its member
  };
  for (const auto& texts : cases) {
    std::string reason;
    EXPECT_FALSE(record::ReadGroup(world(), texts, reason)) << texts.record;
    // Each refusal has to say why.
    EXPECT_FALSE(reason.empty());
  }
}

TEST(ItemRecord, InventoryEntriesFollowTheirShapes) {
  struct Case {
    const char* entry;
    std::optional<ItemId> id;
  };
  // The number of parts decides the shape: one is a bare item, two add the uses, four add three
  // mod flags, and three or five are refused. Id 0 and an unknown id give no item either. Uses
  // that are not a number lose the whole entry, but a mod flag that cannot be read does not.
  for (const Case c :
       {Case{"1001", ItemId::Wood}, Case{"0", std::nullopt}, Case{"", std::nullopt},
        Case{"100,word", std::nullopt}, Case{"3002,1,1", std::nullopt}, Case{"3002,1,x,0", ItemId::Shotgun},
        Case{"424242", std::nullopt}, Case{"1,2,3,4,5", std::nullopt}}) {
    const auto item = record::ReadItemEntry(c.entry);
    EXPECT_EQ(item ? std::optional(item->itemID) : std::nullopt, c.id) << c.entry;
  }
  // The unreadable middle flag counts as 0, so "1,x,0" becomes 1, 0, 0 and the shotgun survives.
  EXPECT_EQ(record::ReadItemEntry("3002,1,x,0")->mods, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(record::ReadItemEntry("100,35")->uses, 35);
}

TEST_F(SmallWorld, TheCampKeepsItsBuildingsStorageWorkshopAndRealsExactly) {
  const Location& camp = world().listOfLocations[0];
  // A camp needs all seven texts: the place record itself, four lists about buildings, the
  // workshop and the inventory.
  const record::LocationTexts texts{
      .record = record::GetObjectInSaveFormat(camp),
      .hasThisBuilding = record::GetLocationHasThisBuildingSaveInfo(camp),
      .buildingCurrentCondition = record::GetLocationBuildingCurrentConditionSaveInfo(camp),
      .isBuildingThisBuilding = record::GetLocationIsBuildingThisBuildingSaveInfo(camp),
      .currentTimesBuildings = record::GetLocationCurrentTimesBuildingsSaveInfo(camp),
      .workshop = record::GetLocationWorkshopInfo(camp),
      .inventory = record::GetLocationInventorySaveInfo(camp),
  };
  EXPECT_EQ(record::Split(texts.record, ';').size(), 26u);
  EXPECT_EQ(*texts.inventory, "1001;101,1;3002,0,0,1");
  EXPECT_EQ(*texts.workshop, "2000;5;0;0;6000;2");
  // This list has eighteen entries, but the list of finished buildings is shorter: eighteen there
  // are refused as one too many. Do not assume one length for both.
  EXPECT_EQ(record::Split(*texts.isBuildingThisBuilding, ';').size(), 18u);
  std::string reason;
  const auto back = record::ReadLocation(world(), texts, reason);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(back->campName, "Fort Hope 2");
  for (std::size_t a = 0; a < kAreaCount; ++a) {
    // Explored shares are compared by their bits, as a small rounding on each save would add up
    // over many saves.
    EXPECT_EQ(Bits(back->locationAreaExplored[a]), Bits(camp.locationAreaExplored[a]));
  }
  EXPECT_EQ(back->hasThisBuilding, camp.hasThisBuilding);
  EXPECT_EQ(back->isBuildingThisBuilding, camp.isBuildingThisBuilding);
  EXPECT_EQ(back->currentTimesBuildings, camp.currentTimesBuildings);
  EXPECT_EQ(record::GetObjectInSaveFormat(*back), texts.record);
  EXPECT_EQ(record::GetLocationInventorySaveInfo(*back), *texts.inventory);
  // The expected time comes from the item table, so the reader must look up what the Knife takes
  // to make.
  EXPECT_EQ(back->timesToFinishItemBeingCrafted, Item(ItemId::Knife).Entry().timeToMake);
}

TEST_F(SmallWorld, APlaceRecordWrittenWithCommasStillReads) {
  // The decimal commas do no harm because fields are parted by semicolons. Fields 10 to 13 are the
  // explored areas, so "12,75" lands in area 0 and "66,5" in area 3.
  const std::string text = "2;40;False;False;0;0;0;0;0;0;12,75;3,3;0;66,5;;0;0;False;7,25";
  std::string reason;
  const auto town = record::ReadLocation(world(), Place(text), reason);
  ASSERT_TRUE(town) << reason;
  // Plain equality is enough here, since 12.75, 66.5 and 7.25 are exact in binary.
  EXPECT_EQ(town->locationAreaExplored[0], 12.75f);
  EXPECT_EQ(town->locationAreaExplored[3], 66.5f);
  EXPECT_EQ(town->locationActionPercentage, 7.25f);
  EXPECT_EQ(town->groupNameAndFlagAssociatedWithEncampment, -1);
}

TEST_F(SmallWorld, AShortPlaceRecordAndACampWithoutItsRecordsKeepANewPlacesValues) {
  // A newly made place supplies the expected values, so the test keeps up if those defaults
  // change.
  const Location fresh;
  std::string reason;
  // Fourteen fields reach just to the fourth explored area and are the fewest accepted; thirteen
  // are refused in the next test.
  const auto town = record::ReadLocation(world(), Place("2;40;True;False;5;0;0;0;0;0;1;2;3;4"), reason);
  ASSERT_TRUE(town) << reason;
  EXPECT_TRUE(town->isRadioOn);
  EXPECT_EQ(town->stored[Resource::Wood], 5);
  EXPECT_EQ(town->locationAreaExplored[3], 4.0f);
  EXPECT_EQ(town->campName, "");
  EXPECT_EQ(town->encampmentLevel, fresh.encampmentLevel);
  EXPECT_EQ(town->pillageCounter, fresh.pillageCounter);
  EXPECT_EQ(town->spikedWallKills, fresh.spikedWallKills);
  EXPECT_EQ(town->groupNameAndFlagAssociatedWithEncampment, -1);

  // A camp whose six records are gone comes back as a camp that has built nothing yet.
  const auto camp =
      record::ReadLocation(world(), Place(record::GetObjectInSaveFormat(world().listOfLocations[0])), reason);
  ASSERT_TRUE(camp) << reason;
  EXPECT_EQ(camp->campName, "Fort Hope 2");
  EXPECT_EQ(camp->hasThisBuilding, fresh.hasThisBuilding);
  EXPECT_EQ(camp->currentTimesBuildings, fresh.currentTimesBuildings);
  EXPECT_TRUE(camp->itemsInInventory.empty());
  EXPECT_FALSE(camp->currentItemBeingCrafted || camp->currentMedBeingCrafted);
}

TEST_F(SmallWorld, DamagedPlaceRecordsAreRefused) {
  const std::string camp = record::GetObjectInSaveFormat(world().listOfLocations[0]);
  const std::string eighteen =
      "True;True;True;True;True;True;True;True;True;True;True;True;True;True;True;True;True;True";
  std::vector<record::LocationTexts> cases{
      Place("2;40;False;False;0;0;0;0;0;0;1;2;3"),      // 13 fields
      Place("2;9999;False;False;0;0;0;0;0;0;1;2;3;4"),  // cell off the map
      Place("11;40;False;False;0;0;0;0;0;0;1;2;3;4"),   // no such kind
      Place(camp),
      Place(camp),
  };
  // Cases 3 and 4 start from a sound camp record, so only the text set here can cause the refusal.
  // The indices depend on the order of the list above.
  cases[3].hasThisBuilding = eighteen;  // one building too many
  cases[4].workshop = "2000;5";         // a short workshop
  for (const auto& texts : cases) {
    std::string reason;
    EXPECT_FALSE(record::ReadLocation(world(), texts, reason)) << texts.record;
  }
}

TEST_F(SmallWorld, AGangCampKeepsItsCellWhileATownGetsItsPad) {
  MapGenerator& w = world();
  // Both cells start as forest, to show that a town clears its cell and a gang camp does not.
  w.cells[40].isForest = true;
  w.cells[41].isForest = true;
  Location town;
  town.typeOfLocation = LocationKind::Town;
  town.locationPosition = 40;
  Location gangCamp;
  gangCamp.typeOfLocation = LocationKind::GangCamp;
  gangCamp.locationPosition = 41;
  gangCamp.groupNameAndFlagAssociatedWithEncampment = 3;
  Location ownerless;
  ownerless.typeOfLocation = LocationKind::GangCamp;
  ownerless.locationPosition = 42;
  // Placing a location marks its cell and also adds it to the world's list, where the lookups
  // below find it.
  record::PlaceLocation(w, town);
  record::PlaceLocation(w, gangCamp);
  record::PlaceLocation(w, ownerless);
  EXPECT_TRUE(w.cells[40].isRoad && w.cells[40].isLocation && !w.cells[40].isForest);
  EXPECT_EQ(w.cells[40].roadPiece, record::kLocationPadRoadPiece);
  EXPECT_TRUE(w.cells[41].isForest && w.cells[41].isLocation && !w.cells[41].isRoad);
  // A loaded camp with an owner shows the owner's name at once; one without keeps the plain word.
  const auto placedAt = [&w](int cell) {
    return *std::find_if(w.listOfLocations.begin(), w.listOfLocations.end(),
                         [cell](const Location& p) { return p.locationPosition == cell; });
  };
  EXPECT_TRUE(placedAt(41).showsOwnerCampName);
  EXPECT_FALSE(placedAt(42).showsOwnerCampName);
}

TEST(GroupSaveNumber, CountsOnlyActiveTokensAndFollowsTheGroup) {
  GameManager game;
  GroupPool& pool = game.world.listOfCharacterGroups;
  // The save number counts active groups only, so each token is marked active as soon as it is
  // handed out.
  const auto take = [&pool]() -> CharacterGroup& {
    CharacterGroup& group = pool.HandOut();
    group.isCharacterGroupActive = true;
    return group;
  };
  // These references are used across later calls to HandOut, so the pool must not move its groups
  // when it grows.
  CharacterGroup& free1 = take();
  CharacterGroup& a = take();
  CharacterGroup& free2 = take();
  CharacterGroup& b = take();
  // The handle is taken before the release, so that it still names the group that is about to go.
  const GroupHandle freed = free1.Handle();
  pool.Release(free1);
  pool.Release(free2);

  // The slots now hold free, A, free, B. Counting only the active ones gives A the number 0 and B
  // the number 1, not their slots 1 and 3.
  EXPECT_EQ(record::GetIndexOfCharacterGroupForSaving(game.world, b.Handle()), 1);
  EXPECT_EQ(record::GetIndexOfCharacterGroupForSaving(game.world, a.Handle()), 0);
  EXPECT_EQ(record::GetIndexOfCharacterGroupForSaving(game.world, freed), -1);

  // An event opened on B waits to be saved while a horde spawns into an earlier slot.
  const GroupHandle waiting = b.Handle();
  // The new group takes a freed slot ahead of B, so the count before B grows from 1 to 2. A number
  // worked out earlier would now name another group, which is why the handle is kept instead.
  take();
  EXPECT_EQ(record::GetIndexOfCharacterGroupForSaving(game.world, waiting), 2);

  pool.Release(b);
  take();
  take();  // B's token goes to another group
  // The slot is in use again, but the old handle must not match its new owner.
  EXPECT_EQ(record::GetIndexOfCharacterGroupForSaving(game.world, waiting), -1);
}
