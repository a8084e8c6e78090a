/*
 * Checks the small one-line tooltips and the large help panel on a bare interface root with a fake
 * painter. Widgets are bound to text numbers, the root is laid out, and pointer moves are fed in
 * by hand, so a test decides when a hover begins and ends. A number without a text leaves the
 * previous text standing, which makes the order of the hovers matter.
 */
#include "screen/tooltips/small_tooltips.h"

#include <gtest/gtest.h>

#include "engine/fake_painter.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"

namespace {

using engine::PointerEvent;

class Tooltips : public testing::Test {
 protected:
  Tooltips() { root.SetCanvasSize({1920, 1080}); }
  std::string HoverText(ui::Node& node) {
    root.Layout();
    // The pointer first goes outside the canvas and time passes, so that a tooltip left by an
    // earlier call is not read as this one's.
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = {-100, -100}});
    root.Update(1);
    root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = node.Bounds().Center()});
    root.Update(1);
    if (root.TooltipLayer().Children().empty()) return "(none)";
    return root.TooltipLayer().Children().front()->FindAs<ui::Label>("text")->Text();
  }

  GameManager game;
  test::FakePainter painter;
  ui::Root root{painter};
};

TEST_F(Tooltips, OneLineTextsFollowTheLanguageAndAnUnknownNumberKeepsTheLastText) {
  tooltips::SmallTooltips small(game);
  auto& row = root.Top().Add<ui::Row>("row");
  auto& next = row.Add<ui::Node>("next").SetMinSize({64, 64});
  auto& unknown = row.Add<ui::Node>("unknown").SetMinSize({64, 64});
  small.Bind(next, 6);
  small.Bind(unknown, 15);
  EXPECT_EQ(HoverText(next), "Next Survivor (V)");
  // 15 has no text, so this answer comes from the hover just before.
  EXPECT_EQ(HoverText(unknown), "Next Survivor (V)");
  game.settings.language = 2;
  // The binding was made before the language changed, so the text has to be picked at the hover.
  EXPECT_EQ(HoverText(next), "Próximo Sobrevivente (V)");
}

TEST_F(Tooltips, TheLargeHelpShowsWhileHoveredAndKeepsItsTextsForAnUnknownNumber) {
  auto& row = root.Top().Add<ui::Row>("row");
  auto& area = row.Add<ui::Node>("area").SetMinSize({64, 64});
  auto& other = row.Add<ui::Node>("other").SetMinSize({64, 64});
  tooltips::LargeTooltip large(game, root.Top());
  large.Bind(area, 0);
  large.Bind(other, 3);
  root.Layout();
  EXPECT_FALSE(large.Panel().IsVisible());
  root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = area.Bounds().Center()});
  // No Update comes between the move and this check, unlike in HoverText: the panel shows and
  // hides on the move itself.
  EXPECT_TRUE(large.Panel().IsVisible());
  EXPECT_EQ(large.Panel().FindAs<ui::Label>("title")->Text(), "Locations");
  EXPECT_NE(large.Panel().FindAs<ui::Label>("body")->Text().find("\n\nAlternatively"), std::string::npos);
  root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = other.Bounds().Center()});
  EXPECT_TRUE(large.Panel().IsVisible());
  EXPECT_EQ(large.Panel().FindAs<ui::Label>("title")->Text(), "Locations");
  root.HandlePointer({.kind = PointerEvent::Kind::Move, .position = {-100, -100}});
  EXPECT_FALSE(large.Panel().IsVisible());
}

}  // namespace
