/*
 * Drives the panel that splits a group onto a neighbouring cell or joins two groups, and then the
 * dismissal of members. A case places groups on a small grid, opens the panel for a target cell,
 * shifts members and items between the two lists in game.splitJoin, and presses accept. Accept is
 * the step that writes the lists back to the world; it answers Done, AskConfirmation when items
 * exceed the carry limit, or Refused when a turn has passed. Members and items are addressed by
 * their present index, so a move shifts those behind it.
 */
#include "rules/survivors/split_join.h"

#include "engine/hex/hex_grid.h"
#include "rules/survivors/fixture.h"
#include "rules/turns/dismissal.h"
#include "rules/turns/previews.h"
#include "rules/turns/question.h"
#include "rules/world/map_queries.h"

namespace {

using engine::HexPoint;
using test::Dead;
using test::Survivor;

constexpr HexPoint kHome{0, 0};
constexpr HexPoint kNext{1, 0};

class SplitJoin : public test::World {
 protected:
  SplitJoin() {
    // Entry i of the cell vector stands for PointAt(i) of the grid, so both must have the same
    // size and myHexPoint and numberInGrid come from the one index.
    game.world.width = 4;
    game.world.grid = engine::HexGrid(4);
    game.world.cells.resize(static_cast<std::size_t>(game.world.grid.Count()));
    for (int i = 0; i < game.world.grid.Count(); ++i) {
      game.world.cells[static_cast<std::size_t>(i)].myHexPoint = game.world.grid.PointAt(i);
      game.world.cells[static_cast<std::size_t>(i)].numberInGrid = i;
    }
  }

  // Writing currentPositionCell does not mark the map, so the cell is set occupied by hand. The
  // two action points let a case see whether accept spends them. Callers keep the returned
  // reference while they add further groups, so the pool must not move a group it has handed out.
  CharacterGroup& Group(std::vector<CharacterStats> members, HexPoint at) {
    CharacterGroup& g = test::PlayerGroup(game, std::move(members));
    g.currentPositionCell = at;
    g.actionPoints = 2;
    game.world.Cell(at)->isOccupied = true;
    return g;
  }

  // OpenSplitJoinGroupPanel receives only the target cell and takes the other side from the
  // selection, so the handle has to be set before the panel opens.
  CharacterGroup& Selected(std::vector<CharacterStats> members) {
    CharacterGroup& g = Group(std::move(members), kHome);
    game.ui.selectedGroup = g.Handle();
    return g;
  }

  static CharacterStats Named(std::string name, int strength = 2) {
    CharacterStats c = Survivor(Profession::Student, strength);
    c.characterName = std::move(name);
    return c;
  }

  // An empty answer covers both a cell without a group and a group without members; cases that
  // need the difference look the group up themselves.
  std::vector<std::string> NamesAt(HexPoint p) {
    std::vector<std::string> names;
    if (CharacterGroup* g = ReturnCharacterGroupIn(game.world, p)) {
      for (const CharacterStats& c : g->listOfCharacters) names.push_back(c.characterName);
    }
    return names;
  }
};

TEST_F(SplitJoin, ASplitMakesAGroupOnTheCellWithTheMovedMembersAndItemsAndNoActionPoints) {
  CharacterGroup& s = Selected({Named("Ann"), Named("Bob"), Named("Cid")});
  test::Fill(s, ItemId::Wood, 3);
  OpenSplitJoinGroupPanel(game, kNext);
  ASSERT_TRUE(game.ui.panels.splitJoin);
  EXPECT_TRUE(game.world.Cell(kHome)->isOccupied);
  // Index 1 of Ann, Bob, Cid is Bob. With one of the three Wood moved as well, accept must leave 2
  // members and 2 items here and put 1 and 1 on the new cell.
  ASSERT_TRUE(MoveAuxCharacterToDestiny(game, 1));
  ASSERT_TRUE(MoveAuxItemToDestiny(game, 0));
  // Nothing changes in the world before accept.
  EXPECT_EQ(s.listOfCharacters.size(), 3u);

  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::Done);
  EXPECT_EQ(NamesAt(kHome), (std::vector<std::string>{"Ann", "Cid"}));
  EXPECT_EQ(NamesAt(kNext), (std::vector<std::string>{"Bob"}));
  CharacterGroup* made = ReturnCharacterGroupIn(game.world, kNext);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->itemsInInventory.size(), 1u);
  EXPECT_EQ(s.itemsInInventory.size(), 2u);
  // The new group starts with nothing to spend and the old one drops from 2 to 0, so a split can't
  // be used to win extra moves.
  EXPECT_EQ(made->actionPoints, 0);
  EXPECT_EQ(s.actionPoints, 0);
  EXPECT_TRUE(made->isControllable);
  EXPECT_TRUE(game.world.Cell(kNext)->isOccupied);
  EXPECT_FALSE(game.ui.panels.splitJoin);
  EXPECT_TRUE(game.ui.IsSelected(s.Handle()));
}

