/*
 * Builds small widget trees under a real ui::Root that draws to a fake painter, then checks their
 * boxes, visibility, texts and callbacks. Each test hangs its widgets on root.Top() and reaches
 * them by the slash-separated path of their names, such as "inventory/header/close". Boxes come
 * from a layout pass, so one has to run after the tree changes and before pointer events are aimed
 * at it. Callbacks write to locals of the test, which are read back after the clicks.
 */
#include <gtest/gtest.h>

#include "engine/fake_painter.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/root.h"
#include "screen/kit/bar.h"
#include "screen/kit/button.h"
#include "screen/kit/icon_button.h"
#include "screen/kit/palette.h"
#include "screen/kit/slot.h"
#include "screen/kit/tab_strip.h"
#include "screen/kit/tooltip.h"
#include "screen/kit/window.h"
#include "support/layout_check.h"
#include "support/press_node.h"

namespace {

class Kit : public testing::Test {
 protected:
  // Lays out first, so that the press is aimed at boxes that match the latest changes to the tree.
  void Click(const char* path) {
    root.Layout();
    test::PressNode(root, path, true);
  }
  // Turns each fault into "path: what", so that comparing with an empty list prints the faulty
  // widgets when a test fails.
  std::vector<std::string> Faults() {
    std::vector<std::string> out;
    for (const auto& fault : ui::FindLayoutFaults(root)) out.push_back(fault.path + ": " + fault.what);
    return out;
  }

  // Declared before root, which takes it on construction; members are built in this order and
  // destroyed in reverse.
  test::FakePainter painter;
  ui::Root root{painter};
};

// A panel written the way every panel is: a window, a column, kit widgets.
TEST_F(Kit, APanelOfKitWidgetsLaysOutWithoutFaultsInEveryLanguage) {
  int closed = 0, pressed = 0;
  auto& window = root.Top().Add<kit::Window>("inventory", "Inventory", [&] { ++closed; });
  window.SetCounter("7 / 12");
  auto& grid = window.Add<ui::Grid>("", 4, kit::kGap);
  // The index doubles as the item count: slots 0 to 2 hold 0, 1 and 2 axes, and slots 3 to 5 get
  // an empty item name. The checks on slot1 and slot2 at the end rely on this.
  for (int i = 0; i < 6; ++i)
    grid.Add<kit::Slot>("slot" + std::to_string(i)).SetItem(i < 3 ? "items/axe" : "", i);
  auto& health = window.Add<kit::Bar>("health", kit::colour::kGood);
  health.SetValue(12, 14);
  window.Add<kit::Button>("craft", "Craft", kit::ButtonKind::Main, [&] { ++pressed; });
  EXPECT_EQ(Faults(), std::vector<std::string>{});

  // A copy, so it keeps the size under the short title for the comparison below.
  const ui::Rect narrow = window.Bounds();
  window.SetTitle("Inventário do acampamento abandonado");
  root.Find("inventory/craft")->FindAs<ui::Label>("label")->SetText("Fabricar con lo que queda");
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  EXPECT_GT(window.Bounds().w, narrow.w);  // the window grew to its title
  // Both sides end on a multiple of 8: a width of 336 passes, 340 does not.
  EXPECT_EQ(static_cast<int>(window.Bounds().w) % 8, 0);
  EXPECT_EQ(static_cast<int>(window.Bounds().h) % 8, 0);

  Click("inventory/craft");
  // The close handler here only counts, so the window stays in the tree and the slots can still be
  // looked up below.
  Click("inventory/header/close");
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(root.FindAs<ui::Label>("inventory/slot2/count")->Text(), "2");
  EXPECT_FALSE(root.Find("inventory/slot1/count")->IsVisible());  // one of a thing has no count
}

TEST_F(Kit, AWindowWithoutACloseHandlerHasNoCloseButton) {
  auto& window = root.Top().Add<kit::Window>("radio", "Radio");
  // The button node exists with or without a handler; only its visibility changes.
  EXPECT_FALSE(window.CloseButton().IsVisible());
  window.SetOnClose([] {});
  EXPECT_TRUE(window.CloseButton().IsVisible());
}

TEST_F(Kit, AWindowDragsByItsTitleBarAndStopsAtTheEdgeOfTheScreen) {
  root.SetCanvasSize({1000, 600});
  auto& window = root.Top().Add<kit::Window>("info", "Info", [] {});
  window.SetMinSize({200, 100});
  root.Layout();
  const ui::Rect start = window.Bounds();
  // One whole drag. The layout before the release applies the move while the button is still held,
  // and the one after it settles the boxes that the checks read.
  const auto drag = [&](engine::Vec2 from, engine::Vec2 to) {
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = from});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Down, .position = from});
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = to});
    root.Layout();
    root.HandlePointer({.kind = engine::PointerEvent::Kind::Up, .position = to});
    root.Layout();
  };
  // A point on the title bar: 20 in from the window's left edge, at half the header's height.
  const engine::Vec2 grip{start.x + 20, window.Find("header")->Bounds().Center().y};
  drag(grip, {grip.x + 100, grip.y + 50});
  EXPECT_FLOAT_EQ(window.Bounds().x, start.x + 100);
  EXPECT_FLOAT_EQ(window.Bounds().y, start.y + 50);
  // Pulled far past the right edge, it stops with its right side on the screen's.
  const engine::Vec2 moved{grip.x + 100, grip.y + 50};
  // The grip travelled with the window, so this drag starts where the first one ended. A pull of
  // 2000 is twice the canvas width, so the edge is sure to be met.
  drag(moved, {moved.x + 2000, moved.y});
  EXPECT_FLOAT_EQ(window.Bounds().x + window.Bounds().w, 1000);
  // The body is no handle.
  const ui::Rect before = window.Bounds();
  // Starts 10 above the bottom edge and pulls left, away from the screen edge the window rests on.
  // An unchanged x therefore means the drag was ignored, not that it was stopped.
  drag({before.x + 20, before.y + before.h - 10}, {before.x - 200, before.y});
  EXPECT_FLOAT_EQ(window.Bounds().x, before.x);
}

