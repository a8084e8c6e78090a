#include <gtest/gtest.h>

#include <string>

#include "engine/ui/root.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "screen/game_screen.h"
#include "support/driver.h"
#include "support/layout_check.h"
#include "support/new_game.h"

namespace {

// A long name in capitals, typed and pasted into the card's name field: the name is cut to what the
// card shows whole, and neither the card nor the group's panel cuts it off.
TEST(SurvivorName, ATypedOrPastedNameIsCutToWhatTheCardShowsWhole) {
  driver::Driver game;
  GameScreen& screen = test::PlayNewGame(game);
  game.PressKey("Space");  // the intro is skipped
  game.Frames(2);
  game.Press("tutorial/box1/buttons/skip");
  CharacterGroup& group = test::FirstPlayerGroup(screen.Game());
  game.PressCell(group.currentPositionCell);
  game.Press("hud/group/cards/card0");
  const std::string field = "side/card/info/name";
  const float cardWidth = game.Get("side/card").Bounds().w;
  game.Press(field);
  auto& name = game.GetAs<ui::TextField>(field);
  for (int i = 0; i < 8; ++i) game.PressKey("Backspace");
  name.Type("MAX;");
  name.Type("IMILIAN BARTHOLOMEW:S");  // a paste arrives as one piece of typing
  game.PressKey("Return");
  game.Frames(2);

  EXPECT_EQ(group.listOfCharacters.front().characterName, "MAXIMILIAN BARTH");
  EXPECT_EQ(game.LabelText("side/card/header/title"), group.listOfCharacters.front().characterName);
  // The card keeps its width (a longer name would widen its title bar) and nothing is cut off.
  EXPECT_EQ(game.Get("side/card").Bounds().w, cardWidth);
  for (const ui::LayoutFault& fault : ui::FindLayoutFaults(screen.Interface())) {
    const bool showsTheName = fault.path.starts_with("side/card") || fault.path.starts_with("hud/group");
    EXPECT_FALSE(showsTheName) << fault.path << ": " << fault.what;
  }
}

}  // namespace