// A group on a place is drawn only as the portrait on the place's label; the side that stays
// there after a split must keep it, or it vanishes from the map.
TEST_F(SplitJoin, TheSideThatStaysOnAPlaceIsStillShownOnItsLabel) {
  Location& station = game.world.listOfLocations.Add();
  station.typeOfLocation = LocationKind::GasStation;
  station.myHexPoint = kHome;
  game.world.Cell(kHome)->isLocation = true;
  CharacterGroup& s = Selected({Named("Ann"), Named("Bob")});
  // The group was put on the cell directly, so the place has to be told whom to show before the
  // split can be expected to keep it.
  station.ShowGroupInsideIn(s.Handle());
  OpenSplitJoinGroupPanel(game, kNext);
  ASSERT_TRUE(MoveAuxCharacterToDestiny(game, 1));
  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::Done);
  EXPECT_EQ(station.groupShownInside, s.Handle());

  // Joining everyone to the group outside leaves nobody to show.
  CharacterGroup* outside = ReturnCharacterGroupIn(game.world, kNext);
  ASSERT_NE(outside, nullptr);
  // The split has left this group without action points, yet the panel opens again: the point is
  // demanded by the button, not by this call. Ann is now the sole member, hence index 0.
  OpenSplitJoinGroupPanel(game, kNext);
  ASSERT_TRUE(MoveAuxCharacterToDestiny(game, 0));
  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::Done);
  // Looking the handle up covers both a cleared handle and one whose group has gone back to the
  // pool.
  EXPECT_EQ(game.world.Group(station.groupShownInside), nullptr);
}

TEST_F(SplitJoin, ItemsBeyondTheCarryLimitAskFirstAndYesDropsThem) {
  // Strength 1 and 2 carry 4 + 5 = 9.
  CharacterGroup& s = Selected({Named("Ann", 1), Named("Bob", 2), Named("Cid")});
  test::Fill(s, ItemId::Wood, 10);
  OpenSplitJoinGroupPanel(game, kNext);
  MoveAuxCharacterToDestiny(game, 0);
  // Index 0 again, because Bob moved up when Ann left. Cid stays behind, so this is a split with a
  // living member on both sides.
  MoveAuxCharacterToDestiny(game, 0);
  for (int i = 0; i < 10; ++i) MoveAuxItemToDestiny(game, 0);
  EXPECT_EQ(CarryLimit(game.splitJoin.destinyListOfChars), 9);
  // Marking goes by position in the list: with a limit of 9, indices 0 to 8 fit and index 9, the
  // tenth item, is the one to be dropped.
  EXPECT_FALSE(IsItemMarkedForRemoval(game, SplitJoinSide::Destiny, 8));
  EXPECT_TRUE(IsItemMarkedForRemoval(game, SplitJoinSide::Destiny, 9));

  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::AskConfirmation);
  // No returns to the panel with the lists as they were and the world unwritten, so the next
  // accept asks the same question again.
  PressNoSplitJoinQuestionConfirmation(game);
  EXPECT_TRUE(game.ui.panels.splitJoin);
  EXPECT_EQ(NamesAt(kNext).size(), 0u);
  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::AskConfirmation);
  EXPECT_EQ(PressYesSplitJoinQuestionConfirmation(game), SplitJoinAccept::Done);
  EXPECT_EQ(ReturnCharacterGroupIn(game.world, kNext)->itemsInInventory.size(), 9u);
}

TEST_F(SplitJoin, ADeadMemberCountsInTheCounterButNotInTheLimit) {
  const std::vector<CharacterStats> side{Named("Ann"), Dead(Named("Bob"))};
  // Strength 2 carries 5. The capacity adds both members, 5 + 5 = 10, while the limit that decides
  // what is dropped counts the living Ann alone, 5.
  EXPECT_EQ(CarryCapacity(side), 10);
  EXPECT_EQ(CarryLimit(side), 5);
}

