/*
 * Covers trading goods between a visiting group and a camp, joining the camp's group, and the
 * cheats. The store panel and the camp menu both work in two steps: opening one records the
 * situation, and confirming acts only if the selection and the turn still fit it. Moves in the
 * store panel stay in the panel until they are accepted. The cheat tests build their own small map
 * and check which member, item or code takes effect.
 */
#include "rules/turns/store_at_camp.h"

#include <gtest/gtest.h>

#include "rules/locations/jobs.h"
#include "rules/turns/cheats.h"
#include "rules/turns/turns_world.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

// The camp on {0, 0} with a group in it, and a visitor of one survivor (carry 5) next to it.
class StoreAtCamp : public ::testing::Test {
 protected:
  // The visitor, not the camp's own group, is selected, since the panel and the menu act for the
  // selected group.
  void SetUp() override {
    small_world::Build(game, 5);
    home = &tw::Player(game, kCamp);
    camp = &SetEncampment(game, kCamp);
    visitor = &tw::Player(game, kBeside);
    game.ui.selectedGroup = visitor->Handle();
  }
  static constexpr HexPoint kCamp{0, 0};
  static constexpr HexPoint kBeside{1, 0};
  GameManager game;
  CharacterGroup* home = nullptr;
  CharacterGroup* visitor = nullptr;
  Location* camp = nullptr;
};

}  // namespace

// The visitor ends up wanting the tools and six handguns with a carry of 5. It keeps the tools and
// four handguns, and two handguns go back to the camp. Both pieces of wood leave the item list and
// raise the stock by 2.
TEST_F(StoreAtCamp, StoredResourcesBecomeStockAndWhatCannotBeCarriedStaysInTheCamp) {
  camp->itemsInInventory.assign(6, Item(ItemId::Handgun));
  camp->itemsInInventory.push_back(Item(ItemId::Wood));  // left there before
  visitor->itemsInInventory = {Item(ItemId::Wood), Item(ItemId::Tools)};
  const ResourceAmounts before = camp->stored;
  OpenStoreAtCampPanel(game, kCamp);
  ASSERT_TRUE(game.ui.panels.storeAtCamp);
  EXPECT_FALSE(game.storeAtCamp.isAcceptShown);
  ASSERT_TRUE(MoveStoreItem(game, StoreSide::Group, 0));  // the wood to the camp
  // Each move takes the item out of the storage list, so the next handgun slides to index 0. The
  // carry limit does not stop these moves; it applies on acceptance.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(MoveStoreItem(game, StoreSide::Storage, 0));  // every handgun
  // Only the two pieces of wood are left on the storage side, so index 5 is past the end and the
  // move is refused.
  EXPECT_FALSE(MoveStoreItem(game, StoreSide::Storage, 5));
  AcceptStoreAtCampConfiguration(game);

  EXPECT_FALSE(game.ui.panels.storeAtCamp);
  ASSERT_EQ(visitor->itemsInInventory.size(), 5u);  // the tools and four handguns
  EXPECT_EQ(visitor->itemsInInventory[0].itemID, ItemId::Tools);
  EXPECT_EQ(visitor->actionPoints, 0);
  EXPECT_EQ(camp->stored.amount[0], before.amount[0] + 2);  // both pieces of wood
  ASSERT_EQ(camp->itemsInInventory.size(), 2u);             // the two handguns beyond the carry
  for (const Item& item : camp->itemsInInventory) EXPECT_EQ(item.itemID, ItemId::Handgun);
}

TEST_F(StoreAtCamp, ThePanelClosesUnwrittenWhenTheSelectionOrTheTurnChanges) {
  visitor->itemsInInventory = {Item(ItemId::Wood)};
  OpenStoreAtCampPanel(game, kCamp);
  MoveStoreItem(game, StoreSide::Group, 0);
  // A new turn makes the open panel stale. Accepting then just closes it, and the wood moved in it
  // is still the visitor's.
  ++game.world.turnCounter;
  AcceptStoreAtCampConfiguration(game);
  EXPECT_FALSE(game.ui.panels.storeAtCamp);
  EXPECT_EQ(visitor->itemsInInventory.size(), 1u);
  EXPECT_TRUE(camp->itemsInInventory.empty());
}

