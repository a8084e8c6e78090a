/*
 * Drives the objectives view in a bare node tree with a fake painter, without a running app. The
 * fixture holds a game with one city and a view built over it; the tests write the game's fields
 * and read back which rows are shown and ticked. A Refresh has to come between the two: Press does
 * one after its click, and a test that writes fields later calls it itself.
 */
#include "screen/events/objectives_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/fake_painter.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "support/layout_check.h"

namespace {

class ObjectivesViewTest : public testing::Test {
 protected:
  ObjectivesViewTest() {
    Location& city = game.world.listOfLocations.Add();
    city.typeOfLocation = LocationKind::City;
    view.Refresh();
  }
  void Press(const std::string& path) {
    root.SetCanvasSize({1740, 980});
    root.Layout();
    const ui::Node* node = root.Find(path);
    // A missing node ends Press here but not the calling test, which goes on with its next line.
    ASSERT_NE(node, nullptr) << path;
    const engine::Vec2 at = node->Bounds().Center();
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = at});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = at});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = at});
    view.Refresh();
  }
  bool Shown(const std::string& path) {
    root.Layout();
    const ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }
  // The rows as the player reads them: "-" hidden, "o" shown, "x" ticked.
  std::string Rows() {
    std::string rows;
    for (int k = 0; k < events::ObjectivesView::kObjectiveRows; ++k) {
      const std::string row = "objectives/details/objective" + std::to_string(k);
      const auto* tick = root.Find(row + "/tick");
      // A missing or hidden row gives '-' before tick is dereferenced, so tick may be null there.
      rows += !Shown(row) ? '-' : Ticked(*tick) ? 'x' : 'o';
    }
    return rows;
  }
  static bool Ticked(const ui::Node& tick);

  // The order of these members matters: root is built on painter, and view on root and game.
  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
  events::ObjectivesView& view = root.Top().Add<events::ObjectivesView>("objectives", game);
};

bool ObjectivesViewTest::Ticked(const ui::Node& tick) {
  return dynamic_cast<const events::Tick&>(tick).IsTicked();
}

TEST_F(ObjectivesViewTest, AQuestShowsItsObjectivesAsFarAsItHasCome) {
  EXPECT_FALSE(Shown("objectives/details"));
  Press("objectives/quests/quest1");
  ASSERT_TRUE(Shown("objectives/details"));
  EXPECT_EQ(root.FindAs<ui::Label>("objectives/details/head/name")->Text(), "Civilian Rescue");
  struct Case {
    float medical;
    int stage, vault, wait;
    const char* rows;
  };
  // With 4 explored the first row stays open and hides the rest, however late the other values
  // are. With 5 explored, stage 4 and a wait of 49 leave the sixth row open; stage 5 and 50 tick
  // it.
  for (const Case& c :
       {Case{4, 6, 2, 50, "o------"}, Case{5, 0, 0, 0, "xo-----"}, Case{5, 3, 2, 0, "xxxxo--"},
        Case{5, 4, 2, 49, "xxxxxo-"}, Case{5, 5, 2, 50, "xxxxxxo"}, Case{5, 6, 2, 50, "xxxxxxx"}}) {
    game.world.listOfLocations.begin()->locationAreaExplored[1] = c.medical;
    game.quests[QuestSlot::CivilianRescue] = c.stage;
    game.quests[QuestSlot::LabVault] = c.vault;
    game.quests[QuestSlot::ChopperWaitingTurns] = c.wait;
    view.Refresh();
    EXPECT_EQ(Rows(), c.rows) << c.stage;
  }
  EXPECT_TRUE(ui::FindLayoutFaults(root).empty());
}

TEST_F(ObjectivesViewTest, TheDoneMarksFollowTheDepartures) {
  game.settings.language = 2;
  game.quests[QuestSlot::PlaneHasLeft] = 1;
  Press("objectives/quests/quest0");
  EXPECT_TRUE(Ticked(*root.Find("objectives/quests/quest0/done")));
  EXPECT_FALSE(Ticked(*root.Find("objectives/quests/quest1/done")));
  EXPECT_EQ(root.FindAs<ui::Label>("objectives/quests/quest0/name")->Text(), "Resgate Militar");
  // The departure marks the quest as done in the list, yet its first objective stays unticked.
  EXPECT_EQ(Rows(), "o------") << "no camp, no radio tower";
}

}  // namespace
