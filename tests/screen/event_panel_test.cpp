/*
 * Checks the event panel alone, over a bare GameManager and a fake painter, with no screen and no
 * frame loop. SetGameEvent puts an event into the game state, Refresh carries it to the widgets,
 * and the tests then read texts, pictures and shown nodes from the tree. A press changes the state
 * only, so Press refreshes afterwards. After any other change a test has to call Refresh itself,
 * or it would look at the widgets of the event before.
 */
#include "screen/events/event_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fake_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/events/event_flow.h"
#include "support/layout_check.h"
#include "support/press_node.h"

namespace {

class EventPanelTest : public testing::Test {
 protected:
  EventPanelTest() {
    game.random.Seed(5);
    group.supportFaction = Faction::Survivor;
    group.isControllable = true;
    group.isCharacterGroupActive = true;
    for (int i = 0; i < 3; ++i) {
      group.listOfCharacters.push_back(CharacterStats::NewGameSurvivor(i + 2, "Ana" + std::to_string(i),
                                                                       Profession::Student, 3, 3, 3, 3, 3));
    }
  }
  // The layout is brought up to date before the press, since a panel just refreshed may have shown
  // or hidden nodes.
  void Press(const std::string& path) {
    root.Layout();
    test::PressNode(root, path, true);
    panel.Refresh();
  }
  std::vector<std::string> Faults() {
    root.SetCanvasSize({1740, 980});
    root.Layout();
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }
  std::string LabelOf(int answer) {
    return root.FindAs<ui::Button>("event/answers/answer" + std::to_string(answer))->GetLabel().Text();
  }

  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
  // Handed out by the game's own list, so the event rules can find the group there. It has to stay
  // declared after game and before nothing that fills it: the constructor body adds the members
  // once all fields exist.
  CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
  EventPanel panel{game, root.Top()};
};

TEST_F(EventPanelTest, AGreyedAnswerTakesNoPressAndAnotherAnswersTheEvent) {
  SetGameEvent(game, EventId::WoundedSurvivor, group, 0);
  panel.Refresh();
  ASSERT_TRUE(root.Find("event")->IsShown());
  EXPECT_EQ(LabelOf(0), "1. Help the survivor. Requires a First Aid Kit or Medic Bag.");
  EXPECT_FALSE(root.Find("event/answers/answer0")->IsEnabled());
  Press("event/answers/answer0");
  // The event still stands after the press on the greyed answer, which shows that the press did
  // nothing.
  EXPECT_TRUE(game.ui.panels.event);
  Press("event/answers/answer1");
  EXPECT_FALSE(game.ui.panels.event);
  EXPECT_FALSE(root.Find("event")->IsShown());
}

TEST_F(EventPanelTest, TheLongTextLayoutShowsTheSceneAndOneButton) {
  SetGameEvent(game, EventId::BruteInvasion, group, 0);
  panel.Refresh();
  EXPECT_EQ(root.FindAs<ui::Image>("event/body/picture")->Picture(), "scenes/brute_roar");
  EXPECT_TRUE(root.Find("event/body/words/longText")->IsShown());
  EXPECT_FALSE(root.Find("event/body/words/speech")->IsShown());
  EXPECT_TRUE(root.Find("event/answers/answer0")->IsShown());
  EXPECT_FALSE(root.Find("event/answers/answer1")->IsShown());
  EXPECT_FALSE(root.Find("event/answers/answer2")->IsShown());
}

TEST_F(EventPanelTest, TheOddsColourTheAnswerAndThePortraitIsTheMembers) {
  group.listOfCharacters[0].baseIntelligence = 8;
  SetGameEvent(game, EventId::Safe, group, 0);
  panel.Refresh();
  const auto& runs = root.FindAs<ui::Button>("event/answers/answer0")->GetLabel().Runs();
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].color, engine::Color::Hex("#f13013"));
  // The fixture numbers its members from 2, so the first one's portrait starts with 2.
  EXPECT_TRUE(root.FindAs<ui::Image>("event/body/picture")->Picture().starts_with("portraits/2_"));
}

TEST_F(EventPanelTest, EveryEventFitsTheSmallestWindowInEveryLanguage) {
  for (int language = 0; language < 3; ++language) {
    game.settings.language = language;
    for (int id = 4; id <= 31; ++id) {
      // Numbers that give no event for this group are passed over; the others are laid out in each
      // of the three languages.
      if (!SetGameEvent(game, static_cast<EventId>(id), group, 0)) continue;
      panel.Refresh();
      EXPECT_EQ(Faults(), std::vector<std::string>{}) << "event " << id << " language " << language;
    }
  }
}

}  // namespace
