/*
 * Covers the life of a camp as the player handles it: founding it from tents, naming it, packing
 * it up again, and pillaging or razing one that belongs to a gang. Packing up takes two steps, a
 * click that checks the conditions and opens a question, and a Yes that does the work for the
 * group that was asked. Refused actions are checked for leaving action points, items and camp as
 * they were. The PackUp and GangCamp fixtures place a group on the camp's own cell.
 */
#include <gtest/gtest.h>

#include "camp_fixture.h"
#include "rules/locations/founding.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/question.h"
#include "rules/world/map_queries.h"

namespace {

int Tents(const CharacterGroup& g) { return CountItemsWithId(g, ItemId::SurvivalTents); }

// Adds wood until at most freeSlots remain, measured as the group's limit less its present load. A
// group with less room than that gets nothing added.
void Fill(CharacterGroup& g, int freeSlots) {
  while (g.GetMaxCarryValue() - g.GetCurrentMaxCarryValue() > freeSlots)
    g.itemsInInventory.emplace_back(ItemId::Wood);
}

TEST(CampFounding, TheTentsBecomeACampForAnActionPoint) {
  auto game = BareMap(5);
  CharacterGroup& g = PlayerGroupAt(*game, Middle(*game));
  g.itemsInInventory.emplace_back(ItemId::SurvivalTents);
  // The tents alone are not enough: without an action point the call is refused and no location
  // may be left behind.
  g.actionPoints = 0;
  EXPECT_FALSE(FoundEncampment(*game, g));
  EXPECT_EQ(game->world.listOfLocations.size(), 0U);
  g.actionPoints = 2;
  EXPECT_TRUE(FoundEncampment(*game, g));
  EXPECT_EQ(g.actionPoints, 1);
  EXPECT_EQ(Tents(g), 0);
  EXPECT_TRUE(IsCurrentPositionPlayerEncampment(game->world, g.currentPositionCell));
  EXPECT_FALSE(FoundEncampment(*game, g));  // no more tents
}

// The characters ; : and , are dropped because the save uses them as separators, while markup such
// as <b> is kept. An empty name is accepted and not replaced by the default.
TEST(CampFounding, ANameIsKeptAsTypedWithoutTheSaveSeparators) {
  auto game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  RenameEncampment(*game, camp, "Fort; <b>Hope</b>:,");
  EXPECT_EQ(camp.campName, "Fort <b>Hope</b>");
  RenameEncampment(*game, camp, "");
  EXPECT_EQ(camp.campName, "");
}

// Declaration order matters: the camp needs the game, and the group is placed on the camp's cell.
struct PackUp {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 2);
};

TEST(CampPackUp, TheGroupAskedGetsTheTentsAndNothingElseAndLeavesItsJobs) {
  PackUp p;
  p.camp.stored[Resource::Wood] = 40;
  // A building still under construction does not stop the packing, unlike a finished one, and its
  // builder has to be released with the camp.
  p.camp.isBuildingThisBuilding[Index(Building::CansAndWire)] = 1;
  p.group.listOfCharacters[0].currentJob = Job::Building;
  p.group.listOfCharacters[0].currentBuildingWorking = 0;
  // One free slot is the least that the tents need, so this is the tightest case that still
  // succeeds.
  Fill(p.group, 1);
  OnClick_PackUp(*p.game, p.group, p.camp);
  ASSERT_TRUE(p.game->ui.panels.question);
  // Another group is selected while the question is open; the tents still go to the one asked.
  CharacterGroup& other = PlayerGroupAt(*p.game, p.camp.myHexPoint + engine::HexPoint{1, 0});
  p.game->ui.selectedGroup = other.Handle();
  const std::size_t before = p.group.itemsInInventory.size();
  OnClick_QuestionPanelYes(*p.game);
  EXPECT_FALSE(p.game->ui.panels.question);
  // The camp is gone from the list by now and p.camp must not be read any more; the checks use the
  // world and the groups.
  EXPECT_EQ(p.game->world.listOfLocations.size(), 0U);
  EXPECT_FALSE(p.game->world.Cell(p.group.currentPositionCell)->isLocation);
  // Exactly one item more, so the 40 wood in the stores was not handed over.
  EXPECT_EQ(p.group.itemsInInventory.size(), before + 1);
  EXPECT_EQ(Tents(p.group), 1);
  EXPECT_EQ(Tents(other), 0);
  EXPECT_EQ(p.group.listOfCharacters[0].currentJob, Job::None);
  EXPECT_FALSE(ConfirmPackUpEncampment(*p.game));  // a second Yes finds no camp
}

