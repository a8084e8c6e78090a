/*
 * Covers what a release on a map cell does, in its two stages: OrderForCellRelease decides an
 * order from the game's state, and GiveCellOrder carries it out. An Ask order opens a question
 * instead of acting, and AnswerCellQuestionYes later resumes with the group and cell kept for it.
 * Walks, shots and throws take game time, so those tests call small_world::Run before looking at
 * the outcome. A table checks the decisions alone; the single tests follow orders through to their
 * effects, and others cover attack reach and the pointer marker.
 */
#include <gtest/gtest.h>

#include <functional>

#include "rules/turns/attack_orders.h"
#include "rules/turns/cell_orders.h"
#include "rules/turns/question.h"
#include "rules/turns/turns_world.h"
#include "rules/world/map_queries.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

constexpr HexPoint kHome{0, 0};
constexpr HexPoint kNext{1, 0};
constexpr HexPoint kTwoAway{2, 0};

struct Case {
  const char* name;
  // Empty for a plain group on a lit map; the test checks before calling it.
  std::function<void(GameManager&, CharacterGroup&)> setUp;
  HexPoint cell;
  CellOrderKind kind;
  // Zero stands both for no question and for a real question type: the row with the horde next to
  // an exploring group expects Ask with 0. Only kind tells the two apart.
  int question = 0;
};

void Explores(GameManager&, CharacterGroup& g) {
  g.listOfCharacters.front().currentJob = Job::Exploring;
  g.listOfCharacters.front().typeOfLocationExploring = 0;
}
void HordeNext(GameManager& game, CharacterGroup&) { tw::Horde(game, kNext, 3); }
void HordeTwoAway(GameManager& game, CharacterGroup&) { tw::Horde(game, kTwoAway, 3); }
// These helpers build on one another, each removing one obstacle to the shot: the horde alone
// gives NoFirearmsLine, the rifle turns that into NoAmmoLine, and the ammunition into
// RangedAttackZombie.
void WithRifle(GameManager& game, CharacterGroup& g) {
  HordeTwoAway(game, g);
  g.listOfCharacters.front().equipmentWeaponItem = Item(ItemId::SniperRifle);
}
void WithRifleAndAmmo(GameManager& game, CharacterGroup& g) {
  WithRifle(game, g);
  g.itemsInInventory.emplace_back(ItemId::FirearmAmmunition);
}
// Highlights only kNext and serves two rows: a release on kTwoAway just ends the mode, while one
// on kNext reaches the throw and, as the group is exploring, asks first.
void ThrowModeOffTarget(GameManager& game, CharacterGroup& g) {
  Explores(game, g);
  game.ui.mapMode = MapMode::Throw;
  g.itemsInInventory.emplace_back(ItemId::Grenade);
  game.world.possiblePointsToUse = {kNext};
}

const Case kCases[] = {
    {"free cell walks", nullptr, kNext, CellOrderKind::Walk},
    {"exploring asks first", Explores, kNext, CellOrderKind::Ask, 1},
    {"cutting wood asks first", [](GameManager&, CharacterGroup& g) { g.isChoppingWood = true; }, kNext,
     CellOrderKind::Ask, 4},
    {"no points: no walk", [](GameManager&, CharacterGroup& g) { g.actionPoints = 0; }, kNext,
     CellOrderKind::Nothing},
    {"horde next to the group", HordeNext, kNext, CellOrderKind::MeleeAttackZombie},
    {"horde next, exploring",
     [](GameManager& game, CharacterGroup& g) { HordeNext(game, g), Explores(game, g); }, kNext,
     CellOrderKind::Ask, 0},
    {"horde at two without firearm", HordeTwoAway, kTwoAway, CellOrderKind::NoFirearmsLine},
    {"horde at two without ammunition", WithRifle, kTwoAway, CellOrderKind::NoAmmoLine},
    {"horde at two, armed", WithRifleAndAmmo, kTwoAway, CellOrderKind::RangedAttackZombie},
    {"horde at two, armed, unlit",
     [](GameManager& game, CharacterGroup& g) {
       // Darkening comes last; the test lights the whole map before it calls setUp, so the flag
       // set here holds.
       WithRifleAndAmmo(game, g);
       game.world.Cell(kTwoAway)->isLit = false;
     },
     kTwoAway, CellOrderKind::Nothing},
    {"throw at a cell not highlighted only ends the mode", ThrowModeOffTarget, kTwoAway,
     CellOrderKind::EndThrowMode},
    {"throw at a highlighted cell asks first when exploring", ThrowModeOffTarget, kNext, CellOrderKind::Ask,
     8},
    {"own group selects", [](GameManager& game, CharacterGroup&) { tw::Player(game, kTwoAway); }, kTwoAway,
     CellOrderKind::SelectGroup},
};

