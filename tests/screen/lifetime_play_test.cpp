// The lifetime tallies as a player raises them: a meal clicked in the inventory is on disk at
// once, outlives a kill of the program, and the next game counts on from it.
#include <gtest/gtest.h>

#include "model/game_manager.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace tag = settings_tag;

namespace {

GameManager& World(driver::Driver& game) { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }

// Eats the given items one click at a time from the first member's inventory.
void Eat(driver::Driver& game, std::vector<Item> items) {
  CharacterGroup& group = test::FirstPlayerGroup(World(game));
  group.listOfCharacters.resize(1);
  group.itemsInInventory = std::move(items);
  World(game).ui.selectedGroup = group.Handle();
  game.Frames(2);
  game.Press("hud/group/cards/card0");
  game.PressKey("E");
  game.Frames(1);
  while (!group.itemsInInventory.empty()) {
    group.listOfCharacters[0].hungryLevel = 50;
    game.Press("side/inventory/slots/slot0");
    game.Frames(1);
  }
}

}  // namespace

TEST(LifetimePlay, AMealEatenIsCountedOnDiskAtOnceAndTheNextGameCountsOn) {
  driver::Driver game;
  test::PlayNewGame(game);
  game.Press("tutorial/box1/buttons/skip");
  Eat(game, {Item(ItemId::CannedFood), Item(ItemId::CannedFood3), Item(ItemId::Tomato)});
  EXPECT_EQ(World(game).totals.totalCannedFoodConsumed, 2);

  game.RestartAfterAKill();
  EXPECT_EQ(game.Settings().LoadInt(tag::totalCannedFoodConsumed), 2);
  EXPECT_EQ(game.Settings().LoadInt(tag::totalFarmedFoodConsumed), 1);
  test::PlayNewGame(game);
  game.Press("tutorial/box1/buttons/skip");
  Eat(game, {Item(ItemId::CannedFood2)});
  EXPECT_EQ(World(game).totals.totalCannedFoodConsumed, 3);
  EXPECT_EQ(game.Settings().LoadInt(tag::totalCannedFoodConsumed), 3);
}
