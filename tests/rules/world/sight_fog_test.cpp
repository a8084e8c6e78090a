/*
 * Puts groups, terrain and places on a hex map of side 6, refreshes the sight of the player groups
 * and reads back what they see. A refresh leaves its result in three places: on the cells (isLit
 * for now, isUncovered for good), on the groups (isSeen, isZombieAlarmed) and in the SightReport
 * it returns. Newly uncovered cells also queue in world.uncoveredCellsToSave, which a routine
 * empties later, once sw::Run has moved the clock. Rays and the sight radius are also tested
 * directly, without a refresh.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/world/line_of_sight.h"
#include "rules/world/sight_ray.h"
#include "rules/world/sight_small_world.h"
#include "rules/world/weather.h"
#include "support/shown_icons.h"

using engine::HexPoint;
namespace sw = small_world;
using namespace std::chrono_literals;

namespace {

// The framework makes a new fixture for each test, so terrain, groups and notifications do not
// carry over from one test to the next.
class Sight : public ::testing::Test {
 protected:
  void SetUp() override { sw::Build(game, 6); }
  // Tells whether the cell is lit by the latest refresh, not whether it was ever uncovered. At
  // dereferences the cell without a check, so p must lie on the map.
  bool Seen(HexPoint p) { return sw::At(game, p).isLit; }
  GameManager game;
  // Must stay below game: members are initialised in the order of declaration, and this reference
  // points into it.
  MapGenerator& world = game.world;
};

// A forest two steps away stays dark although open ground at the same distance is lit, so the
// terrain hides it and not the radius.
TEST_F(Sight, ForestTwoStepsAwayIsSeenOnlyFromNextToIt) {
  CharacterGroup& group = sw::Player(game, {0, 0});
  sw::At(game, {2, 0}).isForest = true;
  SetLineOfSightForPlayerGroups(game);
  EXPECT_FALSE(Seen({2, 0}));
  EXPECT_FALSE(sw::At(game, {2, 0}).isUncovered);
  EXPECT_TRUE(Seen({1, 0}));
  EXPECT_TRUE(Seen({-2, 0})) << "open ground two steps away";

  // From (1, 0) the forest is one step away, while (-2, 0) is now three steps away and out of the
  // radius of 2. That cell goes dark but keeps isUncovered.
  group.currentPositionCell = {1, 0};
  SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(Seen({2, 0}));
  EXPECT_TRUE(sw::At(game, {2, 0}).isUncovered);
  EXPECT_FALSE(Seen({-2, 0}));
  EXPECT_TRUE(sw::At(game, {-2, 0}).isUncovered) << "once uncovered, always uncovered";
}

TEST_F(Sight, MountainHidesTheCellBehindItButIsItselfSeen) {
  sw::Player(game, {0, 0});
  sw::At(game, {0, 1}).isMountain = true;
  SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(Seen({0, 1}));
  EXPECT_FALSE(Seen({0, 2}));
  // Two steps away like (0, 2) but on the open side, which shows that the mountain hid the other
  // cell and not the distance.
  EXPECT_TRUE(Seen({0, -2}));
}

TEST_F(Sight, RayAlongAnEdgeIsBlockedOnlyWhenBothCellsBlock) {
  // From (0, 0) to (1, 1) the line runs exactly along the side shared by (1, 0) and (0, 1); the
  // other five diagonals are the same case turned.
  const HexPoint diagonals[][3] = {{{1, 1}, {1, 0}, {0, 1}},    {{-1, 2}, {0, 1}, {-1, 1}},
                                   {{-2, 1}, {-1, 1}, {-1, 0}}, {{-1, -1}, {-1, 0}, {0, -1}},
                                   {{1, -2}, {0, -1}, {1, -1}}, {{2, -1}, {1, -1}, {1, 0}}};
  // Each round goes through left blocked, both blocked and right blocked. Forest and mountain are
  // mixed on purpose, as either counts as a blocker.
  for (const auto& [target, left, right] : diagonals) {
    sw::At(game, left).isForest = true;
    EXPECT_TRUE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, target)) << target.x << "," << target.y;
    sw::At(game, right).isMountain = true;
    EXPECT_FALSE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, target)) << target.x << "," << target.y;
    sw::At(game, left).isForest = false;
    EXPECT_TRUE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, target)) << target.x << "," << target.y;
    // The next row uses this cell again: (0, 1) is right in the first row and left in the second.
    // A mountain kept there would still block after the forest is cleared, and the third check of
    // that row would fail.
    sw::At(game, right).isMountain = false;
  }
  // Two steps further on the same line, past the open cell (1, 1).
  sw::At(game, {2, 1}).isForest = true;
  // One blocker in each pair: (1, 0) beside (0, 1) on the first edge, (2, 1) beside (1, 2) on the
  // second. Neither pair is closed, so the ray passes.
  sw::At(game, {1, 0}).isForest = true;
  EXPECT_TRUE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, {2, 2}));
  // Closes the second pair. The first is still half open, so one closed pair anywhere on the line
  // is enough to stop the ray.
  sw::At(game, {1, 2}).isForest = true;
  EXPECT_FALSE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, {2, 2}));
}

TEST_F(Sight, RayBetweenFarCellsMeetsOnlyTheCellsOnItsWay) {
  sw::At(game, {1, 0}).isForest = true;  // beside the line from (0, 0) to (-1, 3), not on it
  sw::At(game, {0, 2}).isForest = true;  // touched at a corner only
  EXPECT_TRUE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, {-1, 3}));
  // A third and two thirds of the way along, the line is in (0, 1) and (-1, 2). Blocking the
  // second of these cuts it.
  sw::At(game, {-1, 2}).isMountain = true;
  EXPECT_FALSE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, {-1, 3}));
  EXPECT_TRUE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, {0, 0}));
  EXPECT_FALSE(CheckIfCellCanBeTargetUsingRaycast(world, {0, 0}, {9, 9})) << "off the map";
}

// The base radius is 2. Heavy rain or night lowers it to 1, and both together still leave 1.
// Goggles undo the loss at night, and the other aids together add five: 2 becomes 7 by day, 1
// becomes 6 by night.
TEST_F(Sight, RadiusByWeatherNightCampAndGear) {
  CharacterGroup& group = sw::Player(game, {0, 0});
  // On the same cell as the group, so that the camp's buildings can count for it.
  Location& camp = sw::Place(game, {0, 0}, LocationKind::PlayerCamp);
  CharacterStats dog = CharacterStats::RandomSurvivor(game.random);
  dog.isDog = true;
  dog.perks = {ToInt(DogRace::GermanShepherd)};
  struct Case {
    bool heavyRain, night, goggles, allAids;
    int radius;
  };
  const Case cases[] = {
      {false, false, false, false, 2}, {true, false, false, false, 1}, {true, true, false, false, 1},
      {false, true, false, false, 1},  {false, true, true, false, 2},  {false, false, false, true, 7},
      {false, true, true, true, 7},    {false, true, false, true, 6},
  };
  for (const Case& c : cases) {
    world.weather.currentRainLevel = c.heavyRain ? RainLevel::Heavy : RainLevel::Light;
    game.settings.isNightOn = c.night;
    world.turnCounter = 45;  // night when the option is on
    // Fetched anew in each round and not used after the push_back below, which may move the
    // elements.
    CharacterStats& member = group.listOfCharacters[0];
    // Both slots are emptied first, or the gear of one case would raise the radius of the next.
    member.equipmentUtilityItem1.reset();
    member.equipmentUtilityItem2.reset();
    if (c.goggles) member.equipmentUtilityItem2 = Item(ItemId::NightVisionGoggles);
    if (c.allAids) member.equipmentUtilityItem1 = Item(ItemId::Binoculars);
    if (c.allAids) group.listOfCharacters.push_back(dog);
    camp.hasThisBuilding = {};
    for (Building b : {Building::CansAndWire, Building::WatchTower, Building::MotionSensors}) {
      camp.hasThisBuilding[Index(b)] = c.allAids;
    }
    EXPECT_EQ(GetPlayerLineOfSight(game, group), c.radius)
        << c.heavyRain << c.night << c.goggles << c.allAids;
    // Drops the dog again, so each case starts with the one survivor.
    group.listOfCharacters.resize(1);
  }
}

TEST_F(Sight, CellIsUncoveredOnceAndItsPlaceAnnouncedOnce) {
  Location& town = sw::Place(game, {2, 0}, LocationKind::Town);
  sw::Player(game, {0, 0});
  sw::Player(game, {3, 0});  // both groups see the town in the same refresh

  // The town is two steps from the first group and one from the second, yet the report, the icon
  // and the queue must each hold it once.
  const SightReport first = SetLineOfSightForPlayerGroups(game);
  EXPECT_EQ(first.newLocations, std::vector<const Location*>{&town});
  ASSERT_EQ(test::ShownIcons(game.notifications), 1);  // one icon, pointing at the town
  EXPECT_EQ(game.notifications.icons[0].notificationNumber, NotificationKind::NewLocation);
  EXPECT_EQ(game.notifications.icons[0].involvedCharacter.location, world.listOfLocations.HandleOf(town));
  const int townCell = world.grid.IndexOf({2, 0});
  EXPECT_EQ(std::count(first.uncoveredCells.begin(), first.uncoveredCells.end(), townCell), 1);
  EXPECT_EQ(world.uncoveredCellsToSave, first.uncoveredCells);

  // The queue has not been written yet, but isUncovered is already set, and that keeps the cells
  // and the town from being reported again.
  const SightReport second = SetLineOfSightForPlayerGroups(game);  // a step later, within the fade
  EXPECT_TRUE(second.newLocations.empty());
  EXPECT_EQ(test::ShownIcons(game.notifications), 1);
  EXPECT_TRUE(second.uncoveredCells.empty());
  EXPECT_TRUE(sw::At(game, {2, 0}).isUncovered) << "the record would store it as uncovered now";

  // A second later the cells are written, one a frame.
  sw::Run(game, 0.9s);
  // Still the full size at 0.9 seconds: writing has not begun.
  EXPECT_EQ(world.uncoveredCellsToSave.size(), first.uncoveredCells.size());
  // Brings the total to 1.1 seconds plus one frame per cell. With 18 cells, for example, that is
  // 0.3 seconds more.
  sw::Run(game, 0.2s + first.uncoveredCells.size() * (1.0s / 60));
  EXPECT_TRUE(world.uncoveredCellsToSave.empty());
  EXPECT_EQ(world.heldTileWrites, first.uncoveredCells) << "without a file they go with the next save";
  EXPECT_FALSE(game.routines.IsRunning(&world));
}

// RemoveFog sets isUncovered directly. The town is one step from the group, but its cell is no
// longer new at the first refresh, so it is neither queued nor announced.
TEST_F(Sight, RemoveFogUncoversWithoutQueueingAndAnnouncesNothingLater) {
  sw::Place(game, {1, 0}, LocationKind::Town);
  RemoveFog(world);
  EXPECT_TRUE(std::all_of(world.cells.begin(), world.cells.end(), [](auto& c) { return c.isUncovered; }));
  sw::Player(game, {0, 0});
  const SightReport report = SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(report.newLocations.empty());
  EXPECT_TRUE(world.uncoveredCellsToSave.empty());
}

TEST_F(Sight, HordeShownWhileSeenAndAlarmedByTheLastViewer) {
  CharacterGroup& horde = sw::Horde(game, {2, 0});
  CharacterGroup& near = sw::Player(game, {0, 0});
  SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(horde.isSeen);
  EXPECT_TRUE(horde.isZombieAlarmed);
  EXPECT_EQ(world.timerForZombieAmbush, 0);

  // A second viewer later in the pool, standing in a forest that no line back can reach.
  sw::At(game, {2, -2}).isForest = true;
  sw::Player(game, {2, -2});
  // The first viewer still has its clear line, but the alarm follows the viewer handled last,
  // while isSeen holds if one of them sees the horde.
  SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(horde.isSeen);
  EXPECT_FALSE(horde.isZombieAlarmed);

  near.currentPositionCell = {-3, 0};
  // Index 2 is the second viewer, after the horde and the first one. Both viewers now stand five
  // steps from the horde, well out of range.
  world.listOfCharacterGroups[2].currentPositionCell = {-3, 1};
  SetLineOfSightForPlayerGroups(game);
  EXPECT_FALSE(horde.isSeen);
  EXPECT_EQ(world.timerForZombieAmbush, 1) << "nothing seen in this refresh";
}

TEST_F(Sight, RevealAllKeepsTokensShownButCellsDimmed) {
  CharacterGroup& horde = sw::Horde(game, {4, 0});
  sw::Player(game, {0, 0});
  // Has to come before the refresh, which would otherwise hide the horde: it is four steps away
  // and the radius is 2.
  ShowAllCharacterGroups(world);
  SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(horde.isSeen);
  EXPECT_FALSE(Seen({4, 0}));
  EXPECT_FALSE(sw::At(game, {4, 0}).isUncovered);
}

TEST_F(Sight, HordeOnTheGroupsOwnCellIsShown) {
  sw::Player(game, {0, 0});
  CharacterGroup& horde = sw::Horde(game, {0, 0});
  SetLineOfSightForPlayerGroups(game);
  EXPECT_TRUE(horde.isSeen);
}

TEST_F(Sight, CampMotionSensorsWarnOnceOfAHorde) {
  Location& camp = sw::Place(game, {0, 0}, LocationKind::PlayerCamp);
  CharacterGroup& group = sw::Player(game, {0, 0});
  sw::Horde(game, {2, 0});
  EXPECT_EQ(SetLineOfSightForPlayerGroups(game).zombieInRangeOf, nullptr) << "no motion sensors";

  camp.hasThisBuilding[Index(Building::MotionSensors)] = true;
  EXPECT_EQ(SetLineOfSightForPlayerGroups(game).zombieInRangeOf, &group);
  EXPECT_EQ(world.timerForZombieSpot, 5);
  // No turn has passed since the warning, so the same horde must not raise a second one.
  EXPECT_EQ(SetLineOfSightForPlayerGroups(game).zombieInRangeOf, nullptr);
  int warnings = 0;
  for (const Notification& icon : game.notifications.icons) {
    // The list can also hold icons that are not active, so only active ones of this kind are
    // counted.
    if (icon.isActivated && icon.notificationNumber == NotificationKind::ZombieInRange) {
      ++warnings;
      EXPECT_EQ(icon.involvedCharacter.group, group.Handle());
    }
  }
  EXPECT_EQ(warnings, 1);
}

}  // namespace