TEST(CampPackUp, AFullInventoryOrAFinishedBuildingKeepsTheCamp) {
  PackUp p;
  Fill(p.group, 0);
  OnClick_PackUp(*p.game, p.group, p.camp);
  EXPECT_FALSE(p.game->ui.panels.question);
  EXPECT_EQ(p.game->console.parts.back(),
            "<color=#FF0000FF>Inventory is full, one free slot is required</color>");
  // Emptying the inventory removes the first obstacle, which leaves the finished gym as the reason
  // for the second refusal.
  p.group.itemsInInventory.clear();
  p.camp.hasThisBuilding[Index(Building::Gym)] = true;
  OnClick_PackUp(*p.game, p.group, p.camp);
  EXPECT_FALSE(p.game->ui.panels.question);
  EXPECT_EQ(p.game->world.listOfLocations.size(), 1U);
}

struct GangCamp {
  std::unique_ptr<GameManager> game = BareMap(5);
  Location& camp = CampAtMiddle(*game);
  CharacterGroup& group = PlayerGroupAt(*game, camp.myHexPoint, 2);
  // Runs after the members are set up, and turns the ready player camp into a gang's by changing
  // its kind and owner.
  GangCamp() {
    camp.typeOfLocation = LocationKind::GangCamp;
    camp.groupNameAndFlagAssociatedWithEncampment = 7;  // a gang long gone
    group.actionPoints = 3;
  }
};

// The first pillage uses up the counter, so the second finds nothing and costs no action point.
TEST(GangCamps, PillagingTwiceFindsNothingTheSecondTime) {
  GangCamp c;
  c.camp.pillageCounter = kPillageReady;
  EXPECT_TRUE(PressPillageEncampment(*c.game, c.group));
  EXPECT_EQ(c.group.actionPoints, 2);
  EXPECT_EQ(c.game->console.parts.back(), "<color=#ffdb00>You've looted the encampment.</color>");
  EXPECT_FALSE(PressPillageEncampment(*c.game, c.group));
  EXPECT_EQ(c.group.actionPoints, 2);
  EXPECT_EQ(c.game->console.parts.back(), "<color=#ffdb00>Nothing to loot.</color>");
}

// A full inventory must be noticed before anything is spent: the three action points and the ready
// counter both survive, so the loot can still be taken later.
TEST(GangCamps, PillagingWithAFullInventoryChangesNothing) {
  GangCamp c;
  c.camp.pillageCounter = kPillageReady;
  Fill(c.group, 0);
  EXPECT_FALSE(PressPillageEncampment(*c.game, c.group));
  EXPECT_EQ(c.group.actionPoints, 3);
  EXPECT_EQ(c.camp.pillageCounter, kPillageReady);
  EXPECT_NE(c.game->console.parts.back(), "<color=#ffdb00>You've looted the encampment.</color>");
}

// Each blow costs one action point, 3 down to 0, and lowers the level from 2 to 1 to 0. A camp at
// level 0 still stands; the next blow removes it.
TEST(GangCamps, ACampOfLevelTwoGoesOnTheThirdRaze) {
  GangCamp c;
  c.camp.encampmentLevel = 2;
  EXPECT_FALSE(c.game->routines.IsRunning(&c.game->event, "SaveLateGame"));
  EXPECT_TRUE(PressRazeEncampment(*c.game, c.group));
  EXPECT_TRUE(c.game->routines.IsRunning(&c.game->event, "SaveLateGame")) << "a blow that leaves the camp";
  EXPECT_TRUE(PressRazeEncampment(*c.game, c.group));
  EXPECT_EQ(c.game->world.listOfLocations.size(), 1U);
  // Read before the last blow, because c.camp refers to a removed location afterwards.
  EXPECT_EQ(c.camp.encampmentLevel, 0);
  EXPECT_TRUE(PressRazeEncampment(*c.game, c.group));
  EXPECT_EQ(c.game->world.listOfLocations.size(), 0U);
  EXPECT_TRUE(c.game->routines.IsRunning(&c.game->event, "SaveLateGame"));
  EXPECT_EQ(c.group.actionPoints, 0);
  EXPECT_FALSE(c.game->world.Cell(c.group.currentPositionCell)->isLocation);
}

}  // namespace
