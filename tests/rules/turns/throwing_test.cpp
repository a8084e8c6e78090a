/*
 * Follows a throw from the order to the landing. Damage, kills, the spent item and the action
 * point are settled at once, while the shake and the burning of the forest wait for the flight,
 * which Flight plays out on the hand-driven clock. The fixture gives the selected group one
 * grenade and one molotov, so the item left over tells which was thrown. Effects are read from the
 * cue queue, the console and the map.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/turns/attack_orders.h"
#include "rules/turns/throwing.h"
#include "rules/turns/turns_world.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

class Throwing : public ::testing::Test {
 protected:
  void SetUp() override {
    small_world::Build(game, 5);
    group = &tw::Player(game, {0, 0});
    group->itemsInInventory.emplace_back(ItemId::Grenade);
    group->itemsInInventory.emplace_back(ItemId::CocktailMolotov);
    game.ui.selectedGroup = group->Handle();
  }
  // Cues are variants, so they are counted by the type they hold. Shakes, for instance, are
  // expected at 0 before the landing and at 1 after it.
  template <class T>
  int CountCues() const {
    return static_cast<int>(std::count_if(game.cues.queue.begin(), game.cues.queue.end(),
                                          [](const Cue& c) { return std::holds_alternative<T>(c); }));
  }
  // The console keeps its text in parts, so they are joined before a search for a phrase.
  std::string ConsoleText() const {
    std::string all;
    for (const std::string& part : game.console.parts) all += part;
    return all;
  }
  void Flight() { small_world::Run(game, engine::Seconds{1.5}); }
  GameManager game;
  CharacterGroup* group = nullptr;
};

TEST_F(Throwing, AGrenadeRunsOverTheHordeAndCountsItsKills) {
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 40);
  AttackEnemyCharacterWithThrowable(game, *group, {2, 0}, true);
  const int killed = 40 - static_cast<int>(horde.listOfCharacters.size());
  // Damage runs on from one zombie to the next at 6 health each, and whole kills are counted: 190
  // / 6 gives 31.
  EXPECT_GE(killed, 190 / 6);
  EXPECT_LE(killed, 249 / 6);
  EXPECT_EQ(game.totals.totalZombiesKilledWithGrenades, killed);
  EXPECT_EQ(game.totals.totalZombiesKilled, killed);
  EXPECT_EQ(horde.numberOfZombies, 40 - killed);
  EXPECT_EQ(group->actionPoints, 1);
  EXPECT_EQ(group->itemsInInventory.size(), 1u);
  // No throwable has been chosen here, and the grenade is the one spent.
  EXPECT_EQ(group->itemsInInventory.front().itemID, ItemId::CocktailMolotov) << "only the grenade left";
  EXPECT_GE(CountCues<cue::NoiseFlash>(), 1);
  EXPECT_NE(ConsoleText().find("Zombies killed while attacking"), std::string::npos);
  EXPECT_EQ(CountCues<cue::Shake>(), 0) << "not before the grenade lands";
  Flight();
  EXPECT_EQ(CountCues<cue::Shake>(), 1);
}

TEST_F(Throwing, AGrenadeWipesOutASmallHordeWhileStillInTheAir) {
  // 31 zombies have 186 health together, within the lowest damage of 190, so the horde dies on any
  // roll. Its cell is free again with no time having passed.
  CharacterGroup& horde = tw::Horde(game, {2, 0}, 31);
  AttackWithThrowableItemCharacterGroupZombie(game, *group, {2, 0}, true);
  EXPECT_FALSE(horde.isCharacterGroupActive);
  EXPECT_FALSE(game.world.Cell({2, 0})->isOccupied);
  EXPECT_EQ(game.totals.totalZombiesKilledWithGrenades, 31);
}

TEST_F(Throwing, AThrowAtAnEmptyCellOnlyMakesNoiseThere) {
  // The last argument is false where no horde stands on the target. The throw still costs the item
  // and a point, and its noise is placed on the target cell, not on the thrower's.
  AttackWithThrowableItemCharacterGroupZombie(game, *group, {3, 0}, false);
  EXPECT_EQ(group->actionPoints, 1);
  EXPECT_EQ(group->itemsInInventory.size(), 1u);
  EXPECT_TRUE(ConsoleText().empty());
  EXPECT_TRUE(std::any_of(game.cues.queue.begin(), game.cues.queue.end(), [](const Cue& c) {
    const auto* f = std::get_if<cue::NoiseFlash>(&c);
    return f && f->cell == HexPoint{3, 0};
  }));
  EXPECT_EQ(game.totals.totalZombiesKilledWithGrenades, 0);
}

TEST_F(Throwing, AMolotovBurnsTheForestAndShakesNothing) {
  game.ui.currentThrowableSelected = Throwable::Molotov;
  game.world.Cell({3, 0})->isForest = true;
  AttackWithThrowableItemCharacterGroupZombie(game, *group, {3, 0}, false);
  EXPECT_TRUE(game.world.Cell({3, 0})->isForest) << "only once it lands";
  // The forest burns only on landing, so the same cell is checked before and after this. The
  // explosion and the flame are looked for afterwards as two separate map effects.
  Flight();
  EXPECT_FALSE(game.world.Cell({3, 0})->isForest);
  EXPECT_EQ(CountCues<cue::Shake>(), 0);
  EXPECT_EQ(group->itemsInInventory.front().itemID, ItemId::Grenade);
  const auto& effects = game.world.mapEffects;
  EXPECT_TRUE(std::any_of(effects.begin(), effects.end(),
                          [](const MapEffectInstance& e) { return e.kind == MapEffect::MolotovExplosion; }));
  EXPECT_TRUE(std::any_of(effects.begin(), effects.end(),
                          [](const MapEffectInstance& e) { return e.kind == MapEffect::Flame; }));
}

TEST_F(Throwing, AMolotovAtAPukerReportsDamageAndCountsNoKills) {
  game.ui.currentThrowableSelected = Throwable::Molotov;
  // An empty horde is given one zombie of 500 health, far above the highest expected damage of
  // 159, so it survives and no kill is counted.
  CharacterGroup& puker = tw::Horde(game, {2, 0}, 0);
  puker.typeOfZombieGroupValue = static_cast<int>(GroupType::Puker);
  puker.listOfCharacters.push_back(CharacterStats::Zombie(2));
  puker.listOfCharacters.front().currentHealth = 500;
  AttackWithThrowableItemCharacterGroupZombie(game, *group, {2, 0}, true);
  const int dealt = 500 - puker.listOfCharacters.front().currentHealth;
  EXPECT_GE(dealt, 100);
  EXPECT_LE(dealt, 159);
  EXPECT_EQ(game.totals.totalZombiesKilledWithMolotov, 0);
  // The floating text must carry the same figure as the health lost, for example "DMG 120" for a
  // fall from 500 to 380.
  EXPECT_TRUE(std::any_of(game.cues.queue.begin(), game.cues.queue.end(), [&](const Cue& c) {
    const auto* t = std::get_if<cue::FloatingText>(&c);
    return t && t->text == "DMG " + std::to_string(dealt);
  }));
}

}  // namespace