TEST_F(StoreAtCamp, MoveAndJoinBringsEveryoneInAndNothingOnceTheMenuIsStale) {
  visitor->itemsInInventory.assign(9, Item(ItemId::Wood));  // more than the camp's group could carry
  game.settings.hasAutoStore = false;                       // arriving in the camp would store the wood
  // The newcomer takes up the work going on in the camp, which is why it becomes a Lumberer below.
  home->isChoppingWood = true;
  OpenCampActionMenu(game, kCamp, true);
  ConfirmAction_MoveJoin(game);
  ASSERT_EQ(home->listOfCharacters.size(), 2u);
  EXPECT_EQ(home->listOfCharacters[1].currentJob, Job::Lumberer);
  EXPECT_EQ(home->itemsInInventory.size(), 9u);
  EXPECT_EQ(home->actionPoints, 0);
  // The visitor's group is gone after joining, so the selected handle no longer leads to a group.
  EXPECT_EQ(game.world.Group(game.ui.selectedGroup), nullptr);

  // A second visitor opens the menu, but the selection moves to the camp's group before the
  // confirmation. The menu closes and nobody changes group.
  CharacterGroup& late = tw::Player(game, kBeside);
  game.ui.selectedGroup = late.Handle();
  OpenCampActionMenu(game, kCamp, true);
  game.ui.selectedGroup = home->Handle();  // X while the menu is open
  ConfirmAction_MoveJoin(game);
  EXPECT_FALSE(game.ui.panels.confirmDoubleAction);
  EXPECT_EQ(late.listOfCharacters.size(), 1u);
  EXPECT_EQ(home->listOfCharacters.size(), 2u);
}

// A member cheat needs both the open card and a valid index. With the card closed, index 0 is not
// enough; with the card open, index 3 in a group of one closes the card.
TEST(Cheats, AMemberCheatChangesNobodyWithTheCardClosedOrAStaleIndex) {
  GameManager game;
  small_world::Build(game, 5);
  CharacterGroup& group = tw::Player(game, {0, 0});
  game.ui.selectedGroup = group.Handle();
  game.ui.currentSelectedCharacterIndex = 0;
  LevelUp(game);
  EXPECT_EQ(group.listOfCharacters[0].unspentLevelPoint, 0);
  game.ui.panels.characterCard = true;
  game.ui.currentSelectedCharacterIndex = 3;
  RestoreHunger(game);
  EXPECT_FALSE(game.ui.panels.characterCard);
  // The stale index has closed the card, so it must be opened again before the cheat can work.
  game.ui.panels.characterCard = true;
  game.ui.currentSelectedCharacterIndex = 0;
  group.listOfCharacters[0].hungryLevel = 10;
  RestoreHunger(game);
  EXPECT_EQ(group.listOfCharacters[0].hungryLevel, 400);
}

TEST(Cheats, AGivenItemRedrawsTheGroupPanelSoAMolotovAloneIsChosen) {
  GameManager game;
  small_world::Build(game, 5);
  CharacterGroup& group = tw::Player(game, {0, 0});
  game.ui.selectedGroup = group.Handle();
  // The choice starts on a grenade and has to move to the molotov as soon as the item is given.
  game.ui.currentThrowableSelected = Throwable::Grenade;
  SetItem(game, ItemId::CocktailMolotov);
  EXPECT_EQ(game.ui.currentThrowableSelected, Throwable::Molotov);
}

TEST(Cheats, OnlyTheCodesAsTypedDoTheirWork) {
  GameManager game;
  small_world::Build(game, 5);
  game.ui.isCodeFieldShown = true;
  // The comparison is case-sensitive, and a wrong code still hides the field. The right code below
  // works with the field already hidden.
  InputText(game, "usetricksup");
  EXPECT_FALSE(game.ui.isCheatButtonShown);
  EXPECT_FALSE(game.ui.isCodeFieldShown);
  InputText(game, "UseTricksUp");
  EXPECT_TRUE(game.ui.isCheatButtonShown);
  game.settings.cheatCodeTricksOut = "";  // an emptied code matches nothing, not even an empty field
  InputText(game, "");
  EXPECT_TRUE(game.ui.isCheatButtonShown);
  InputText(game, "MapOut");
  for (const WalkableNodeCell& cell : game.world.cells) EXPECT_TRUE(cell.isUncovered);
}
