// The small effects of the game screen as the running game draws them: what lights under the
// pointer, the tooltip that rides along with it, and the marks that blink and fade by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/survivors/card_speech.h"
#include "screen/game_screen.h"
#include "screen/group/card_effects.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

struct NewGame {
  NewGame() {
    test::PlayNewGame(game);
    game.Press("tutorial/box1/buttons/skip");
    game.RunUntil([this] { return !World().ui.isIntroCurtainShown; }, 20);
    World().settings.hasShowTooltips = false;
    group = &test::FirstPlayerGroup(World());
    game.PressCell(group->currentPositionCell);
    game.Frames(2);
  }
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  ui::Root& Interface() { return game.Screen().Interface(); }
  // The box of the tooltip shown, or an empty one.
  ui::Rect TooltipBox() {
    const auto& shown = Interface().TooltipLayer().Children();
    return shown.empty() ? ui::Rect{} : shown.front()->Bounds();
  }
  driver::Driver game;
  CharacterGroup* group = nullptr;
};

}  // namespace

TEST(ViewEffectsPlay, AButtonLightsUnderThePointerAndItsTooltipRidesAlongWithIt) {
  NewGame at;
  const std::string button = "hud/hudButtons/corner/information";
  ui::Node& node = at.game.Get(button);
  EXPECT_EQ(node.CurrentLook(), ui::Look::Normal);
  const ui::Rect box = node.Bounds();
  const engine::Vec2 first{box.x + box.w * 0.3f, box.y + box.h * 0.3f};
  at.game.HoverAt(first);
  EXPECT_EQ(node.CurrentLook(), ui::Look::Hover);
  at.game.Seconds(0.5);
  const ui::Rect before = at.TooltipBox();
  ASSERT_GT(before.w, 0) << "no tooltip over the button";

  // The pointer moves within the button: the tooltip keeps its place beside the pointer.
  const engine::Vec2 moved{7, 5};
  at.game.HoverAt(first + moved);
  const ui::Rect after = at.TooltipBox();
  EXPECT_NEAR(after.x - before.x, moved.x, 0.01);
  EXPECT_NEAR(after.y - before.y, moved.y, 0.01);
  EXPECT_EQ(node.CurrentLook(), ui::Look::Hover);

  at.game.HoverAt({box.x - 200, box.y + box.h + 300});  // over the map
  EXPECT_EQ(node.CurrentLook(), ui::Look::Normal);
  EXPECT_EQ(at.TooltipBox().w, 0);
}

// A bitten member's warning fades to and fro and a starving member's mark flashes, each from the
// moment it shows, frame after frame while nothing else happens.
TEST(ViewEffectsPlay, TheCardsWarningAndHungerMarksPulseByThemselves) {
  NewGame at;
  at.group->listOfCharacters[0].infectedInTheLeftArm = true;
  at.group->listOfCharacters[0].turnsInfected = 1;
  at.group->listOfCharacters[1].hungryLevel = 10;
  struct Mark {
    std::string path;
    float low, high;  // the alpha it must come down to and go up to
  };
  for (const Mark& mark : {Mark{"hud/group/cards/card0/face/warning", 0.15f, 0.95f},
                           Mark{"hud/group/cards/card1/face/hungerMark", 0.05f, 0.95f}}) {
    at.game.Frames(1);
    auto& image = at.game.GetAs<ui::Image>(mark.path);
    ASSERT_TRUE(image.IsShown()) << mark.path;
    float low = 1, high = 0;
    for (int i = 0; i < 90; ++i) {
      at.game.Step();
      low = std::min(low, image.Style().tint.a);
      high = std::max(high, image.Style().tint.a);
    }
    EXPECT_LT(low, mark.low) << mark.path;
    EXPECT_GT(high, mark.high) << mark.path;
  }
}

// The green arrow over what the tutorial points at bobs down and back up by itself.
TEST(ViewEffectsPlay, TheTutorialsArrowBobsOverWhatItPointsAt) {
  NewGame at;
  at.World().ui.tutorial.isNextTurnSelectPointerShown = true;
  at.game.Frames(1);
  const ui::Rect button = at.game.Get("hud/turn/nextTurn").Bounds();
  // The topmost row of the arrow's green in the column above the button.
  const auto arrowTop = [&]() -> int {
    const auto shot = at.game.Screenshot();
    if (!shot) return -1;
    const int x0 = static_cast<int>(button.x + button.w / 2 - 24), x1 = x0 + 48;
    for (int y = std::max(0, static_cast<int>(button.y) - 140); y < static_cast<int>(button.y); ++y) {
      for (int x = x0; x < x1; ++x) {
        const engine::Color c = shot->At(x, y);
        if (c.g > 0.5f && c.g > c.r + 0.2f && c.g > c.b + 0.3f) return y;  // the arrow's green
      }
    }
    return -1;
  };
  std::vector<int> tops;
  for (int i = 0; i < 3; ++i) {
    tops.push_back(arrowTop());
    at.game.Seconds(1.0);
  }
  ASSERT_GE(tops[0], 0) << "no arrow over the next-turn button";
  EXPECT_NEAR(tops[1] - tops[0], 8, 1.5) << "a second later it stands lower";
  EXPECT_NEAR(tops[2], tops[0], 1.5) << "and another second later back where it was";
}

// A line said over a card shows in its bubble a moment later, holds eight seconds and fades; while
// it runs, another card says nothing.
TEST(ViewEffectsPlay, ASpokenLineHoldsItsBubbleForEightSecondsAndKeepsTheOthersQuiet) {
  NewGame at;
  const auto speaking = [&](int card) {
    return at.game.GetAs<CardEffects>("hud/group/cards/card" + std::to_string(card) + "/face/effects")
        .IsSpeechShown();
  };
  SetCharacterCardSpeech(at.World(), 1, "Let them come.");
  SetCharacterCardSpeech(at.World(), 2, "Quiet.");
  at.game.Seconds(1.5);
  EXPECT_TRUE(speaking(1));
  EXPECT_FALSE(speaking(2));
  at.game.Seconds(7.5);
  EXPECT_TRUE(speaking(1));
  at.game.Seconds(1.5);
  EXPECT_FALSE(speaking(1));
  EXPECT_FALSE(speaking(2));
  SetCharacterCardSpeech(at.World(), -1, "Nobody.");
  SetCharacterCardSpeech(at.World(), 2, "Now me.");
  at.game.Seconds(1.5);
  EXPECT_TRUE(speaking(2));
}

// C and V change the front member under the pointer's tooltip, which goes with the old one.
TEST(ViewEffectsPlay, CAndVTakeAwayTheTooltipShown) {
  NewGame at;
  for (const char* key : {"C", "V"}) {
    SCOPED_TRACE(key);
    at.game.Hover("hud/hudButtons/groupButtons/members/next");
    at.game.Seconds(0.5);
    ASSERT_GT(at.TooltipBox().w, 0);
    at.game.PressKey(key);
    EXPECT_EQ(at.TooltipBox().w, 0);
    at.game.HoverAt({900, 300});
  }
}
