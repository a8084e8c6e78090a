// What the rules write for the screen changes what a frame shows: each value, set as the rules set
// it, shows its widget or its highlight after the next frame, and takes it away again once cleared.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "screen/game_screen.h"
#include "screen/kit/bar.h"
#include "screen/tutorial/tutorial_covers.h"
#include "support/driver.h"
#include "support/new_game.h"

namespace {

// The first widget of that name anywhere under the node, however deep.
ui::Node* Named(ui::Node& under, std::string_view name) {
  // The search goes depth first: a child's whole subtree is looked through before its next
  // sibling, so a deep match under an earlier child wins over a shallow one under a later child.
  // The starting node's own name is not compared.
  for (const auto& child : under.Children()) {
    if (child->Name() == name) return child.get();
    if (ui::Node* found = Named(*child, name)) return found;
  }
  return nullptr;
}

// The whole game behind a driver, brought to the game screen with a group selected. The helpers
// turn what a frame shows into a bool or a count that a case can compare.
struct Game {
  Game() {
    test::PlayNewGame(game);
    test::SkipIntroAndTutorial(game);
    World().ui.selectedGroup = test::FirstPlayerGroup(World()).Handle();
    // Two frames let the screen take in the selection before a case changes anything.
    game.Frames(2);
  }
  // The cast is to a reference, so it throws std::bad_cast if the driver is on any other screen.
  GameManager& World() { return dynamic_cast<GameScreen&>(game.Screen()).Game(); }
  // A widget that can't be found counts as not shown. With a wrong name the check after clearing
  // would pass, but the check after setting would fail.
  bool Shown(std::string_view name) {
    ui::Node* node = Named(game.Screen().Interface().Top(), name);
    return node && node->IsShown();
  }
  std::size_t Highlights() {
    return game.GetAs<tutorial::TutorialCovers>("tutorial/covers").Highlights().size();
  }
  int BasicsShown() {
    int shown = 0;
    // Each shown entry adds 1, so with three of the six shown the sum is 3.
    for (int i = 1; i <= 6; ++i) shown += game.Get("tutorial/basics/entry" + std::to_string(i)).IsShown();
    return shown;
  }
  driver::Driver game;
};

}  // namespace

