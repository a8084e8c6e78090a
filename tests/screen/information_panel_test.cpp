/*
 * Tests the quest page of an information panel built on a fake painter, with no game running
 * around it. The tests write quest stages straight into the model, press the objectives button
 * again to have the page redrawn, then read shown rows, ticks and label texts back from the node
 * tree. Press and Shown lay the tree out first, so positions and visibility are current when they
 * are used.
 */
#include "screen/hud/information_panel.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/fake_painter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "support/layout_check.h"
#include "support/press_node.h"
#include "texts/language/localization.h"

namespace {

class ObjectivesPage : public testing::Test {
 protected:
  ObjectivesPage() {
    texts.LoadLocalizedText("localizedText_en");
    root.SetCanvasSize({1920, 1080});
    Location& city = game.world.listOfLocations.Add();
    city.typeOfLocation = LocationKind::City;
    panel.PressExtraInfoButton(InformationPanel::kObjectives);
  }
  void Press(const std::string& path) {
    root.Layout();
    test::PressNode(root, path, true);
  }
  bool Shown(const std::string& path) {
    root.Layout();
    const ui::Node* node = root.Find(path);
    return node && node->IsShown();
  }
  // A fully transparent tick reads as not ticked even while its node is shown; a null node or one
  // that is no image gives false too.
  static bool Ticked(const ui::Node* tick) {
    const auto* image = dynamic_cast<const ui::Image*>(tick);
    return image && image->IsShown() && image->Style().tint.a > 0;
  }
  // The rows as the player reads them: "-" hidden, "o" shown, "x" ticked.
  std::string Rows() {
    std::string rows;
    for (int k = 0; k < 7; ++k) {
      const std::string row = fmt::format("{}/objective{}", kDetails, k);
      rows += !Shown(row) ? '-' : Ticked(root.Find(fmt::format("{}/tick", row))) ? 'x' : 'o';
    }
    return rows;
  }
  // Reopening the page draws the chosen quest again, as the player sees it after a turn.
  void Reopen() { panel.PressExtraInfoButton(InformationPanel::kObjectives); }

  static constexpr const char* kDetails = "information/objectivesPage/details";
  // The panel takes the game, the texts and the root's top node, so it is declared last: built
  // after them and destroyed before them.
  GameManager game;
  LocalizationManager texts{std::filesystem::path(std::getenv("STRAGGLERS_ASSETS")) / "text"};
  test::FakePainter painter;
  ui::Root root{painter};
  InformationPanel panel{game, texts, root.Top()};
};

TEST_F(ObjectivesPage, AQuestShowsItsObjectivesAsFarAsItHasCome) {
  EXPECT_FALSE(Shown(kDetails));
  Press("information/objectivesPage/quests/quest1");
  ASSERT_TRUE(Shown(kDetails));
  EXPECT_EQ(root.FindAs<ui::Label>(fmt::format("{}/head/name", kDetails))->Text(), "Civilian Rescue");
  struct Case {
    float medical;
    int stage, vault, wait;
    const char* rows;
  };
  // The first case has stage 6 and vault 2 but medical 4, and still shows one open row: an
  // unfinished objective hides those after it, whatever their own values.
  for (const Case& c :
       {Case{4, 6, 2, 50, "o------"}, Case{5, 0, 0, 0, "xo-----"}, Case{5, 3, 2, 0, "xxxxo--"},
        Case{5, 4, 2, 49, "xxxxxo-"}, Case{5, 5, 2, 50, "xxxxxxo"}, Case{5, 6, 2, 50, "xxxxxxx"}}) {
    game.world.listOfLocations.begin()->locationAreaExplored[1] = c.medical;
    game.quests[QuestSlot::CivilianRescue] = c.stage;
    game.quests[QuestSlot::LabVault] = c.vault;
    game.quests[QuestSlot::ChopperWaitingTurns] = c.wait;
    Reopen();
    EXPECT_EQ(Rows(), c.rows) << c.stage;
  }
  EXPECT_TRUE(ui::FindLayoutFaults(root).empty());
}

TEST_F(ObjectivesPage, TheDoneMarksFollowTheDepartures) {
  // The quest's name follows this setting, not the English file the fixture loads, so it is set
  // before the page is redrawn.
  game.settings.language = 2;
  game.quests[QuestSlot::PlaneHasLeft] = 1;
  Reopen();
  Press("information/objectivesPage/quests/quest0");
  EXPECT_TRUE(Shown("information/objectivesPage/quests/quest0/done"));
  EXPECT_FALSE(Shown("information/objectivesPage/quests/quest1/done"));
  EXPECT_EQ(root.FindAs<ui::Label>(fmt::format("{}/head/name", kDetails))->Text(), "Resgate Militar");
  EXPECT_EQ(Rows(), "o------") << "no camp, no radio tower";
}

}  // namespace
