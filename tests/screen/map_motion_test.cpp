// The token animations as the game screen plays them from the rules' cues: a walk's hop and a
// blow on a horde with the weapon held, the number that floats up and the horde's fade.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "model/game_manager.h"
#include "rules/turns/melee.h"
#include "rules/turns/walk.h"
#include "screen/game_screen.h"
#include "screen/map/map_view.h"
#include "screen/map/token_motion.h"
#include "support/map_world.h"

namespace {

// Runs the real game screen on a small hand-built world, calls the rules for a walk or an attack,
// then steps frames and asks the screen's motion what pose the token has. The tests read the
// motion rather than pixels; pictures are only written on request. Each wait starts from the
// moment the one before it reached, so their order matters.
class MapMotionTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::AppOptions options;
    // Only a null result counts as unset: the variable opens a window whatever its value.
    options.headless = std::getenv("STRAGGLERS_MAP_WINDOW") == nullptr;
    options.window = {1920, 1080};
    const char* assets = std::getenv("STRAGGLERS_ASSETS");
    options.assets = assets;
    app = std::make_unique<engine::App>(options);
    app->RegisterScreen("gameplay", [](engine::App& a) {
      return std::make_unique<GameScreen>(a, [](GameManager& game) {
        test::LayHandBuiltWorld(game);
        CharacterGroup& horde = test::AddGroup(game, Faction::Zombie, {-1, 2});
        for (int i = 0; i < 3; ++i) horde.listOfCharacters.push_back(test::Member(0));
        // The count is set beside the list, so the two must be kept equal by hand.
        horde.numberOfZombies = 3;
        horde.isSeen = true;
      });
    });
    app->LoadScreen("gameplay");
    app->Step(1.0 / 60);
    screen = dynamic_cast<GameScreen*>(app->CurrentScreen());
    ASSERT_NE(screen, nullptr);
    // These pointers lead into the world's own list, so they hold only while the groups keep their
    // places in it. Free slots are skipped.
    for (CharacterGroup& group : Game().world.listOfCharacterGroups) {
      if (group.IsFree()) continue;
      if (group.IsPlayerGroup()) player = &group;
      if (group.IsZombieGroup() && group.currentPositionCell == engine::HexPoint{-1, 2}) horde = &group;
    }
    ASSERT_TRUE(player && horde);
  }
  GameManager& Game() { return screen->Game(); }
  double Now() { return Game().clock.RealNow().count(); }
  const mapview::TokenMotion& Motion() { return screen->View().Motion(); }
  // Frames until the condition holds, at most `seconds` of them.
  bool StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame; 0.5
    // seconds allows about 60 frames. The test after the loop covers the last step.
    for (double t = 0; t < seconds; t += 1.0 / 120) {
      if (condition()) return true;
      app->Step(1.0 / 120, false);
    }
    return condition();
  }
  void Keep(const char* name) {
    if (const char* folder = std::getenv("STRAGGLERS_MAP_SHOTS")) {
      auto shot = app->Screenshot();
      // A failure here leaves only this helper: the test is marked failed but its body goes on.
      ASSERT_TRUE(shot);
      shot->WritePng(std::filesystem::path(folder) / name);
    }
  }

  std::unique_ptr<engine::App> app;
  GameScreen* screen = nullptr;
  CharacterGroup* player = nullptr;
  CharacterGroup* horde = nullptr;
};

TEST_F(MapMotionTest, AWalkHopsTheTokenAlongARaisedCurve) {
  const engine::HexPoint start = player->currentPositionCell;
  player->actionPoints = 4;
  MoveCharacterGroup(Game(), *player, {start, {-3, 2}});
  // Mid-hop, the token is drawn between its cells, above the straight line between them.
  ASSERT_TRUE(StepUntil(
      [&] {
        // The offset is measured from the new cell and shrinks to 0. Being above 0 rules out a
        // token at rest; being below 50 waits until it is well on its way, so 80 is refused and 49
        // taken.
        const float x = Motion().PoseOf(player->handle, Now()).offset.x;
        return x > 0 && x < 50;
      },
      0.5));
  const mapview::TokenPose pose = Motion().PoseOf(player->handle, Now());
  EXPECT_GT(pose.offset.x, 0);  // the new cell lies west: the token comes from the east
  EXPECT_GT(pose.offset.y, 4);
  Keep("motion_hop.png");
  // An offset of 0 also fits a hop not yet begun, so this wait means "landed" only after the
  // mid-hop one.
  ASSERT_TRUE(StepUntil([&] { return Motion().PoseOf(player->handle, Now()).offset.x == 0; }, 0.5));
  EXPECT_EQ(player->currentPositionCell, (engine::HexPoint{-3, 2}));
}

TEST_F(MapMotionTest, ABlowSwingsTheHeldWeaponAndTheDamageFloatsUp) {
  auto& front = player->listOfCharacters[static_cast<std::size_t>(player->currentIndexOfFrontCharacter)];
  front.equipmentWeaponItem = Item(ItemId::Axe);
  player->actionPoints = 4;
  AttackCharacterGroupZombie(Game(), *player, *horde);
  ASSERT_TRUE(StepUntil([&] { return Motion().PoseOf(player->handle, Now()).weapon.has_value(); }, 0.2));
  // Moves a little into the swing, so the pose must be read afresh.
  app->Step(0.06, false);
  const auto weapon = Motion().PoseOf(player->handle, Now()).weapon;
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->look, mapview::HeldLook::Swing);
  EXPECT_EQ(weapon->item, static_cast<int>(ItemId::Axe));
  EXPECT_GT(weapon->at.x, 0);  // the horde stands east
  EXPECT_FALSE(player->canAction);
  Keep("motion_blow.png");
  // Any label ends this wait, whichever group it belongs to.
  ASSERT_TRUE(StepUntil([&] { return !Motion().Labels(Now()).empty(); }, 2));
  app->Step(0.2, false);
  Keep("motion_blow_number.png");
}

}  // namespace
