/*
 * Puts members of a player group to work and checks who is accepted, first in the open building of
 * a camp and then in the zones of a location. Two fixtures build a small map, select the group and
 * open the matching panel, because the assignment calls take the building or zone from the game's
 * UI state rather than as an argument. Results are read back from the job fields of each member. A
 * refusal returns false, and the console tells the silent refusals from those that print a reason.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "camp_fixture.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/exploring_assignment.h"
#include "rules/locations/job_assignment.h"
#include "rules/survivors/group.h"
#include "texts/camp/building_texts.h"

namespace {

// The camp manager open on one building of the camp under a selected group.
struct OpenBuilding {
  // The order of these three members matters: camp and group are references into the game, and
  // members are initialised in the order they are declared, so the game has to exist first.
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 6);

  // With built false the building is marked as under construction instead of standing, so the same
  // panel takes builders rather than workers. The flags and the selected group are set before the
  // two open calls, which act on that state.
  explicit OpenBuilding(Building b, bool built = true) {
    camp.hasThisBuilding[Index(b)] = built;
    camp.isBuildingThisBuilding[Index(b)] = built ? 0 : 1;
    game->ui.selectedGroup = group.Handle();
    OpenEncampmentManager(*game);
    OpenEncampmentBuilding(*game, b);
  }
  CharacterStats& M(int i) { return group.listOfCharacters[static_cast<std::size_t>(i)]; }
  // This needs a console that is not empty, since back() on an empty container is undefined. The
  // console already holds one part once the fixture is ready, which is why silent refusals below
  // are checked against a size of 1.
  std::string LastLine() const { return game->console.parts.back(); }
};

// The same unfinished building accepts a person and refuses a dog, whose job stays None after the
// failed drop.
TEST(JobAssignment, BuildersAreGivenTheOpenBuildingButNotDogs) {
  OpenBuilding o(Building::Garage, false);
  o.M(1).isDog = true;
  EXPECT_TRUE(AssignByClick(*o.game, 0));
  EXPECT_EQ(o.M(0).currentJob, Job::Building);
  // While a member builds, currentBuildingWorking holds the index of the building as an int.
  EXPECT_EQ(o.M(0).currentBuildingWorking, static_cast<int>(Index(Building::Garage)));
  EXPECT_FALSE(AssignByDrop(*o.game, 1));
  EXPECT_EQ(o.M(1).currentJob, Job::None);
}

// Each building has its own limit. The tower fills with members 0 to 2, so member 3 is refused
// although nothing else about him differs.
TEST(JobAssignment, TheWatchTowerTakesThreeAndTheHousesTwentyOne) {
  OpenBuilding o(Building::WatchTower);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(AssignByDrop(*o.game, i));
  EXPECT_FALSE(AssignByDrop(*o.game, 3));
  EXPECT_FALSE(AssignByClick(*o.game, 0));  // already watching, nothing changes
  EXPECT_EQ(CountMembersWithJob(o.group, Job::Watching), 3);
  EXPECT_EQ(o.game->console.parts.size(), 1U);  // refused without a line

  OpenBuilding houses(Building::Houses);
  houses.M(0).isDog = true;  // a dog may rest
  EXPECT_TRUE(AssignByDrop(*houses.game, 0));
  // The group starts with 6 members, so 21 more make 27, at indices 0 to 26. M() looks the member
  // up again on each call, so growing the list here leaves no stale reference behind.
  for (int i = 0; i < 21; ++i) houses.group.listOfCharacters.push_back(Survivor());
  // The dog already rests, and these 25 clicks bring the candidates to 26, more than the houses
  // hold. Some clicks are therefore refused, so the return values are ignored and the final count
  // is checked instead.
  for (int i = 1; i < 26; ++i) AssignByClick(*houses.game, i);
  EXPECT_EQ(CountMembersWithJob(houses.group, Job::Resting), kMaxResting);
}

TEST(JobAssignment, ADamagedBuildingShowsItsRepairAndTakesNoWorkers) {
  OpenBuilding o(Building::WatchTower);
  // The tower still counts as built. A low condition alone is enough to block both the drop and
  // the start of a drag.
  o.camp.buildingCurrentCondition[Index(Building::WatchTower)] = 10;
  EXPECT_FALSE(AssignByDrop(*o.game, 0));
  EXPECT_FALSE(CanDragCharacterCard(*o.game, 0));
}

// The refusals are reached one after another: no item, the wrong perk for the item, then no free
// slot. Each step removes one obstacle so that the next one shows.
TEST(JobAssignment, TheWorkshopNeedsAnItemAndThePerkForIt) {
  OpenBuilding o(Building::Workshop);
  EXPECT_FALSE(AssignByClick(*o.game, 0));  // nothing being crafted
  EXPECT_EQ(o.game->console.parts.size(), 1U);
  o.camp.currentItemBeingCrafted = Item(ItemId::FirearmAmmunition);
  EXPECT_FALSE(AssignByClick(*o.game, 0));
  EXPECT_EQ(o.LastLine(), "<color=#FF0000FF>Requires Munitions Expert perk</color>");
  // The perk asked for follows the item: the ammunition wants Munitions Expert, the rifle wants
  // Gun Expert.
  o.camp.currentItemBeingCrafted = Item(ItemId::SniperRifle);
  EXPECT_FALSE(AssignByClick(*o.game, 0));
  EXPECT_EQ(o.LastLine(), "<color=#FF0000FF>Requires Gun Expert perk</color>");
  // All six members get the perk and fill all the slots, so the seventh, who has it too, can fail
  // on the slots alone.
  for (int i = 0; i < 6; ++i) o.M(i).perks.push_back(ToInt(Perk::GunExpert));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(AssignByClick(*o.game, i));
  o.group.listOfCharacters.push_back(Survivor());
  o.M(6).perks.push_back(ToInt(Perk::GunExpert));
  EXPECT_FALSE(AssignByClick(*o.game, 6));
  EXPECT_EQ(o.LastLine(), "<color=#FF0000FF>No slots available</color>");
}

TEST(JobAssignment, TheLaboratoryAsksAVirologistForTheImmunity) {
  OpenBuilding o(Building::Laboratory);
  o.camp.currentMedBeingCrafted = Item(ItemId::ZVirusImmunity);
  // Chemist Expert is not accepted in place of Virologist Expert for this item. The member keeps
  // both perks afterwards, and the second click succeeds.
  o.M(0).perks.push_back(ToInt(Perk::ChemistExpert));
  EXPECT_FALSE(AssignByClick(*o.game, 0));
  EXPECT_EQ(o.LastLine(), "<color=#FF0000FF>Requires Virologist Expert perk</color>");
  o.M(0).perks.push_back(ToInt(Perk::VirologistExpert));
  EXPECT_TRUE(AssignByClick(*o.game, 0));
  EXPECT_EQ(o.M(0).currentJob, Job::Producing);
}

TEST(JobAssignment, TheGarageTakesNobodyWithoutACar) {
  OpenBuilding o(Building::Garage);
  // Professions are stored in the same perks list as perks. The member has the trade, so the
  // refusal below does not come from lacking it, and it prints no line.
  o.M(0).perks.push_back(ToInt(Profession::Mechanic));
  EXPECT_FALSE(AssignByClick(*o.game, 0));
  EXPECT_EQ(o.game->console.parts.size(), 1U);
}

TEST(JobAssignment, TrainingRowsHoldThreeAndRefuseAStatAtItsMaximum) {
  OpenBuilding o(Building::Gym);
  // A base value of 10 counts as the maximum, so the member is turned away with a message and
  // takes no place in the row. Members 1 to 3 can then still fill it.
  o.M(0).baseStrength = 10;
  EXPECT_FALSE(AssignToTraining(*o.game, 0, Attribute::Strength));
  EXPECT_NE(o.LastLine().find("is already at maximum"), std::string::npos);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(AssignToTraining(*o.game, i, Attribute::Strength));
  EXPECT_FALSE(AssignToTraining(*o.game, 4, Attribute::Strength));
  // Member 4 was just refused for Strength and is accepted for Speed, so the limit of three
  // applies to each row and not to the whole gym.
  EXPECT_TRUE(AssignToTraining(*o.game, 4, Attribute::Speed));
  EXPECT_FALSE(AssignToTraining(*o.game, 5, Attribute::Focus));  // the library's row
  // For training, currentBuildingWorking holds the attribute and not a building index. Code that
  // reads the field has to look at the job first.
  EXPECT_EQ(o.M(4).currentBuildingWorking, static_cast<int>(Attribute::Speed));
}

TEST(JobAssignment, CardsMayBeDraggedOnlyWhileAPanelTakesThem) {
  OpenBuilding o(Building::Houses);
  EXPECT_TRUE(CanDragCharacterCard(*o.game, 0));
  o.M(1).currentHealth = 0;  // the dead take no job
  EXPECT_FALSE(CanDragCharacterCard(*o.game, 1));
  EXPECT_FALSE(CanDragCharacterCard(*o.game, 9));  // no such member
  // Member 0 could be dragged a moment ago, so the answer depends on the open building as well as
  // on the member.
  OpenEncampmentBuilding(*o.game, Building::Workshop);
  EXPECT_FALSE(CanDragCharacterCard(*o.game, 0));
  CloseEncampmentManager(*o.game);
  EXPECT_FALSE(CanDragCharacterCard(*o.game, 0));
}

// A town under a selected group, with its location panel open.
struct Town {
  // The game is declared first because the location and the group are references into it.
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& town = game->world.listOfLocations.Add();
  CharacterGroup& group = PlayerGroupAt(*game, Middle(*game), 3);
  Town() {
    // The town reference is used again after this second Add, so the location list has to keep its
    // elements in place as it grows. The second entry gets index 1, which a later test uses as the
    // other place.
    game->world.listOfLocations.Add();  // another place after the town
    town.typeOfLocation = LocationKind::Town;
    town.myHexPoint = Middle(*game);
    // The cell is marked as a location and the group is selected before the panel opens, and the
    // group stands on the same hex as the town.
    game->world.Cell(town.myHexPoint)->isLocation = true;
    game->ui.selectedGroup = group.Handle();
    OpenLocationPanel(*game);
  }
  CharacterStats& M(int i) { return group.listOfCharacters[static_cast<std::size_t>(i)]; }
};

TEST(Exploring, AChosenZoneTakesClickedMembersAndRemembersThem) {
  Town t;
  ASSERT_TRUE(t.game->ui.panels.location);
  EXPECT_FALSE(AssignByClick(*t.game, 0));  // no zone chosen
  SelectLocationDropZone(*t.game, 2);
  t.M(1).isDog = true;
  EXPECT_TRUE(AssignByClick(*t.game, 1));
  EXPECT_EQ(t.M(1).currentJob, Job::Exploring);
  EXPECT_EQ(t.M(1).currentLocationZoneExploring, 2);
  // The member remembers the place by its index in the location list. The town was added first, so
  // its index is 0.
  EXPECT_EQ(t.M(1).lastIndexOfCurrentLocation, 0);
  EXPECT_EQ(t.M(1).typeOfLocationExploring, static_cast<int>(LocationKind::Town));
  // Zones count from 0, so a town accepts 0, 1 and 2, and 3 is the first one past the end.
  SelectLocationDropZone(*t.game, 3);  // a town has three areas
  EXPECT_FALSE(AssignByClick(*t.game, 0));
  EXPECT_FALSE(AssignToExplore(*t.game, t.group, 0, kRunwayZone));  // no runway in a town
}

TEST(Exploring, TakingOneOffKeepsTheOthersAndTheLastLayoutComesBack) {
  Town t;
  // The remainder spreads the three members over zones 0, 1 and 0.
  for (int i = 0; i < 3; ++i) AssignToExplore(*t.game, t.group, i, i % 2);
  // With equal IDs the two members can be told apart only by their position in the list. A removal
  // that searched by ID could take member 0 off instead of member 1.
  t.M(1).characterID = t.M(0).characterID;  // two dogs of one race look alike
  PressLocationRemoveCharacterFromExploring(t.group, 1);
  EXPECT_EQ(t.M(1).currentJob, Job::None);
  EXPECT_EQ(t.M(0).currentJob, Job::Exploring);
  // Taking a member off clears the job but keeps the last zone, and that is what lets the reopened
  // panel put member 1 back into zone 1.
  EXPECT_EQ(t.M(1).lastLocationZoneExploring, 1);
  // Index 1 is the fixture's second location. Member 2 has no job and a different last place, so
  // reopening this panel must leave him idle.
  t.M(2).lastIndexOfCurrentLocation = 1;  // last explored another place
  t.M(2).currentJob = Job::None;
  CloseLocationPanel(*t.game);
  OpenLocationPanel(*t.game);
  EXPECT_EQ(t.M(1).currentJob, Job::Exploring);
  EXPECT_EQ(t.M(1).currentLocationZoneExploring, 1);
  EXPECT_EQ(t.M(2).currentJob, Job::None);
}

TEST(Exploring, TheRunwayIsOfferedOnlyWhileThePlaneWaitsToLand) {
  Town t;
  t.town.typeOfLocation = LocationKind::Airport;
  EXPECT_FALSE(IsRunwayShown(*t.game, t.town));
  // With this counter at 0 the airport shows no runway, and at 100 it does. A later change of the
  // RescuePlane slot withdraws the offer even though the counter still stands at 100.
  t.game->quests[QuestSlot::TurnsWaitedForCall] = 100;
  EXPECT_TRUE(IsRunwayShown(*t.game, t.town));
  EXPECT_TRUE(AssignToExplore(*t.game, t.group, 0, kRunwayZone));
  t.game->quests[QuestSlot::RescuePlane] = 1;
  EXPECT_FALSE(IsRunwayShown(*t.game, t.town));
}

// The event number depends on the kind of place and on the stage of its quest together. Civilian
// rescue in a city gives 54 at stage 2 and nothing at stage 4, and the military safe gives 50 at
// the base but -1 in a town.
TEST(Exploring, AWaitingQuestEventIsNamedByItsPlace) {
  Town t;
  struct Case {
    LocationKind kind;
    QuestSlot slot;
    int value, expected;
  };
  for (const Case k : {Case{LocationKind::City, QuestSlot::CivilianRescue, 2, 54},
                       Case{LocationKind::City, QuestSlot::CivilianRescue, 4, -1},
                       Case{LocationKind::ResearchCenter, QuestSlot::LabVault, 1, 57},
                       Case{LocationKind::MilitaryBase, QuestSlot::MilitarySafe, 1, 50},
                       Case{LocationKind::Airport, QuestSlot::RescuePlane, 4, 52},
                       Case{LocationKind::Town, QuestSlot::MilitarySafe, 1, -1}}) {
    // All quest slots are cleared for each row, otherwise a stage set by an earlier row could
    // still answer for a later one.
    t.game->quests = {};
    t.town.typeOfLocation = k.kind;
    t.game->quests[k.slot] = k.value;
    EXPECT_EQ(PendingQuestEventAt(*t.game, t.town), k.expected) << static_cast<int>(k.kind);
  }
  t.game->quests[QuestSlot::PlaneHasLeft] = 1;
  EXPECT_EQ(PendingQuestEventAt(*t.game, t.town), -1);  // the plane has gone
}

// The percentage and its label are checked together, so the number in the rules and the text on
// the card cannot drift apart. A bonus above zero is written in yellow, and zero in red.
TEST(JobAssignment, AGuardsWeaponGivesTheWatchDutyBonusThatItsCardShows) {
  struct Case {
    std::optional<ItemId> weapon;
    int percent;
    std::string_view label;
  };
  const Case cases[] = {
      {ItemId::SniperRifle, 50, "<color=#ffdb00>+50%</color> DMG"},
      {ItemId::Shotgun, 20, "<color=#ffdb00>+20%</color> DMG"},
      {ItemId::Axe, 0, "<color=#FF0000FF>+0%</color> DMG"},
      {std::nullopt, 0, "<color=#FF0000FF>+0%</color> DMG"},
  };
  for (const Case& c : cases) {
    CharacterStats guard;
    // For nullopt the weapon slot stays empty, and an unarmed guard gets the same 0 as one with an
    // axe.
    if (c.weapon) guard.equipmentWeaponItem = Item(*c.weapon);
    EXPECT_EQ(WatchDutyBonusPercent(guard), c.percent) << c.label;
    EXPECT_EQ(WatchDutyBonusLabel(WatchDutyBonusPercent(guard)), c.label);
  }
}

}  // namespace