TEST(ScreenDrawsModel, EachValueWrittenForTheScreenShowsAfterTheNextFrame) {
  struct Case {
    const char* value;
    // The flag says whether the effect is wanted, not which value to write: isNextTurnButtonShown
    // gets the opposite, since its effect is the button's absence.
    std::function<void(InterfaceState&, bool)> set;
    std::function<bool(Game&)> seen;
  };
  const std::vector<Case> cases{
      // Set: the next-turn control is taken off the screen.
      {"isNextTurnButtonShown", [](InterfaceState& ui, bool on) { ui.isNextTurnButtonShown = !on; },
       [](Game& g) { return !g.game.Get("hud/turn/nextTurn").IsShown(); }},
      {"walkingGroups", [](InterfaceState& ui, bool on) { ui.walkingGroups = on ? 1 : 0; },
       [](Game& g) { return !g.game.Get("hud/turn/nextTurn").IsEnabled(); }},
      {"isCheatButtonShown", [](InterfaceState& ui, bool on) { ui.isCheatButtonShown = on; },
       [](Game& g) { return g.Shown("cheatsButton"); }},
      {"isCodeFieldShown", [](InterfaceState& ui, bool on) { ui.isCodeFieldShown = on; },
       [](Game& g) { return g.Shown("codeField"); }},
      {"isGameInterfaceHidden", [](InterfaceState& ui, bool on) { ui.isGameInterfaceHidden = on; },
       [](Game& g) { return !g.game.Get("hud").IsShown(); }},
      {"panels.carTutorialTooltip", [](InterfaceState& ui, bool on) { ui.panels.carTutorialTooltip = on; },
       [](Game& g) { return g.game.Get("tutorial/tutorialTips/car2").IsShown(); }},
      {"tutorial.isSkipButtonShown", [](InterfaceState& ui, bool on) { ui.tutorial.isSkipButtonShown = on; },
       [](Game& g) { return g.game.Get("tutorial/skip").IsShown(); }},
      {"tutorial.basicsEntriesShown",
       [](InterfaceState& ui, bool on) {
         // The panel stays open in both passes so that only the count differs: cleared,
         // BasicsShown gives 0 instead of 3 and the case reads as gone.
         ui.tutorial.isBasicsPanelShown = true;
         ui.tutorial.basicsEntriesShown = on ? 3 : 0;
       },
       [](Game& g) { return g.game.Get("tutorial/basics").IsShown() && g.BasicsShown() == 3; }},
      {"tutorial.isBasicsPanelShown",
       [](InterfaceState& ui, bool on) {
         // Here the count is held at 2 and the panel's flag alone changes, the reverse of the case
         // before.
         ui.tutorial.basicsEntriesShown = 2;
         ui.tutorial.isBasicsPanelShown = on;
       },
       [](Game& g) { return g.game.Get("tutorial/basics").IsShown(); }},
      {"tutorial.isBlockShown", [](InterfaceState& ui, bool on) { ui.tutorial.isBlockShown = on; },
       [](Game& g) { return g.game.Get("tutorial/covers").IsShown(); }},
      {"tutorial.isActionPointsShown",
       [](InterfaceState& ui, bool on) { ui.tutorial.isActionPointsShown = on; },
       [](Game& g) { return g.Highlights() == 1; }},
      {"tutorial.isAttackPowerShown",
       [](InterfaceState& ui, bool on) { ui.tutorial.isAttackPowerShown = on; },
       [](Game& g) { return g.Highlights() == 1; }},
      {"tutorial.isNextTurnSelectPointerShown",
       [](InterfaceState& ui, bool on) { ui.tutorial.isNextTurnSelectPointerShown = on; },
       [](Game& g) { return g.Highlights() == 1; }},
      {"tutorial.isCharacterListPointerShown",
       [](InterfaceState& ui, bool on) { ui.tutorial.isCharacterListPointerShown = on; },
       [](Game& g) { return g.Highlights() == 1; }},
      {"refuelPanel",
       [](InterfaceState& ui, bool on) {
         ui.refuelPanel.isShown = on;
         // The fill is the same in both passes; isShown alone takes the panel away. 0.25 is exact
         // in binary, which lets the bar's fill be compared with ==.
         ui.refuelPanel.fill = 0.25f;
       },
       [](Game& g) {
         return g.game.Get("rescueCountdown").IsShown() &&
                g.game.GetAs<kit::Bar>("rescueCountdown/bar").Fill() == 0.25f &&
                g.game.LabelText("rescueCountdown/label") == "Refueling";
       }},
      {"refuelPanel.isChopperWait",
       [](InterfaceState& ui, bool on) {
         ui.refuelPanel.isShown = on;
         // Both flags are cleared together, so the wait does not outlive this case.
         ui.refuelPanel.isChopperWait = on;
       },
       [](Game& g) {
         return g.game.Get("rescueCountdown").IsShown() &&
                g.game.LabelText("rescueCountdown/label") == "Waiting for rescue chopper";
       }},
      {"isFollowCamera", [](InterfaceState& ui, bool on) { ui.isFollowCamera = on; },
       [](Game& g) { return g.game.LabelText("hud/hudButtons/corner/followCamera/state") == "ON"; }},
  };
  // One game serves all the cases, so each has to undo what it set: a highlight left by one would
  // make the next one's count 2 instead of 1.
  Game at;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    c.set(at.World().ui, true);
    at.game.Frames(1);
    EXPECT_TRUE(c.seen(at)) << "set, and not shown";
    c.set(at.World().ui, false);
    at.game.Frames(1);
    EXPECT_FALSE(c.seen(at)) << "cleared, and still shown";
  }
}
