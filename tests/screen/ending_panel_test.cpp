/*
 * Drives the ending panel without a real display by stepping the game clock by hand. An ending is
 * set on the game, simulated time runs its routines, and the panel is then refreshed and its nodes
 * looked up by path under one shared root. Button presses go through the same root, so the tests
 * see the panel's state as of its last refresh.
 */
#include "screen/events/ending_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fake_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/events/endings.h"
#include "support/layout_check.h"
#include "support/press_node.h"

namespace {

class EndingPanelTest : public testing::Test {
 protected:
  void Run(double seconds) {
    // The clock moves before the routines update, so each step sees the new time; Run(0.1) makes
    // two steps of 0.05.
    for (double t = 0; t < seconds; t += 0.05) {
      game.clock.Advance(engine::Seconds(0.05));
      game.routines.Update();
    }
    panel.Refresh();
  }
  void Press(const std::string& path) {
    root.Layout();
    test::PressNode(root, path);
  }
  bool Shown(const std::string& path) {
    const ui::Node* node = root.Find(path);
    // A path that finds no node counts as not shown, just like a hidden one.
    return node && node->IsShown();
  }
  std::vector<std::string> Faults() {
    root.SetCanvasSize({1740, 980});
    root.Layout();
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }

  GameManager game;
  test::FakePainter painter;
  // Members initialize in declaration order, so the painter must precede the root, and both game
  // and root must precede the panel.
  ui::Root root{painter};
  int backToMenu = 0;
  EndingPanel panel{game, root.Top(), {.backToMenu = [this] { ++backToMenu; }, .tryAgain = [] {}}};
};

TEST_F(EndingPanelTest, TheEndingsButtonsComeUpAndPlayingOnClosesTheCover) {
  panel.Refresh();
  EXPECT_FALSE(Shown("ending"));
  SetFinal1Ending(game);
  Run(0.1);
  EXPECT_TRUE(Shown("ending/body/picture"));
  EXPECT_FALSE(Shown("ending/body/buttons"));
  Run(3);
  ASSERT_TRUE(Shown("ending/body/buttons"));
  EXPECT_TRUE(Faults().empty());
  // The callback here only counts, so the ending stays up for the next press.
  Press("ending/body/buttons/backToMenu");
  EXPECT_EQ(backToMenu, 1);
  Press("ending/body/buttons/continuePlaying");
  Run(4);
  EXPECT_FALSE(Shown("ending"));
}

TEST_F(EndingPanelTest, TheVipLossNamesTheVip) {
  // Language 1 selects the Spanish text compared below.
  game.settings.language = 1;
  SetEndingLoseByVIPDeath(game);
  Run(2.2);
  ASSERT_TRUE(Shown("ending/body/loseText"));
  EXPECT_EQ(root.FindAs<ui::Label>("ending/body/loseText")->Text(), "El sobreviviente VIP ha muerto.");
  EXPECT_TRUE(Shown("ending/body/loseButtons"));
  EXPECT_FALSE(Shown("ending/body/picture"));
  EXPECT_TRUE(Faults().empty());
}

}  // namespace
