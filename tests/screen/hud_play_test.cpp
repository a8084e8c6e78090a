// The turn's corner, the night over the map and the F11 key, played through the running game.
#include <gtest/gtest.h>

#include "engine/graphics/image.h"
#include "model/game_manager.h"
#include "rules/turns/turn_counter.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

using driver::Driver;

namespace {

struct NewGame {
  NewGame() {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    game.RunUntil([this] { return !World().ui.isIntroCurtainShown; }, 20);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  Driver game;
};

struct Mean {
  float r = 0, g = 0, b = 0;
};

// The mean colour of a box of the frame.
Mean MeanOf(const engine::PixelImage& shot, engine::Rect box) {
  Mean m;
  int n = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); y += 3) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); x += 3) {
      const engine::Color c = shot.At(x, y);
      m.r += c.r;
      m.g += c.g;
      m.b += c.b;
      ++n;
    }
  }
  return {m.r / n, m.g / n, m.b / n};
}

}  // namespace

TEST(HudPlay, TheHourglassTurnsWhileTheTurnPlays) {
  NewGame at;
  EXPECT_FALSE(at.game.Get("hud/turn/hourglass").IsShown());
  at.game.Press("hud/turn/nextTurn");
  bool seen = false;
  for (int i = 0; i < 600 && !at.game.Get("hud/turn/nextTurn").IsShown(); ++i) {
    seen = seen || at.game.Get("hud/turn/hourglass").IsShown();
    at.game.Step();
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(at.game.Get("hud/turn/hourglass").IsShown());
}

TEST(HudPlay, TheNightDarkensTheMapAndLeavesTheInterfaceClear) {
  NewGame at;
  GameManager& game = at.World();
  game.settings.isNightOn = true;
  at.game.Seconds(3);  // the camera settles on the group, so that only the light changes below
  const engine::Rect map{700, 380, 500, 260};  // the lit ground around the group, clear of the fog's pulse
  const engine::Rect button = at.game.Get("hud/turn/nextTurn").Bounds();
  const auto day = at.game.Screenshot();
  ASSERT_TRUE(day);
  game.world.turnCounter = 48;  // the first turn of the second day, the darkest
  RefreshTurnCounter(game, 48);
  at.game.Frames(2);
  const auto night = at.game.Screenshot();
  ASSERT_TRUE(night);
  const Mean before = MeanOf(*day, map), after = MeanOf(*night, map);
  EXPECT_LT(after.r, before.r * 0.6f);
  EXPECT_LT(after.g, before.g * 0.6f);
  // Half of the shade is a deep blue.
  EXPECT_GT(after.b, before.b * 0.5f);
  const Mean buttonByDay = MeanOf(*day, button), buttonAtNight = MeanOf(*night, button);
  EXPECT_NEAR(buttonAtNight.r, buttonByDay.r, 0.02f);
  // By day the map is back in its colours.
  game.world.turnCounter = 70;
  RefreshTurnCounter(game, 70);
  at.game.Frames(2);
  const auto noon = at.game.Screenshot();
  ASSERT_TRUE(noon);
  // Within what the sway of the grass and the pulse of the ring change from frame to frame.
  EXPECT_NEAR(MeanOf(*noon, map).r, before.r, before.r * 0.15f);
}

TEST(HudPlay, F11SwitchesTheWholeInterfaceOffAndSpaceStillEndsTheTurn) {
  NewGame at;
  const engine::Rect button = at.game.Get("hud/turn/nextTurn").Bounds();
  const auto shown = at.game.Screenshot();
  at.game.PressKey("F11");
  EXPECT_FALSE(at.game.Get("hud/turn/nextTurn").IsShown());
  EXPECT_FALSE(at.game.Get("hud/hudButtons/corner/grid").IsShown());
  EXPECT_THROW(at.game.Press("hud/turn/nextTurn"), driver::DriverError);
  const auto hidden = at.game.Screenshot();
  ASSERT_TRUE(shown && hidden);
  const Mean withButton = MeanOf(*shown, button), withMap = MeanOf(*hidden, button);
  EXPECT_GT(std::abs(withButton.r - withMap.r) + std::abs(withButton.g - withMap.g), 0.1f);
  at.game.PressKey("Space");
  ASSERT_TRUE(at.game.RunUntil(
      [&] { return at.World().world.turnCounter == 2 && !at.World().ui.isTurnRunning; }, 10));
  at.game.PressKey("F11");
  EXPECT_TRUE(at.game.Get("hud/turn/nextTurn").IsShown());
  EXPECT_EQ(at.game.LabelText("hud/turn/nextTurn/detail"), "Turn: 2");
}
