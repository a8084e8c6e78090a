// A closed panel is prepared on the frames before it opens: the frame that opens it reads and
// rasterises none of the pictures it shows, and lays out few of its texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/app/app.h"
#include "engine/graphics/detail/renderer_state.h"
#include "engine/graphics/detail/svg_cache.h"
#include "engine/graphics/detail/text_cache.h"
#include "engine/graphics/renderer.h"
#include "model/game_manager.h"
#include "rules/locations/jobs.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

struct Opening {
  std::string_view press;
  std::string_view shown;
};

// What a panel shows of the game (the settings' values, the turn's figures, the camp's stores) is
// laid out as it opens; its fixed texts, far more of them, are ready before.
constexpr std::uint64_t kContentTexts = 8;

TEST(PanelsReady, TheFrameThatOpensAPanelMakesNoneOfItsPicturesAndFewOfItsTexts) {
  const Opening openings[] = {
      {"hud/hudButtons/corner/options", "options"},
      {"hud/hudButtons/corner/information", "information"},
      {"hud/group/actions/manageCamp", "camp"},
  };
  for (const Opening& opening : openings) {
    driver::Driver game;
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    GameManager& world = dynamic_cast<GameScreen&>(game.Screen()).Game();
    world.settings.hasShowTooltips = false;  // the first visit to the camp opens a hint
    CharacterGroup& group = test::FirstPlayerGroup(world);
    world.ui.selectedGroup = group.Handle();
    SetEncampment(world, group.currentPositionCell);
    // Two seconds on the screen before the press, every frame drawn, as the driver does not.
    constexpr double kFrame = 1.0 / 60;
    for (int i = 0; i < 120; ++i) game.App().Step(kFrame, true);
    engine::detail::RendererState& drawn = game.App().Graphics().State();
    const std::uint64_t pictures = drawn.pictures->Made(), texts = drawn.texts->Made();
    game.Press(opening.press);
    ASSERT_TRUE(game.Get(opening.shown).IsShown()) << opening.shown;
    game.App().Step(kFrame, true);  // the first frame that draws it
    EXPECT_EQ(drawn.pictures->Made(), pictures) << opening.shown;
    EXPECT_LE(drawn.texts->Made() - texts, kContentTexts) << opening.shown;
  }
}

}  // namespace