class CellOrders : public ::testing::TestWithParam<Case> {};

// Decides the order without giving it, so nothing in the game has to run or finish.
TEST_P(CellOrders, DecideTheOrderOfARelease) {
  GameManager game;
  small_world::Build(game, 4);
  tw::LightAll(game);
  CharacterGroup& g = tw::Player(game, kHome);
  if (GetParam().setUp) GetParam().setUp(game, g);
  const CellOrder order = OrderForCellRelease(game, &g, GetParam().cell);
  EXPECT_EQ(order.kind, GetParam().kind);
  // Compared for rows without a question as well, so an order that asks nothing must leave the
  // type at 0.
  EXPECT_EQ(order.questionType, GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(Table, CellOrders, ::testing::ValuesIn(kCases));

TEST(CellOrderModes, AModeWithNoPlayerGroupSelectedEndsAndActsForNobody) {
  GameManager game;
  small_world::Build(game, 4);
  tw::LightAll(game);
  CharacterGroup& horde = tw::Horde(game, kTwoAway, 2);
  // A horde can be the selected group, and it must not inherit a map mode meant for the player's
  // groups.
  game.ui.selectedGroup = horde.Handle();
  game.ui.mapMode = MapMode::PushCar;
  game.world.possiblePointsToUse = {kNext};
  const CellOrder order = OrderForCellRelease(game, &horde, kNext);
  // Deciding only records that the modes should end; the mode and the highlighted cells are
  // cleared when GiveCellOrder gets the order, even though its kind is Nothing.
  EXPECT_TRUE(order.endModes);
  EXPECT_EQ(order.kind, CellOrderKind::Nothing);
  GiveCellOrder(game, &horde, order);
  EXPECT_EQ(game.ui.mapMode, MapMode::None);
  EXPECT_TRUE(game.world.possiblePointsToUse.empty());
}

TEST(CellOrderQuestion, YesWalksTheGroupAskedAboutWithItsJobsCleared) {
  GameManager game;
  small_world::Build(game, 4);
  CharacterGroup& g = tw::Player(game, kHome);
  Explores(game, g);
  GiveCellOrder(game, &g, OrderForCellRelease(game, &g, kNext));
  ASSERT_TRUE(game.ui.panels.question);
  // Selecting a second group between question and answer shows that Yes acts for the group that
  // was asked, not for the current selection.
  CharacterGroup& other = tw::Player(game, {0, 2});
  game.ui.selectedGroup = other.Handle();  // another group selected meanwhile
  AnswerCellQuestionYes(game);
  EXPECT_FALSE(game.ui.panels.question);
  // The job is already cleared before any game time passes; the walk itself needs the run below.
  EXPECT_EQ(g.listOfCharacters.front().currentJob, Job::None);
  small_world::Run(game, engine::Seconds{1});
  EXPECT_EQ(g.currentPositionCell, kNext);
  EXPECT_EQ(other.currentPositionCell, (HexPoint{0, 2}));
}

// Yes to a shot at a horde takes the explorers from their work only when the shot is fired: with
// the horde's cell out of sight nothing happens and they explore on.
TEST(CellOrderQuestion, YesToAShotOutOfSightLeavesTheExplorersAtWork) {
  for (const bool lit : {true, false}) {
    SCOPED_TRACE(lit ? "in sight" : "out of sight");
    GameManager game;
    small_world::Build(game, 4);
    tw::LightAll(game);
    CharacterGroup& g = tw::Player(game, kHome);
    WithRifleAndAmmo(game, g);
    Explores(game, g);
    // Set before the order is decided, and the question still opens in the dark. The table's unlit
    // row, where the group is not exploring, gets Nothing at once.
    game.world.Cell(kTwoAway)->isLit = lit;
    GiveCellOrder(game, &g, OrderForCellRelease(game, &g, kTwoAway));
    ASSERT_TRUE(game.ui.panels.question);
    ASSERT_EQ(game.ui.questionType, kQuestionAttackWhileExploring);
    AnswerCellQuestionYes(game);
    small_world::Run(game, engine::Seconds{3});
    EXPECT_EQ(g.listOfCharacters.front().currentJob, lit ? Job::None : Job::Exploring);
    // The group starts with 2 points: a fired shot leaves 2 - 1 = 1, and a shot that never happens
    // leaves both.
    EXPECT_EQ(g.actionPoints, lit ? 1 : 2) << "a shot costs a point";
  }
}

// The throw mode ends when the question opens; Yes still throws at the cell asked about, and
// nowhere once the cell is out of the group's reach.
TEST(CellOrderQuestion, YesToTheThrowQuestionThrowsAtTheCellAskedAbout) {
  for (const bool outOfReach : {false, true}) {
    GameManager game;
    small_world::Build(game, 4);
    tw::LightAll(game);
    CharacterGroup& g = tw::Player(game, kHome);
    ThrowModeOffTarget(game, g);
    GiveCellOrder(game, &g, OrderForCellRelease(game, &g, kNext));
    ASSERT_TRUE(game.ui.panels.question);
    ASSERT_EQ(game.ui.mapMode, MapMode::None);
    // Overwrites the cell kept for the answer, which puts the target three steps away without
    // moving the group.
    if (outOfReach) game.ui.auxPointToAttackOrMove = {3, 0};
    AnswerCellQuestionYes(game);
    small_world::Run(game, engine::Seconds{2});
    EXPECT_EQ(g.currentPositionCell, kHome) << "no walk instead of the throw";
    // The grenade was the only item, so an empty inventory means it was thrown.
    EXPECT_EQ(g.itemsInInventory.empty(), !outOfReach);
    EXPECT_EQ(g.actionPoints, outOfReach ? 2 : 1);
    // Holds in both rounds: unlike the shot out of sight, a Yes to the throw takes the explorers
    // off their work even when nothing is thrown.
    EXPECT_EQ(g.listOfCharacters.front().currentJob, Job::None);
  }
}

// A gang is in reach exactly where a horde would be: two steps, and three from a watch tower.
TEST(AttackReach, AGangCountsAsAHordeWouldAtTwoAndFromTheWatchTower) {
  GameManager game;
  small_world::Build(game, 5);
  CharacterGroup& g = tw::Player(game, kHome);
  small_world::Gang(game, {3, 0});
  small_world::Gang(game, kTwoAway);
  // Without a tower the two functions split the distances between them: 2 steps belongs to the
  // first and 3 steps to the second.
  EXPECT_TRUE(HasNPCSurvivorAt2Range(game.world, g, kTwoAway));
  EXPECT_FALSE(HasNPCSurvivorAt2Range(game.world, g, {3, 0}));
  EXPECT_TRUE(HasNPCSurvivorMoreThan2DistanceAndLessThanMax(game.world, g, {3, 0}));
  EXPECT_FALSE(HasNPCSurvivorMoreThan2DistanceAndLessThanMax(game.world, g, kTwoAway));
  // The camp lies under the group's own cell, and its tower extends the reach, so the gang at 3
  // steps now passes the check that refused it above.
  Location& camp = small_world::Place(game, kHome, LocationKind::PlayerCamp);
  camp.hasThisBuilding[Index(Building::WatchTower)] = true;
  EXPECT_TRUE(HasNPCSurvivorAt2Range(game.world, g, {3, 0}));
  EXPECT_FALSE(HasNPCSurvivorAt2Range(game.world, g, kNext)) << "a neighbour never is";
}

// A shot refused at a hostile gang at range still leaves the map mode that was on.
TEST(CellOrderModes, ARefusedShotAtAGangEndsTheModes) {
  GameManager game;
  small_world::Build(game, 4);
  tw::LightAll(game);
  CharacterGroup& g = tw::Player(game, kHome);
  CharacterGroup& gang = small_world::Gang(game, kTwoAway);
  gang.characterGroupBehavior = GroupBehavior::Raider;
  gang.currentBehaviourNPC = GangMood::Aggressive;
  gang.currentReputation = 0;
  // Stops here if the gang is not hostile, since the refusal below would then not be what is
  // tested.
  ASSERT_TRUE(HasNPCSurvivorGroupIsHostile(gang));
  game.ui.mapMode = MapMode::PushCar;
  game.world.possiblePointsToUse = {kNext};
  const CellOrder order = OrderForCellRelease(game, &g, kTwoAway);
  EXPECT_EQ(order.kind, CellOrderKind::NoFirearmsLine);
  GiveCellOrder(game, &g, order);
  EXPECT_EQ(game.ui.mapMode, MapMode::None);
  EXPECT_TRUE(game.world.possiblePointsToUse.empty());
}

TEST(CellOrderSelect, ASecondReleaseSoonAfterOpensTheInventory) {
  GameManager game;
  small_world::Build(game, 4);
  CharacterGroup& a = tw::Player(game, kHome);
  CharacterGroup& b = tw::Player(game, kTwoAway);
  // Decided once, while the first group is selected, and given three times; what each giving does
  // depends on the selection and the time passed.
  const CellOrder onB = OrderForCellRelease(game, &a, kTwoAway);
  ASSERT_EQ(onB.kind, CellOrderKind::SelectGroup);
  GiveCellOrder(game, &a, onB);
  EXPECT_TRUE(game.ui.IsSelected(b.Handle()));
  EXPECT_FALSE(game.ui.panels.groupInventory);
  small_world::Run(game, engine::Seconds{0.6});
  GiveCellOrder(game, &b, onB);
  EXPECT_FALSE(game.ui.panels.groupInventory) << "too late for a double click";
  // The late release at 0.6 seconds starts a new wait: this one comes at 0.8 seconds in all but
  // 0.2 after the last, and counts as a double click. The limit therefore lies between 0.2 and 0.6
  // seconds.
  small_world::Run(game, engine::Seconds{0.2});
  GiveCellOrder(game, &b, onB);
  EXPECT_TRUE(game.ui.panels.groupInventory);
}

TEST(PointerMarker, AnnouncesOnlyThePlayerGroupsOrders) {
  GameManager game;
  small_world::Build(game, 4);
  tw::LightAll(game);
  CharacterGroup& g = tw::Player(game, kHome);
  CharacterGroup& horde = tw::Horde(game, kNext, 2);
  // Compares the whole struct, so the tint and the preview call are pinned along with the marker.
  EXPECT_EQ(PointerMarkerForCell(game, &g, kNext), (PointerMarker{.marker = PointerMarkerKind::Attack,
                                                                  .attackTint = true,
                                                                  .preview = AttackPreviewCall::Near}));
  g.actionPoints = 0;
  EXPECT_EQ(PointerMarkerForCell(game, &g, kNext).marker, PointerMarkerKind::NoAction);
  EXPECT_EQ(PointerMarkerForCell(game, &horde, kHome), PointerMarker{}) << "a horde on view only resets";
  // The horde is still there, but out of sight the marker turns from NoAction to Keep.
  game.world.Cell(kNext)->isLit = false;
  EXPECT_EQ(PointerMarkerForCell(game, &g, kNext).marker, PointerMarkerKind::Keep);
}

}  // namespace