// An emptied side must leave no trace: its group is freed, its cell is no longer occupied and the
// selection is cleared rather than left on a freed group. Ann is appended behind Dee, and the
// receiving group keeps its 2 points, unlike the two sides of a split.
TEST_F(SplitJoin, MovingEveryoneAwayReturnsTheSelectedGroupToThePool) {
  CharacterGroup& s = Selected({Named("Ann")});
  CharacterGroup& d = Group({Named("Dee")}, kNext);
  d.actionPoints = 2;
  OpenSplitJoinGroupPanel(game, kNext);
  MoveAuxCharacterToDestiny(game, 0);
  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::Done);
  EXPECT_TRUE(s.IsFree());
  EXPECT_FALSE(game.world.Cell(kHome)->isOccupied);
  EXPECT_TRUE(game.ui.selectedGroup.IsNone());
  EXPECT_EQ(NamesAt(kNext), (std::vector<std::string>{"Dee", "Ann"}));
  EXPECT_EQ(d.actionPoints, 2);
}

TEST_F(SplitJoin, AJoinOutsideTheCampTakesEveryoneOffTheirJobsAndNewcomersToTheSelectedToo) {
  CharacterStats worker = Named("Ann");
  worker.currentJob = Job::Resting;
  CharacterStats explorer = Named("Dee");
  explorer.currentJob = Job::Resting;
  explorer.typeOfLocationExploring = 2;
  CharacterGroup& s = Selected({worker, Named("Bob")});
  Group({explorer, Named("Eve")}, kNext);
  OpenSplitJoinGroupPanel(game, kNext);
  MoveAuxCharacterToDestiny(game, 1);
  // The target side now reads Dee, Eve, Bob, so index 0 brings Dee over. She lands behind Ann,
  // which is why the checks below look for her at index 1.
  MoveAuxCharacterToCurrentGroup(game, 0);
  PressAcceptSplitJoinPanel(game);
  EXPECT_EQ(NamesAt(kHome), (std::vector<std::string>{"Ann", "Dee"}));
  EXPECT_EQ(s.listOfCharacters[0].currentJob, Job::Resting);  // stayed where she stood
  EXPECT_EQ(s.listOfCharacters[1].currentJob, Job::None);
  // The exploring mark has to go together with the job, and -1 is its value for no place; left at
  // 2, it would tie Dee to a place she has walked away from.
  EXPECT_EQ(s.listOfCharacters[1].typeOfLocationExploring, -1);
}

TEST_F(SplitJoin, ASideLeftWithOnlyTheDeadIsEliminatedAtOnce) {
  Selected({Named("Ann"), Dead(Named("Bob"))});
  OpenSplitJoinGroupPanel(game, kNext);
  MoveAuxCharacterToDestiny(game, 0);
  PressAcceptSplitJoinPanel(game);
  CharacterGroup* home = ReturnCharacterGroupIn(game.world, kHome);
  // Either outcome counts as eliminated: no group found on the cell, or one still found there but
  // no longer active. Bob's body alone can't keep the group going.
  EXPECT_TRUE(home == nullptr || !home->isCharacterGroupActive);
  EXPECT_EQ(NamesAt(kNext), (std::vector<std::string>{"Ann"}));
}

TEST_F(SplitJoin, AFullCarRefusesMoreMembersWithTheRefusalSound) {
  Selected({Named("Ann")});
  CharacterGroup& d = Group({}, kNext);
  CarScript& car = game.world.listOfUsableCars.emplace_back();
  car.carID = 0;
  // The seat count is read from the model, so the riders fill the car exactly and Ann is the first
  // one too many, whatever the model holds.
  const int seats = car.Model().seats;
  for (int i = 0; i < seats; ++i) d.listOfCharacters.push_back(Named("Rider"));
  d.isInsideCar = true;
  d.currentIndexOfCarDriving = 0;
  OpenSplitJoinGroupPanel(game, kNext);
  EXPECT_EQ(SeatCount(game, SplitJoinSide::Destiny), seats);
  EXPECT_FALSE(MoveAuxCharacterToDestiny(game, 0));
  EXPECT_EQ(test::CountSounds(game.cues, "ui_refuse"), 1);
  // A refused move leaves Ann in her own list; had she been taken out before the seat check,
  // accepting would lose her.
  EXPECT_EQ(game.splitJoin.currentListOfSelectedChars.size(), 1u);
}

