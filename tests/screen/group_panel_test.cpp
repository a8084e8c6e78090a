/*
 * Tests the heads-up display by changing game state and reading the drawn nodes back. The fixture
 * builds a GameHud under a UI root with a fake painter, and each of its tests edits the shared
 * GameManager directly: groups, selection, cars, camps or the clock. Nothing in the node tree
 * follows those edits until Refresh runs, so a test changes the model, refreshes, and then looks
 * nodes up by path or through the card accessors. Button tests go through Press, which refreshes
 * on both sides of the press. The item icon test needs no fixture and redraws one bare slot again
 * and again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fake_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/turns/game_start.h"
#include "rules/turns/question.h"
#include "rules/world/map_queries.h"
#include "rules/world/sight_small_world.h"
#include "screen/group/group_panel.h"
#include "screen/group/member_card.h"
#include "screen/hud/game_hud.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/bar.h"
#include "screen/kit/slot.h"
#include "support/layout_check.h"
#include "support/press_node.h"
#include "texts/language/localization.h"

namespace {

// Members are destroyed in reverse order, so the root and its nodes go before the painter and the
// game they were given. Keep game and painter declared above root. hud only points at a node added
// under the root's top and owns nothing.
class GroupPanelTest : public testing::Test {
 protected:
  void SetUp() override { hud = &root.Top().Add<GameHud>("hud", game); }

  // The first refresh brings buttons up to date with model edits made since the last one, so a
  // test may select a group and press straight away. The second lets the expectations read the
  // result of the press.
  void Press(const std::string& path) {
    Refresh();
    test::PressNode(root, path);
    Refresh();
  }
  // Layout comes second because the refresh may show, hide or reword nodes, and their places have
  // to be worked out from that new content.
  void Refresh() {
    hud->Refresh();
    root.Layout();
  }
  // Makes a group that the player controls, with 3 action points, and leaves selecting it to the
  // test. Callers keep the returned reference while they ask for further groups, so they rely on
  // HandOut not moving groups already given out.
  CharacterGroup& PlayerGroup(int members) {
    CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
    group.isCharacterGroupActive = true;
    group.isControllable = true;
    group.supportFaction = Faction::Survivor;
    group.actionPoints = 3;
    for (int i = 0; i < members; ++i) {
      // The first argument gives each member a number of its own. With one group in the list,
      // members get 0 + 1 * 6 = 6, then 7 and 8; with two groups the next start at 12. Ranges of
      // neighbouring groups stay apart up to six members. The portrait test depends on that first
      // 6.
      CharacterStats member =
          CharacterStats::NewGameSurvivor(i + static_cast<int>(game.world.listOfCharacterGroups.size()) * 6,
                                          "Ann", Profession::Police, 3, 3, 3, 3, 3);
      // 300 is well above 40, the highest level at which the hunger mark shows, so a plain member
      // starts without the mark.
      member.hungryLevel = 300;
      group.listOfCharacters.push_back(member);
    }
    return group;
  }
  // Cards go by position and match the order of listOfCharacters. They show whichever group is
  // selected at the last refresh, so the same card serves different members over a test.
  MemberCard& Card(int i) { return hud->Group().Card(i); }

  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
  GameHud* hud = nullptr;
};

}  // namespace

TEST_F(GroupPanelTest, SelectingAGroupShowsOneCardForEachMember) {
  // Nothing is selected yet, so this refresh must leave the panel hidden.
  Refresh();
  EXPECT_FALSE(root.Find("hud/group")->IsShown());
  CharacterGroup& group = PlayerGroup(3);
  group.listOfCharacters[1].currentHealth = 5;
  game.ui.selectedGroup = group.Handle();
  Refresh();
  EXPECT_TRUE(root.Find("hud/group")->IsShown());
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(root.Find("hud/group/cards/card" + std::to_string(i))->IsShown()) << i;
  // Three members fill card0 to card2; the fourth card exists in the tree but stays hidden.
  EXPECT_FALSE(root.Find("hud/group/cards/card3")->IsShown());
  // The maximum is asked of the member instead of written as a number, so the test holds whatever
  // the stats formula gives.
  const int max = group.listOfCharacters[1].GetMaxHealth();
  EXPECT_EQ(Card(1).Health().Reading().Text(), "5 / " + std::to_string(max));
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/members")->Text(), "3/30");
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/actionPoints/value")->Text(), "3");
  EXPECT_EQ(Card(0).Portrait().Picture(), "portraits/6_jason");  // the first member of the first token
  // Checks the whole tree, not just the group panel, for layout faults with the cards on show.
  EXPECT_TRUE(ui::FindLayoutFaults(root).empty());
}

TEST_F(GroupPanelTest, AHordeOnViewShowsItsKindAndPowerAndNothingOfAPlayerGroup) {
  CharacterGroup& player = PlayerGroup(3);
  // A player group is drawn first so that the panel has members, actions and cards on it, which
  // the horde must then take away.
  game.ui.selectedGroup = player.Handle();
  Refresh();
  CharacterGroup& horde = game.world.listOfCharacterGroups.HandOut();
  horde.isCharacterGroupActive = true;
  horde.supportFaction = Faction::Zombie;
  horde.typeOfZombieGroupValue = static_cast<int>(GroupType::Screamer);
  // The kind has to be set before this line, since the zombie is made from it.
  horde.listOfCharacters.push_back(CharacterStats::Zombie(horde.typeOfZombieGroupValue));
  game.ui.selectedGroup = horde.Handle();
  Refresh();
  EXPECT_TRUE(root.Find("hud/group")->IsShown());
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/viewName")->Text(), "Zombie Screamer");
  EXPECT_EQ(root.FindAs<ui::Image>("hud/group/portrait")->Picture(), "portraits/screamer");
  EXPECT_FALSE(root.Find("hud/group/members")->IsShown());
  EXPECT_FALSE(root.Find("hud/group/actions")->IsShown());
  EXPECT_FALSE(root.Find("hud/group/cards")->IsShown());
  // An empty handle means no selection, and the panel hides as a whole.
  game.ui.selectedGroup = {};
  Refresh();
  EXPECT_FALSE(root.Find("hud/group")->IsShown());
}

TEST_F(GroupPanelTest, EveryMarkIsDrawnFromTheCardsOwnMemberAfterTheSelectionChanges) {
  CharacterGroup& first = PlayerGroup(2);
  CharacterStats& marked = first.listOfCharacters[0];
  // Each edit below switches on one mark: infection the warning, attack turned off its own mark,
  // hunger 20 (not above 40) the hunger mark, and unspent points the level badge.
  marked.infectedInTheTorso = true;
  marked.isEnableToAttack = false;
  marked.hungryLevel = 20;
  marked.unspentLevelPoint = 2;
  // Zero health shows the dead mark, and the reading becomes a word instead of "0 / max".
  first.listOfCharacters[1].currentHealth = 0;
  game.ui.selectedGroup = first.Handle();
  Refresh();
  EXPECT_TRUE(Card(0).Warning().IsVisible());
  EXPECT_TRUE(Card(0).AttackOff().IsVisible());
  EXPECT_TRUE(Card(0).HungerMark().IsVisible());
  EXPECT_TRUE(Card(0).LevelBadge().IsVisible());
  EXPECT_TRUE(Card(1).DeadMark().IsVisible());
  EXPECT_EQ(Card(1).Health().Reading().Text(), "Dead");

  // The second group's members have none of these conditions but are drawn on the same cards. A
  // mark that is only ever switched on, and not set again at each refresh, would remain from the
  // first group.
  CharacterGroup& second = PlayerGroup(2);
  game.ui.selectedGroup = second.Handle();
  Refresh();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Card(i).Warning().IsVisible()) << i;
    EXPECT_FALSE(Card(i).AttackOff().IsVisible()) << i;
    EXPECT_FALSE(Card(i).HungerMark().IsVisible()) << i;
    EXPECT_FALSE(Card(i).LevelBadge().IsVisible()) << i;
    EXPECT_FALSE(Card(i).DeadMark().IsVisible()) << i;
  }
  // Hunger is drawn as a share of 400, so the starting 300 fills 0.75 of the bar.
  EXPECT_FLOAT_EQ(Card(0).Hunger().Fill(), 300.0f / 400);
}

TEST_F(GroupPanelTest, TheHungerMarkAndBarsFollowTheMembersAtTheirBounds) {
  CharacterGroup& group = PlayerGroup(4);
  game.ui.selectedGroup = group.Handle();
  // The mark's bound lies between the last two values: 40 shows it and 41 does not. 200 and 201
  // are both well clear of it.
  const int hunger[] = {200, 201, 40, 41};
  for (int i = 0; i < 4; ++i) group.listOfCharacters[static_cast<std::size_t>(i)].hungryLevel = hunger[i];
  group.listOfCharacters[0].currentHealth = 4;
  group.listOfCharacters[1].currentHealth = 5;
  Refresh();
  // The fill is current health over the member's own maximum; the 4.0f keeps the division from
  // being done in whole numbers.
  EXPECT_FLOAT_EQ(Card(0).Health().Fill(), 4.0f / group.listOfCharacters[0].GetMaxHealth());
  EXPECT_FALSE(Card(0).HungerMark().IsVisible());
  EXPECT_FALSE(Card(1).HungerMark().IsVisible());
  EXPECT_TRUE(Card(2).HungerMark().IsVisible());
  EXPECT_FALSE(Card(3).HungerMark().IsVisible());
  // 40 of 400 is a tenth of the bar.
  EXPECT_FLOAT_EQ(Card(2).Hunger().Fill(), 0.1f);
}

TEST_F(GroupPanelTest, GrenadesWinOverMolotovsUntilTheSwapButtonChoosesMolotovs) {
  CharacterGroup& group = PlayerGroup(1);
  // The molotov is put first so that inventory order alone would choose it. Grenades must still
  // win, and the count covers only the chosen kind: 2 grenades, then 1 molotov after the swap.
  group.itemsInInventory = {Item(ItemId::CocktailMolotov), Item(ItemId::Grenade), Item(ItemId::Grenade)};
  game.ui.selectedGroup = group.Handle();
  Refresh();
  EXPECT_EQ(root.FindAs<ui::Image>("hud/group/throwables/icon")->Picture(), "items/grenade");
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/throwables/count")->Text(), "2");
  Press("hud/group/swapThrowable");
  EXPECT_EQ(game.ui.currentThrowableSelected, Throwable::Molotov);
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/throwables/count")->Text(), "1");
  Press("hud/group/guard");
  EXPECT_TRUE(group.isGuardMode);
}

TEST_F(GroupPanelTest, TheInfectionWarningFadesTheStarvingMarkFlashesAndNearDeathPulsesRed) {
  CharacterGroup& group = PlayerGroup(3);
  group.listOfCharacters[0].infectedInTheLeftArm = true;
  group.listOfCharacters[0].hungryLevel = 20;
  group.listOfCharacters[1].currentHealth = 4;
  group.listOfCharacters[2].currentHealth = 5;
  game.ui.selectedGroup = group.Handle();
  // The cast is unchecked, so this may be given only marks that really are images.
  const auto alpha = [](ui::Node& mark) { return static_cast<ui::Image&>(mark).Style().tint.a; };
  Refresh();
  EXPECT_FLOAT_EQ(alpha(Card(0).Warning()), 1);  // each starts at its beginning when shown
  EXPECT_FLOAT_EQ(alpha(Card(0).HungerMark()), 0);
  // The animations follow the game clock, which moves only when the test advances it, so the
  // values at each moment are exact.
  game.clock.Advance(engine::Seconds{0.35});
  Refresh();
  EXPECT_NEAR(alpha(Card(0).Warning()), 0.1f, 1e-4);
  // A steady rise of 2 a second from 0 gives 0.35 * 2 = 0.7.
  EXPECT_NEAR(alpha(Card(0).HungerMark()), 0.7f, 1e-4);
  // Brings the total since the marks were first shown to 0.35 + 0.15 = 0.5 seconds.
  game.clock.Advance(engine::Seconds{0.15});
  Refresh();
  // Health 4 is near death and health 5 is not. Card 0 shows that infection and starvation alone
  // do not start the pulse.
  EXPECT_TRUE(Card(1).Find("face/nearDeath")->IsShown());
  EXPECT_NEAR(Card(1).Find("face/nearDeath")->GetSkin().normal.fill->a, 0.2f, 1e-4);
  EXPECT_FALSE(Card(2).Find("face/nearDeath")->IsShown());
  EXPECT_FALSE(Card(0).Find("face/nearDeath")->IsShown());
}

TEST_F(GroupPanelTest, TheSwapAllButtonSwapsTheWeaponsOfEveryMemberWhoCarriesTwo) {
  CharacterGroup& group = PlayerGroup(2);
  group.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Axe);
  group.listOfCharacters[0].equipmentWeaponSecondaryItem = Item(ItemId::Handgun);
  // This member has no second weapon. The swap must pass over it, as trading with an empty slot
  // would leave its hand empty.
  group.listOfCharacters[1].equipmentWeaponItem = Item(ItemId::Axe);
  game.ui.selectedGroup = group.Handle();
  Press("hud/group/swapAll");
  EXPECT_EQ(group.listOfCharacters[0].equipmentWeaponItem->itemID, ItemId::Handgun);
  EXPECT_EQ(group.listOfCharacters[0].equipmentWeaponSecondaryItem->itemID, ItemId::Axe);
  EXPECT_EQ(group.listOfCharacters[1].equipmentWeaponItem->itemID, ItemId::Axe);  // none to swap with
  EXPECT_FALSE(group.listOfCharacters[1].equipmentWeaponSecondaryItem);
}

TEST_F(GroupPanelTest, YesActsOnTheGroupAndMemberAskedAboutNotOnTheSelectionNow) {
  CharacterGroup& asked = PlayerGroup(3);
  CharacterGroup& other = PlayerGroup(3);
  game.ui.selectedGroup = asked.Handle();
  game.ui.currentSelectedCharacterIndex = 1;
  // The question must be put while the asked group and member 1 are selected, because that is the
  // moment it takes its subject from.
  SetQuestionPanel(game, kQuestionDismiss);
  Refresh();
  EXPECT_NE(root.FindAs<ui::Label>("hud/question/window/question")->Text().find("dismiss"),
            std::string::npos);
  // Both group and member index now point elsewhere. A Yes that read the current selection would
  // dismiss member 2 of the other group.
  game.ui.selectedGroup = other.Handle();
  game.ui.currentSelectedCharacterIndex = 2;
  Press("hud/question/window/yes");
  EXPECT_FALSE(game.ui.panels.question);
  EXPECT_TRUE(asked.listOfCharacters[1].isCharacterLeaving);
  // Dismissal also makes the member count as no longer alive.
  EXPECT_FALSE(asked.listOfCharacters[1].IsAlive());
  for (const CharacterStats& member : other.listOfCharacters) EXPECT_TRUE(member.IsAlive());
  // The panel itself does follow the selection, so card 1 now shows the other group's untouched
  // member.
  EXPECT_EQ(Card(1).Health().Reading().Text(), std::to_string(other.listOfCharacters[1].currentHealth) +
                                                   " / " +
                                                   std::to_string(other.listOfCharacters[1].GetMaxHealth()));
}

TEST_F(GroupPanelTest, TheCampIsFoundedByTheGroupAskedAboutThoughAnotherIsSelectedByYes) {
  small_world::Build(game, 6);
  CharacterGroup& asked = PlayerGroup(2);
  CharacterGroup& other = PlayerGroup(2);
  // The groups stand on different cells, the middle one and cell 0, so the place of the new camp
  // tells which group founded it.
  asked.currentPositionCell = game.world.grid.PointAt(game.world.MiddleCellIndex());
  other.currentPositionCell = game.world.grid.PointAt(0);
  // Both groups carry tents and have 3 points, so either could found a camp. Only the asked one
  // may pay: its points go from 3 to 2 and its tents are used up.
  asked.itemsInInventory.push_back(Item(ItemId::SurvivalTents));
  other.itemsInInventory.push_back(Item(ItemId::SurvivalTents));
  game.ui.selectedGroup = asked.Handle();
  Press("hud/group/actions/buildCamp");
  // The press only opens the question; nothing is founded until Yes.
  ASSERT_TRUE(game.ui.panels.question);
  EXPECT_EQ(game.ui.questionType, kQuestionFoundCamp);
  game.ui.selectedGroup = other.Handle();
  Press("hud/question/window/yes");
  EXPECT_TRUE(IsPointPlayerEncampment(game.world, asked.currentPositionCell));
  EXPECT_FALSE(IsPointPlayerEncampment(game.world, other.currentPositionCell));
  EXPECT_EQ(asked.actionPoints, 2);
  EXPECT_TRUE(asked.itemsInInventory.empty());
  EXPECT_EQ(other.actionPoints, 3);
  EXPECT_EQ(other.itemsInInventory.size(), 1u);
}

TEST_F(GroupPanelTest, YesDoesNothingOnceTheAskedGroupHasGone) {
  CharacterGroup& asked = PlayerGroup(2);
  game.ui.selectedGroup = asked.Handle();
  SetQuestionPanel(game, kQuestionDismiss);
  // After the release the reference asked must not be used, since its place may now belong to the
  // next group.
  game.world.listOfCharacterGroups.Release(asked);
  CharacterGroup& reused = PlayerGroup(2);  // the token handed out again
  Refresh();
  // The question still holds the old group's handle. Matching by token alone would dismiss a
  // member of the new group that took it over.
  Press("hud/question/window/yes");
  EXPECT_FALSE(game.ui.panels.question);
  for (const CharacterStats& member : reused.listOfCharacters) EXPECT_FALSE(member.isCharacterLeaving);
}

TEST(ItemIcons, EachItemShowsItsPictureItsModsAndItsShots) {
  EXPECT_EQ(ItemPicture(ItemId::Grenade), "items/grenade");
  EXPECT_FALSE(ItemPicture(static_cast<ItemId>(6004)).empty());
  // Neighbouring item numbers must not fall back on one shared picture.
  EXPECT_NE(ItemPicture(static_cast<ItemId>(6004)), ItemPicture(static_cast<ItemId>(6005)));
  test::FakePainter painter;
  ui::Root root{painter};
  auto& slot = root.Top().Add<kit::Slot>("slot");
  Item handgun(ItemId::Handgun);
  handgun.SetMod(WeaponMod::Sight);
  SetCorrectItemImageAccordingToItem(slot, &handgun);
  // Either outcome passes, no such node or a hidden one; the null check has to come first.
  EXPECT_TRUE(slot.Find("modSight") == nullptr || !slot.Find("modSight")->IsVisible());
  handgun.SetMod(WeaponMod::Suppressor);
  SetCorrectItemImageAccordingToItem(slot, &handgun);
  EXPECT_TRUE(slot.Find("modSuppressor")->IsVisible());
  Item improved(ItemId::ImprovedHandgun);
  improved.SetMod(WeaponMod::Suppressor);
  SetCorrectItemImageAccordingToItem(slot, &improved);
  // The same mod on another weapon draws no mark, so the mark depends on the item as well as on
  // the mod.
  EXPECT_FALSE(slot.Find("modSuppressor")->IsVisible());

  Item ammo(ItemId::FirearmAmmunition);
  ammo.uses = 37;
  // Shots are written only when the caller asks for them with this argument.
  SetCorrectItemImageAccordingToItem(slot, &ammo, SlotCounts::AmmoShots);
  EXPECT_EQ(slot.Picture().Picture(), "items/ammo");
  EXPECT_TRUE(slot.Count().IsVisible());
  EXPECT_EQ(slot.Count().Text(), "37");
  // The same slot without that argument must hide the 37 left by the previous call.
  SetCorrectItemImageAccordingToItem(slot, &ammo);
  EXPECT_FALSE(slot.Count().IsVisible());
  // A null item empties the slot, and the next call must fill it again.
  SetCorrectItemImageAccordingToItem(slot, nullptr);
  EXPECT_TRUE(slot.IsEmpty());
  SetCorrectItemImageAccordingToItem(slot, &ammo);
  EXPECT_FALSE(slot.IsEmpty());
}

TEST_F(GroupPanelTest, TheNextTurnButtonRunsATurnAndComesBackWithTheNextNumber) {
  game.settings.mapSize = 0;
  StartGameScreen(game, 1);
  DisableTutorial(game);
  Refresh();
  EXPECT_EQ(root.FindAs<ui::Label>("hud/turn/nextTurn/detail")->Text(), "Turn: 1");
  Press("hud/turn/nextTurn");
  EXPECT_FALSE(root.Find("hud/turn/nextTurn")->IsShown());  // taken away while the turn runs
  // The turn runs as a routine over many frames. The limit of 600 steps of 1/60 second is 10
  // seconds of game time, so a turn that never ends fails the test instead of hanging it. The
  // clock moves before the routines so that they see the new time.
  for (int frame = 0; frame < 600 && !game.ui.isNextTurnButtonShown; ++frame) {
    game.clock.Advance(engine::Seconds{1.0 / 60});
    game.routines.Update();
  }
  // The loop never refreshes the display, so the button and its number are still the old ones up
  // to here.
  Refresh();
  EXPECT_TRUE(root.Find("hud/turn/nextTurn")->IsShown());
  EXPECT_EQ(game.world.turnCounter, 2);
  EXPECT_EQ(root.FindAs<ui::Label>("hud/turn/nextTurn/detail")->Text(), "Turn: 2");
  EXPECT_EQ(root.FindAs<ui::Label>("hud/turn/day/label")->Text(), "Day 0");
}

TEST_F(GroupPanelTest, TheNextTurnButtonIsCoveredWhileAGroupWalks) {
  // This is a count of groups on the move. Any walker keeps the button disabled, though still in
  // place, unlike during a running turn, when it is hidden.
  game.ui.walkingGroups = 1;
  Refresh();
  EXPECT_FALSE(root.Find("hud/turn/nextTurn")->IsEnabled());
  game.ui.walkingGroups = 0;
  Refresh();
  EXPECT_TRUE(root.Find("hud/turn/nextTurn")->IsEnabled());
}

TEST_F(GroupPanelTest, TheCarPanelShowsTheCarTheGroupDrivesNotTheFirstOnItsCell) {
  CharacterGroup& group = PlayerGroup(2);
  CarScript sedan;
  sedan.carID = 1;
  CarScript van;
  van.carID = 3;
  van.condition = 40;
  van.fuelRemaining = 0;
  van.maxFuel = 140;
  van.maxCarryCapacity = 12;
  sedan.myHexPoint = van.myHexPoint = group.currentPositionCell;
  // The list takes copies, so later edits to sedan or van would not reach the game.
  game.world.listOfUsableCars = {sedan, van};
  group.isInsideCar = true;
  // An index into listOfUsableCars. Both cars share the group's cell, so a search by cell would
  // find the sedan at index 0.
  group.currentIndexOfCarDriving = 1;
  game.ui.selectedGroup = group.Handle();
  Refresh();
  ASSERT_TRUE(root.Find("hud/group/carPanel")->IsShown());
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/carPanel/name")->Text(), "Minibus");
  // Seats read as members over capacity, 2 of 12, and fuel as remaining over maximum.
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/carPanel/seats/value")->Text(), "2/12");
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/carPanel/fuel/value")->Text(), "0/140");
  EXPECT_FALSE(root.Find("hud/group/carPanel/refuel")->IsEnabled());  // no jerry can
  group.itemsInInventory.push_back(Item(ItemId::JerryCan));
  Refresh();
  EXPECT_TRUE(root.Find("hud/group/carPanel/refuel")->IsEnabled());
  // A language chosen after the panel was made words its captions too.
  game.settings.language = 2;
  Refresh();
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/carPanel/condition/caption")->Text(), "Condição");
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/carPanel/seats/caption")->Text(), "Assentos");
  game.settings.language = 0;
  group.isInsideCar = false;
  Refresh();
  EXPECT_FALSE(root.Find("hud/group/carPanel")->IsShown());
}

TEST_F(GroupPanelTest, ThePushButtonTurnsPushModeOnAndOffOnACarCell) {
  small_world::Build(game, 6);
  CharacterGroup& group = PlayerGroup(1);
  group.currentPositionCell = game.world.grid.PointAt(game.world.MiddleCellIndex());
  CarScript car;
  car.carID = 1;
  car.condition = 50;
  car.myHexPoint = group.currentPositionCell;
  // The car's cell is held twice, as a point and as an index, and the two must name the same cell.
  car.locationPosition = game.world.MiddleCellIndex();
  game.world.listOfUsableCars = {car};
  game.ui.selectedGroup = group.Handle();
  Press("hud/group/actions/pushCar");
  EXPECT_EQ(game.ui.mapMode, MapMode::PushCar);
  // The mode and its list of target points go together: the first press fills the list and the
  // second must empty it, or old targets would outlast the mode.
  EXPECT_FALSE(game.world.possiblePointsToUse.empty());
  Press("hud/group/actions/pushCar");
  EXPECT_EQ(game.ui.mapMode, MapMode::None);
  EXPECT_TRUE(game.world.possiblePointsToUse.empty());
}

namespace {

TEST_F(GroupPanelTest, ThePillageAndRazeButtonsActOnTheGangCampUnderTheGroup) {
  small_world::Build(game, 6);
  CharacterGroup& group = PlayerGroup(1);
  group.currentPositionCell = game.world.grid.PointAt(game.world.MiddleCellIndex());
  // A location is known in two places, this flag on the cell and the entry in listOfLocations. Set
  // both here, as razing is expected to clear both.
  game.world.Cell(group.currentPositionCell)->isLocation = true;
  Location& camp = game.world.listOfLocations.Add();
  camp.myHexPoint = group.currentPositionCell;
  camp.locationPosition = game.world.MiddleCellIndex();
  camp.typeOfLocation = LocationKind::GangCamp;
  camp.groupNameAndFlagAssociatedWithEncampment = 2;  // its gang is gone
  camp.encampmentLevel = 1;
  camp.pillageCounter = kPillageReady;
  game.ui.selectedGroup = group.Handle();

  // Points over the whole test run 3, 2 after the pillage, 2 after the empty one, then 1 and 0 for
  // the two razes.
  Press("hud/group/actions/pillageCamp");
  EXPECT_EQ(camp.pillageCounter, 0);
  EXPECT_EQ(group.actionPoints, 2);
  EXPECT_FALSE(group.itemsInInventory.empty());
  Press("hud/group/actions/pillageCamp");  // nothing left to take: no point spent
  EXPECT_EQ(group.actionPoints, 2);

  // The first raze only lowers the camp from level 1 to 0.
  Press("hud/group/actions/razeCamp");
  EXPECT_EQ(group.actionPoints, 1);
  EXPECT_EQ(camp.encampmentLevel, 0);
  // At level 0 the raze removes the location itself, so camp must not be read after this press.
  Press("hud/group/actions/razeCamp");
  EXPECT_EQ(group.actionPoints, 0);
  EXPECT_EQ(game.world.listOfLocations.size(), 0u);
  EXPECT_FALSE(game.world.Cell(group.currentPositionCell)->isLocation);
}

}  // namespace
TEST_F(GroupPanelTest, TheMineButtonPlantsTheCarriedMineAndThenHides) {
  small_world::Build(game, 6);
  CharacterGroup& group = PlayerGroup(1);
  group.currentPositionCell = game.world.grid.PointAt(game.world.MiddleCellIndex());
  group.itemsInInventory.emplace_back(ItemId::ProximityMine);
  game.ui.selectedGroup = group.Handle();
  Press("hud/group/actions/proxMine");
  EXPECT_TRUE(game.world.Cell(group.currentPositionCell)->hasProxMine);
  EXPECT_TRUE(group.itemsInInventory.empty());
  EXPECT_EQ(group.actionPoints, 3) << "planting costs no action point";
  Refresh();
  // The button is offered only while a mine is carried, and the single one has been used.
  EXPECT_FALSE(root.Find("hud/group/actions/proxMine")->IsShown());
}

TEST_F(GroupPanelTest, TheBattleBoxNamesWhatItsFiguresForesee) {
  // Needs the STRAGGLERS_ASSETS environment variable to name the folder that holds the text
  // directory.
  LocalizationManager texts{std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text"};
  texts.LoadLocalizedText("localizedText_en");
  hud->Group().BindTooltips(texts);
  CharacterGroup& group = PlayerGroup(2);
  game.ui.selectedGroup = group.Handle();
  game.ui.attackPreview.isShown = true;
  game.ui.attackPreview.ownMax = 5;
  Refresh();
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/battle/ownCaption")->Text(), "Possible kills");
  // The return figures have a switch of their own, so showing the preview alone must not bring up
  // their caption.
  EXPECT_FALSE(root.Find("hud/group/battle/returnCaption")->IsShown());
  game.ui.attackPreview.isReturnShown = true;
  game.ui.attackPreview.returnMax = 4;
  Refresh();
  EXPECT_TRUE(root.Find("hud/group/battle/returnCaption")->IsShown());
  EXPECT_EQ(root.FindAs<ui::Label>("hud/group/battle/returnCaption")->Text(), "Possible damage");
  // Checked with both captions on show, when the box is fullest.
  EXPECT_TRUE(ui::FindLayoutFaults(root).empty());
}
