#include "screen/map/token_motion.h"

#include <gtest/gtest.h>

#include "engine/hex/hex_layout.h"
#include "rules/turns/animation_timing.h"

namespace mapview {
namespace {

constexpr GroupHandle kGroup{3, 1};
constexpr GroupHandle kOther{4, 1};

TEST(TokenMotion, HopStartsOnTheOldCellArcsUpAndLandsOnTheNew) {
  TokenMotion motion;
  const engine::HexPoint from{0, 0}, to{1, 0};
  motion.Hop(kGroup, from, to, 10);
  const auto a = engine::HexToWorld(from), b = engine::HexToWorld(to);
  // The token stands on its new cell; the offset carries it back along the curve.
  const TokenPose start = motion.PoseOf(kGroup, 10);
  EXPECT_NEAR(start.offset.x, a.x - b.x, 1e-3);
  EXPECT_NEAR(start.offset.y, a.y - b.y, 1e-3);
  const TokenPose middle = motion.PoseOf(kGroup, 10 + animation_timing::kHop.count() / 2);
  EXPECT_GT(middle.offset.y, 5);  // raised above the straight line between two cells of one row
  const TokenPose landed = motion.PoseOf(kGroup, 10 + animation_timing::kHop.count());
  EXPECT_EQ(landed.offset.x, 0);
  EXPECT_EQ(landed.offset.y, 0);
  EXPECT_EQ(motion.PoseOf(kOther, 10 + animation_timing::kHop.count() / 2).offset.x, 0);
}

TEST(TokenMotion, BlowShowsItsWeaponUntilTheGroupMayActAgain) {
  struct Case {
    HeldLook look;
    int item;
    double shownFor;  // the rule's wait: the tween, then the linger
  };
  const Case cases[] = {
      {HeldLook::Swing, 2003, 0.25 + 0.1},
      {HeldLook::Fist, 0, 0.4 + 0.1},
      {HeldLook::Shot, 3001, 0.1 * 4 * 2 + 0.8},
      {HeldLook::Shot, 3101, 0.2 + 0.8},  // an improved firearm has no recoil: the rock's time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TokenMotion motion;
    motion.Blow(kGroup, c.look, c.item, 1, false, false, 0);
    EXPECT_NEAR(BlowSeconds(c.look, c.item), c.shownFor, 1e-9);
    EXPECT_TRUE(motion.PoseOf(kGroup, 0.01).weapon.has_value());
    EXPECT_TRUE(motion.PoseOf(kGroup, c.shownFor - 0.01).weapon.has_value());
    EXPECT_FALSE(motion.PoseOf(kGroup, c.shownFor + 0.01).weapon.has_value());
  }
}

TEST(TokenMotion, ShotRecoilsAndFlashesByFirearm) {
  const auto flashAt = [](int item, bool silenced) {
    TokenMotion motion;
    motion.Blow(kGroup, HeldLook::Shot, item, 4, true, silenced, 0);
    return motion.PoseOf(kGroup, 0.05).weapon->muzzle;
  };
  EXPECT_EQ(flashAt(3002, false), 2);   // shotgun
  EXPECT_EQ(flashAt(3000, true), -1);   // a silenced handgun shows no flash
  EXPECT_EQ(flashAt(3001, true), 1);    // the submachine gun flashes all the same
  EXPECT_EQ(flashAt(3006, false), 6);   // minigun
  EXPECT_EQ(flashAt(3203, false), -1);  // advanced firearms: no recoil, no flash
  TokenMotion motion;
  motion.Blow(kGroup, HeldLook::Shot, 3005, 4, true, false, 0);
  const HeldWeapon aimed = *motion.PoseOf(kGroup, 0.2).weapon;
  // Aimed to the left of the token, mirrored, at the top of its recoil.
  EXPECT_NEAR(aimed.at.x, -20, 1e-3);
  EXPECT_NEAR(aimed.at.y, 18.3, 1e-3);
  EXPECT_TRUE(aimed.mirror);
  EXPECT_NEAR(aimed.degrees, 5, 1e-3);
}

TEST(TokenMotion, SwingAndRockTurnTowardTheTarget) {
  TokenMotion motion;
  motion.Blow(kGroup, HeldLook::Swing, 2001, 1, false, false, 0);
  motion.Blow(kOther, HeldLook::Swing, 2001, 4, true, false, 0);
  const TokenPose right = motion.PoseOf(kGroup, 0.1), left = motion.PoseOf(kOther, 0.1);
  EXPECT_GT(right.weapon->degrees, 0);  // clockwise: down onto a target on the right
  EXPECT_LT(left.weapon->degrees, 0);
  EXPECT_GT(right.degrees, 0);
  EXPECT_LT(left.degrees, 0);
  EXPECT_NEAR(right.weapon->at.x, 25.7, 1e-3);  // held east of the token
  EXPECT_NEAR(left.weapon->at.x, -25.7, 1e-3);
}

TEST(TokenMotion, HarvestPopsUntilEveryPictureIsBusy) {
  TokenMotion motion;
  for (int i = 0; i < TokenMotion::kHarvestPops; ++i) EXPECT_TRUE(motion.Harvest(kGroup, {0, 0}, 6007, 0));
  EXPECT_FALSE(motion.Harvest(kGroup, {0, 0}, 6008, 0.5));
  EXPECT_TRUE(motion.Harvest(kOther, {1, 0}, 6008, 0.5));
  // Once the first pops have risen and faded, their pictures are free again.
  EXPECT_TRUE(motion.Harvest(kGroup, {0, 0}, 6009, 1.3));
  const auto flying = motion.Flying(1.3);
  ASSERT_EQ(flying.size(), 2u);
  EXPECT_EQ(flying[0].item, 6008);
  EXPECT_EQ(flying[1].item, 6009);
  EXPECT_NEAR(flying[1].at.y, engine::HexToWorld({0, 0}).y + 20, 1e-3);
}

TEST(TokenMotion, HarvestOfAnotherFoodKeepsTheSlotsPicture) {
  TokenMotion motion;
  motion.Harvest(kGroup, {0, 0}, 6009, 0);
  motion.Harvest(kGroup, {0, 0}, 6013, 2);  // an apple: the slot shows the tomato again
  EXPECT_EQ(motion.Flying(2.1).at(0).item, 6009);
}

TEST(TokenMotion, FadeHidesLabelsThenDarkensAndVanishes) {
  TokenMotion motion;
  motion.FadeOut(kGroup, 0);
  motion.FadeOut(kGroup, 0.5);  // again while fading: the first fade goes on
  const TokenPose waiting = motion.PoseOf(kGroup, 0.1);
  EXPECT_FALSE(waiting.labels);
  EXPECT_EQ(waiting.tint.a, 1);
  const TokenPose dark = motion.PoseOf(kGroup, 0.25 + 0.1);
  EXPECT_NEAR(dark.tint.r, 0, 1e-6);
  EXPECT_LT(dark.tint.a, 1);
  EXPECT_FALSE(motion.IsGone(kGroup, 0.9));
  EXPECT_TRUE(motion.IsGone(kGroup, 1.0));
  EXPECT_FALSE(motion.IsGone(kOther, 1.0));
}

// A vomit gushes out at once and holds before it fades; a call spreads wider the whole time. Each
// ends with its time, and a token that leaves the map takes its effect with it.
TEST(TokenMotion, TokenEffectSwellsFadesAndEnds) {
  for (const auto kind : {cue::TokenEffectKind::VomitLeft, cue::TokenEffectKind::ZombieCall}) {
    TokenMotion motion;
    motion.ShowEffect(kGroup, kind, 10);
    const double length = TokenEffectSeconds(kind);
    const auto start = motion.PoseOf(kGroup, 10).effect;
    const auto middle = motion.PoseOf(kGroup, 10 + length / 2).effect;
    const auto late = motion.PoseOf(kGroup, 10 + length * 0.95).effect;
    ASSERT_TRUE(start && middle && late);
    EXPECT_EQ(start->kind, kind);
    EXPECT_LT(start->scale, middle->scale);
    EXPECT_FLOAT_EQ(middle->alpha, 1);
    EXPECT_LT(late->alpha, 0.5f);
    EXPECT_FALSE(motion.PoseOf(kGroup, 10 + length + 1e-6).effect);
    EXPECT_FALSE(motion.PoseOf(kOther, 10 + length / 2).effect);
    motion.FadeOut(kGroup, 10.1);
    EXPECT_FALSE(motion.PoseOf(kGroup, 10.2).effect);
  }
}

TEST(TokenMotion, FloatingNumberRisesAndFades) {
  TokenMotion motion;
  motion.Float(kGroup, {0, 0}, "-12", 0);
  const auto start = motion.Labels(0), late = motion.Labels(0.7);
  ASSERT_EQ(start.size(), 1u);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_NEAR(start[0].at.y, animation_timing::kFloatingTextStartY, 1e-3);
  EXPECT_GT(late[0].at.y, start[0].at.y);
  EXPECT_LT(late[0].alpha, 0.5);
  EXPECT_TRUE(motion.Labels(0.8).empty());
}

TEST(TokenMotion, CameraPunchGoesOutAndBack) {
  TokenMotion motion;
  EXPECT_EQ(motion.CameraOffset(0).x, 0);
  motion.Punch(1);
  EXPECT_GT(motion.CameraOffset(1.06).x, 0);
  EXPECT_LT(motion.CameraOffset(1.12).x, 0);
  EXPECT_EQ(motion.CameraOffset(1.2).x, 0);
}

}  // namespace
}  // namespace mapview
