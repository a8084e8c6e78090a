/*
 * Plays effects on a small board, runs game time past their length, and then checks which
 * instances in world.mapEffects were reused, moved or added. The fixture builds a new board for
 * each test, so list sizes and indices count just what that test played. The last two tests reach
 * the pool through an explosion on a group instead of a direct PlayEffect.
 */
#include <gtest/gtest.h>

#include "rules/turns/after_attack.h"
#include "rules/turns/turns_world.h"
#include "rules/world/effects_pool.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

class EffectsPool : public ::testing::Test {
 protected:
  void SetUp() override { small_world::Build(game, 4); }
  // Counts finished instances as well as playing ones, because it does not look at active: the
  // result is what the pool holds of that kind.
  int Count(MapEffect kind) const {
    int n = 0;
    for (const MapEffectInstance& e : game.world.mapEffects) n += e.kind == kind ? 1 : 0;
    return n;
  }
  GameManager game;
};

TEST_F(EffectsPool, AFinishedEffectIsReusedAndAPlayingOneIsNot) {
  PlayEffect(game, {0, 0}, MapEffect::GrenadeExplosion);
  PlayEffect(game, {1, 0}, MapEffect::GrenadeExplosion);
  EXPECT_EQ(Count(MapEffect::GrenadeExplosion), 2) << "both play at once";
  // The added 0.1 s carries the clock past the play length. Had the two explosions not ended, the
  // next play would make a third instance and the size check would fail.
  small_world::Run(game, engine::Seconds{EffectPlayLength(MapEffect::GrenadeExplosion) + 0.1});
  EXPECT_TRUE(HasAnEffectInactive(game, static_cast<int>(MapEffect::GrenadeExplosion)));
  PlayEffect(game, {2, 0}, MapEffect::GrenadeExplosion);
  ASSERT_EQ(game.world.mapEffects.size(), 2u);
  EXPECT_EQ(game.world.mapEffects[0].cell, (HexPoint{2, 0})) << "the first of the pool moved there";
  EXPECT_TRUE(game.world.mapEffects[0].active);
  EXPECT_FALSE(HasAnEffectInactive(game, static_cast<int>(MapEffect::Flame)))
      << "another kind's pool is empty";
}

TEST_F(EffectsPool, ABloodPuddleSitsHigherWhenNewThanWhenReused) {
  PlayEffect(game, {0, 0}, MapEffect::BloodPuddle);
  EXPECT_FLOAT_EQ(game.world.mapEffects[0].height, 14);
  small_world::Run(game, engine::Seconds{EffectPlayLength(MapEffect::BloodPuddle) + 0.1});
  PlayEffect(game, {1, 0}, MapEffect::BloodPuddle);
  ASSERT_EQ(game.world.mapEffects.size(), 1u);
  EXPECT_FLOAT_EQ(game.world.mapEffects[0].height, 10);
  EXPECT_FLOAT_EQ(game.world.mapEffects[0].tilt, -35) << "the tilt stays as created";
}

TEST_F(EffectsPool, AKindOutsideTheTablePlaysNothing) {
  // -1 and kMapEffectCount are the first values past either end of the table.
  for (const int kind : {-1, kMapEffectCount, 99}) {
    PlayEffect(game, {0, 0}, kind);
    EXPECT_FALSE(HasAnEffectInactive(game, kind));
    EXPECT_EQ(ReturnEffectInactive(game, {0, 0}, kind), nullptr);
    EXPECT_EQ(InstantiateNewEffect(game, {0, 0}, kind), nullptr);
  }
  EXPECT_TRUE(game.world.mapEffects.empty());
  EXPECT_TRUE(game.cues.Empty());
}

TEST_F(EffectsPool, AGangBlownUpBurstsAMomentLater) {
  CharacterGroup& gang = small_world::Gang(game, {1, 0});
  gang.listOfCharacters.push_back(tw::Fighter(3));
  gang.listOfCharacters.front().currentHealth = 0;
  UpdateCharacterGroup(game, gang, AttackKind::Explosion);
  // The burst is delayed: none right after the update, one once 0.12 s have run.
  EXPECT_EQ(Count(MapEffect::HumanBloodBurst), 0);
  small_world::Run(game, engine::Seconds{0.12});
  EXPECT_EQ(Count(MapEffect::HumanBloodBurst), 1);
}

TEST_F(EffectsPool, ABruteBlownUpBurstsItsOwnBlood) {
  CharacterGroup& brute = tw::Horde(game, {1, 0}, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  UpdateCharacterGroup(game, brute, AttackKind::Explosion);
  small_world::Run(game, engine::Seconds{0.12});
  EXPECT_EQ(Count(MapEffect::BruteBloodBurst), 1);
  EXPECT_EQ(Count(MapEffect::ZombieBloodBurst), 0);
}

}  // namespace