TEST_F(Kit, EverythingPressableIsAFingerWideAndTallWithOrWithoutText) {
  auto& column = root.Top().Add<ui::Column>("column", kit::kGap, ui::Cross::Start);
  // No caption means no text to give the button a width, so the minimum has to come from the
  // button itself.
  column.Add<kit::Button>("empty", "", [] {});
  column.Add<kit::Button>("danger", "X", kit::ButtonKind::Danger, [] {});
  column.Add<kit::IconButton>(
      "camp", "interface/camp", [] {}, "Q");
  column.Add<kit::Button>("next", "Next turn", kit::ButtonKind::Main, [] {}).SetSubtitle("Turn: 163");
  auto& tabs = column.Add<kit::TabStrip>("tabs");
  tabs.AddTab("a", "A");
  root.Layout();
  for (const char* path : {"column/empty", "column/danger", "column/camp", "column/next", "column/tabs/a"}) {
    const ui::Rect box = root.Find(path)->Bounds();
    EXPECT_GE(box.w, kit::kTouch) << path;
    EXPECT_GE(box.h, kit::kTouch) << path;
  }
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  // The subtitle sits under the label, not on it.
  const ui::Rect label = root.Find("column/next/label")->Bounds();
  const ui::Rect detail = root.Find("column/next/detail")->Bounds();
  // y grows downwards, so the detail's top must be at or below the label's bottom edge.
  EXPECT_GE(detail.y, label.y + label.h);
}

TEST_F(Kit, TabStripChoosesOneTabAndTellsOnlyOfChanges) {
  std::vector<int> heard;
  auto& tabs = root.Top().Add<kit::TabStrip>("tabs", [&](int i) { heard.push_back(i); });
  tabs.AddTab("group", "Group");
  tabs.AddTab("camp", "Camp");
  // Tabs are numbered in the order they were added, so camp is 1 and group is 0. The second press
  // on camp changes nothing and is not reported, which leaves 1, 0.
  Click("tabs/camp");
  Click("tabs/camp");
  Click("tabs/group");
  EXPECT_EQ(heard, (std::vector<int>{1, 0}));
  EXPECT_EQ(tabs.Selected(), 0);
}

TEST_F(Kit, TooltipWrapsToItsWidthAndShowsTypedNamesLiterally) {
  auto& slot = root.Top().Add<kit::Slot>("slot");
  kit::SetTooltipRuns(slot, [] {
    std::string words;
    for (int i = 0; i < 12; ++i) words += "word ";
    auto runs = ui::ParseMarkup(words);
    // Added after ParseMarkup has run, so the tags never pass through the parser and must come out
    // as plain characters.
    runs.push_back({"<b>Ana</b>", std::nullopt, false});
    return runs;
  });
  root.Layout();
  root.HandlePointer({.kind = engine::PointerEvent::Kind::Move, .position = slot.Bounds().Center()});
  root.Update(1);
  // Fatal, because the next line takes the front of the layer's children, which must not be empty.
  ASSERT_EQ(root.TooltipOwner(), &slot);
  const ui::Node& box = *root.TooltipLayer().Children().front();
  EXPECT_LE(box.Bounds().w, kit::kTooltipWidth);
  // The cast gives null if the first child is not a label, hence the assertion before it is used.
  const auto* text = dynamic_cast<const ui::Label*>(box.Children().front().get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Bounds().h, 2 * kit::kBodyText);  // two lines
  EXPECT_NE(text->Text().find("<b>Ana</b>"), std::string::npos);
}

}  // namespace
