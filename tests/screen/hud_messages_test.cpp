/*
 * Drives the message console and the notification bar alone, over a plain game state and a fake
 * painter, without the running program. Tests write messages into the game through the text
 * setters, call Refresh so that the widget takes up the change, and then find its nodes by path
 * under the shared "hud" column. Presses enter through the root as pointer events, so a test
 * covers the way from hit to handler to game state, and another Refresh comes before the result is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fake_painter.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "screen/hud/message_console.h"
#include "screen/hud/notification_bar.h"
#include "support/layout_check.h"
#include "support/shown_icons.h"
#include "texts/console/combat_lines.h"
#include "texts/console/finds_lines.h"
#include "texts/notifications/notification_setters.h"

namespace {

class HudMessages : public testing::Test {
 protected:
  // Lays out first, because the press lands on the centre of the node's current bounds. A failed
  // ASSERT leaves only this helper, so the calling test still runs on.
  void Press(const std::string& path, engine::PointerButton button = engine::PointerButton::Primary) {
    root.Layout();
    const ui::Node* node = root.Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->IsShown()) << path;
    const engine::Vec2 at = node->Bounds().Center();
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = at});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = at, .button = button});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = at, .button = button});
  }
  // Gives each fault as text, so that comparing with an empty list prints what is wrong and where.
  std::vector<std::string> Faults() {
    root.Layout();
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }
  CharacterGroup& GroupAt(engine::HexPoint cell) {
    CharacterGroup& group = game.world.listOfCharacterGroups.HandOut();
    group.isCharacterGroupActive = true;
    group.currentPositionCell = cell;
    return group;
  }

  GameManager game;
  test::FakePainter painter;
  // Built from the painter above it, as hud is from this root, so the order of these members
  // matters.
  ui::Root root{painter};
  ui::Column& hud = root.Top().Add<ui::Column>("hud");
};

}  // namespace

TEST_F(HudMessages, TheConsoleShowsColouredLinesWithTypedNamesAsTypedAndFoldsAway) {
  MessageConsole console(game, hud);
  CharacterStats zed;
  zed.characterName = "<color=#00FF00>Zed</color>";
  SetMessageCharacterKilled(game, zed);
  SetMessageNotEnoughAmmo(game);
  console.Refresh();

  // The two messages land on line1 and line2, not line0, and the one written later follows as
  // line3.
  const auto* death = root.FindAs<ui::Label>("hud/console/lines/text/line1");
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->Text(), "<color=#00FF00>Zed</color> has died.");
  ASSERT_EQ(death->Runs().size(), 1u);  // the whole line in the line's red, name included
  EXPECT_EQ(death->Runs()[0].color, engine::Color::Hex("#ff0002"));
  EXPECT_EQ(root.FindAs<ui::Label>("hud/console/lines/text/line2")->Text(), "No ammo");
  EXPECT_EQ(Faults(), std::vector<std::string>{});

  Press("hud/console/minimize");
  SetMessageGrabbedSupplies(game);  // written while folded away
  console.Refresh();
  EXPECT_FALSE(root.Find("hud/console")->IsShown());
  Press("hud/console_open");
  console.Refresh();
  EXPECT_TRUE(root.Find("hud/console")->IsShown());
  EXPECT_FALSE(root.Find("hud/console_open")->IsShown());
  EXPECT_EQ(root.FindAs<ui::Label>("hud/console/lines/text/line3")->Text(), "You grabbed the supplies.");
}

TEST_F(HudMessages, AFullConsoleKeepsItsNewestFiftyLines) {
  MessageConsole console(game, hud);
  for (int i = 0; i < 60; ++i) SetKilledZombiesConsoleMessage(game, i);
  console.Refresh();
  int shown = 0;
  // Looks past fifty, so that surplus lines would be counted too.
  for (int i = 0; i < 60; ++i) {
    const ui::Node* line = root.Find("hud/console/lines/text/line" + std::to_string(i));
    if (line && line->IsShown()) ++shown;
  }
  EXPECT_EQ(shown, static_cast<int>(game.console.parts.size()));
  EXPECT_LE(shown, 50);
  // Shown lines run from line0 without gaps: with 50 shown, line49 holds the last message, number
  // 59.
  EXPECT_EQ(root.FindAs<ui::Label>("hud/console/lines/text/line" + std::to_string(shown - 1))->Text(),
            "Zombies killed while attacking:  59");
}

TEST_F(HudMessages, ACrowdedRowOfIconsWrapsAndAPressTakesTheMapToTheTargetAndDismissesIt) {
  std::vector<engine::HexPoint> cameraMoves;
  NotificationBar bar(game, hud, [&](engine::HexPoint cell) { cameraMoves.push_back(cell); });
  CharacterGroup& group = GroupAt({3, 4});
  // These take icon0 to icon24, which leaves icon25 for the infection, the one with a portrait.
  for (int i = 0; i < 25; ++i) SetNotificationZombieAmbush(game, group);
  SetNotificationWasInfected(game, group, "Ana", true, 17);
  bar.Refresh();
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  // The bounds are current because Faults has just laid out the tree.
  const ui::Rect first = root.Find("hud/notifications/icon0")->Bounds();
  const ui::Rect last = root.Find("hud/notifications/icon25")->Bounds();
  EXPECT_GT(last.y, first.y);  // onto a later row, not off the screen
  EXPECT_TRUE(root.Find("hud/notifications/icon25/portrait")->IsShown());
  EXPECT_TRUE(root.Find("hud/notifications/icon25/warning")->IsShown());
  EXPECT_FALSE(root.Find("hud/notifications/icon0/portrait")->IsShown());

  game.world.listOfCharacterGroups.Release(group);  // the group is gone before the press
  Press("hud/notifications/icon0");
  bar.Refresh();
  EXPECT_EQ(cameraMoves, (std::vector<engine::HexPoint>{{3, 4}}));
  // A dismissed icon keeps its index: were the rest to move up, icon0 would be showing again.
  EXPECT_FALSE(root.Find("hud/notifications/icon0")->IsShown());

  Press("hud/notifications/icon1", engine::PointerButton::Secondary);
  bar.Refresh();
  EXPECT_EQ(cameraMoves.size(), 1u);  // only dismissed
  EXPECT_FALSE(root.Find("hud/notifications/icon1")->IsShown());
  // 26 icons less the two dismissed.
  EXPECT_EQ(test::ShownIcons(game.notifications), 24);
  EXPECT_FALSE(game.notifications.icons[0].isHighlighted);
}