TEST_F(SplitJoin, TheMountainAndAHordeAreNoTargetsAndAStalePanelWritesNothing) {
  CharacterGroup& s = Selected({Named("Ann"), Named("Bob")});
  game.world.Cell(kNext)->isMountain = true;
  game.world.Cell(kNext)->isWalkable = false;
  EXPECT_FALSE(IsSplitJoinTarget(game.world, s, kNext));
  OpenSplitJoinGroupPanel(game, kNext);
  EXPECT_FALSE(game.ui.panels.splitJoin);
  EXPECT_FALSE(IsSplitJoinTarget(game.world, s, {2, 0}));  // not a neighbour

  const HexPoint other{0, 1};
  OpenSplitJoinGroupPanel(game, other);
  ASSERT_TRUE(game.ui.panels.splitJoin);
  // The move touches the panel's lists alone, so when the accept is refused both members are still
  // in the group and the target cell stays empty.
  MoveAuxCharacterToDestiny(game, 0);
  ++game.world.turnCounter;  // a turn went by under the panel
  EXPECT_EQ(PressAcceptSplitJoinPanel(game), SplitJoinAccept::Refused);
  EXPECT_FALSE(game.ui.panels.splitJoin);
  EXPECT_EQ(s.listOfCharacters.size(), 2u);
  EXPECT_EQ(NamesAt(other).size(), 0u);
}

TEST_F(SplitJoin, TheButtonTurnsTheModeOnAndOffAndWantsAnActionPoint) {
  CharacterGroup& s = Selected({Named("Ann")});
  OnPressSplitJoinGroup(game);
  EXPECT_EQ(game.ui.mapMode, MapMode::SplitJoin);
  // All six neighbours of the home cell are open here, so each one is offered as a target.
  EXPECT_EQ(game.world.possiblePointsToUse.size(), 6u);
  OnPressSplitJoinGroup(game);
  EXPECT_EQ(game.ui.mapMode, MapMode::None);
  // Without a point the press leaves the mode at None and explains itself in the console, so the
  // player isn't shown targets that can't be used.
  s.actionPoints = 0;
  OnPressSplitJoinGroup(game);
  EXPECT_EQ(game.ui.mapMode, MapMode::None);
  EXPECT_NE(game.console.parts.back().find("Not enough action points"), std::string::npos);
}

TEST_F(SplitJoin, DismissalDropsTheMemberToNothingAndLowersTheOthersMorale) {
  CharacterStats leaver = Named("Ann");
  leaver.equipmentWeaponItem = Item{ItemId::Knife};
  CharacterGroup& s = Selected({leaver, Named("Bob")});
  s.listOfCharacters[1].morale = 10;
  // The leaver stays in the list with health 0, so Bob's index 1 remains valid for the second
  // call. The weapon goes to the group's inventory, and Bob pays 5 morale, 10 to 5.
  ConfirmDismissCharacter(game, s, 0);
  EXPECT_EQ(s.listOfCharacters[0].currentHealth, 0);
  EXPECT_TRUE(s.listOfCharacters[0].isCharacterLeaving);
  EXPECT_EQ(s.listOfCharacters[1].morale, 5);
  EXPECT_EQ(test::Ids(s), (std::vector<ItemId>{ItemId::Knife}));
  EXPECT_TRUE(s.isCharacterGroupActive);

  ConfirmDismissCharacter(game, s, 1);
  // Both members are still listed, but neither is living, and that is what ends the group.
  EXPECT_FALSE(s.isCharacterGroupActive);
}

// Yes to the question sends the member away by the same rule: the others lose 5 morale (a
// psychologist softens it to 3), and a member already leaving is not sent away twice.
TEST_F(SplitJoin, YesToTheDismissQuestionLowersTheOthersMoraleOnceAndOnlyOnce) {
  CharacterGroup& s = Selected({Named("Ann"), Named("Bob"), Survivor(Profession::Psychologist)});
  s.listOfCharacters[1].morale = 10;
  s.listOfCharacters[2].morale = 10;
  // The question panel is given just the kind of question; whom to dismiss comes from this index
  // when Yes is pressed.
  game.ui.currentSelectedCharacterIndex = 0;
  SetQuestionPanel(game, kQuestionDismiss);
  OnClick_QuestionPanelYes(game);
  EXPECT_TRUE(s.listOfCharacters[0].isCharacterLeaving);
  // The softened loss is 3, so 10 becomes 7, and it reaches the psychologist as well.
  EXPECT_EQ(s.listOfCharacters[1].morale, 7);
  EXPECT_EQ(s.listOfCharacters[2].morale, 7);
  // The selected index still points at Ann, who is already leaving. A second loss would show as 4.
  SetQuestionPanel(game, kQuestionDismiss);
  OnClick_QuestionPanelYes(game);
  EXPECT_EQ(s.listOfCharacters[1].morale, 7);
}

}  // namespace
