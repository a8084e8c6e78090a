/*
 * Sends pointer events to a ui::Root and checks which widget callbacks run and in what order.
 * Callbacks append words to a shared log that is compared as a whole, so an extra or misplaced
 * call fails as well as a missing one. HandlePointer returns whether the interface took the event;
 * false leaves it to the map behind. Bounds come from layout, so a test calls Layout before it
 * aims at a widget whose place it does not know. Some tests hide or remove a widget that is
 * hovered, clicked or being dragged, and the root must then let go of it.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "fake_painter.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;

// painter stands before root because root is built with it, and members are built in the order of
// their declaration.
class Events : public testing::Test {
 protected:
  bool Send(PointerEvent::Kind kind, Vec2 at, engine::PointerButton button = engine::PointerButton::Primary) {
    return root.HandlePointer({.kind = kind, .position = at, .button = button});
  }
  bool Move(Vec2 at) { return Send(PointerEvent::Kind::Move, at); }
  // Moves first, as a real pointer would, so that the hover is up to date before the press.
  void Click(Vec2 at, engine::PointerButton button = engine::PointerButton::Primary) {
    Send(PointerEvent::Kind::Move, at);
    Send(PointerEvent::Kind::Down, at, button);
    Send(PointerEvent::Kind::Up, at, button);
  }
  // Goes by way of the midpoint, so a drag can begin on one move and has another to follow before
  // the release.
  void Drag(Vec2 from, Vec2 to) {
    Move(from);
    Send(PointerEvent::Kind::Down, from);
    Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    Move(to);
    Send(PointerEvent::Kind::Up, to);
  }
  // Hangs the box at a fixed place from the top left, so tests know its rectangle without asking.
  // A box added later lies over an earlier one.
  ui::Node& Box(std::string_view name, engine::Rect at) {
    auto& node = root.Top().Add<ui::Node>(name);
    node.SetMinSize({at.w, at.h}).SetAnchor(ui::Anchor::TopLeft, {at.x, at.y});
    return node;
  }

  test::FakePainter painter;
  ui::Root root{painter};
  std::vector<std::string> log;
};

TEST_F(Events, ClickReachesTheButtonWithItsButtonUnlessDisabledOrReleasedElsewhere) {
  auto& button = root.Top().Add<ui::Button>("ok", "OK", [&] { log.push_back("action"); });
  // onPress runs on the Down event, with whichever button was used; the action waits for the
  // release.
  button.onPress = [&](engine::PointerButton) { log.push_back("press"); };
  root.Layout();
  const Vec2 centre = button.Bounds().Center();
  Click(centre);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "action"}));

  log.clear();
  Click(centre, engine::PointerButton::Secondary);  // the action hears only the primary button
  EXPECT_EQ(log, (std::vector<std::string>{"press"}));

  log.clear();
  Send(PointerEvent::Kind::Down, centre);
  EXPECT_EQ(button.CurrentLook(), ui::Look::Pressed);
  Move({500, 500});
  Send(PointerEvent::Kind::Up, {500, 500});  // released off the button: no click
  EXPECT_EQ(log, (std::vector<std::string>{"press"}));

  log.clear();
  button.SetEnabled(false);
  Click(centre);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(button.CurrentLook(), ui::Look::Disabled);
}

TEST_F(Events, HiddenWidgetsTakeNoHitsAndThePointerFallsThroughToTheMap) {
  auto& under = Box("under", {0, 0, 100, 100});
  under.onClick = [&](engine::PointerButton) { log.push_back("under"); };
  auto& cover = Box("cover", {0, 0, 100, 100});
  cover.SetBackground({engine::Color::Hex("#1c1f1d"), std::nullopt, 0, 0});  // a panel blocks what is below

  Click({50, 50});
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(root.IsPointerOverInterface());

  cover.SetVisible(false);
  Click({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"under"}));

  under.SetVisible(false);
  EXPECT_FALSE(Move({50, 50}));
  EXPECT_FALSE(root.IsPointerOverInterface());
  // With nothing under the pointer the press is neither taken nor captured, so the rest of the
  // gesture stays with the map.
  EXPECT_FALSE(Send(PointerEvent::Kind::Down, {50, 50}));
  EXPECT_FALSE(root.IsPointerCaptured());
}

TEST_F(Events, LeaveComesWhenTheHoveredWidgetIsHiddenOrRemoved) {
  auto& panel = Box("panel", {0, 0, 200, 200});
  auto& button = panel.Add<ui::Button>("button", "B");
  button.onEnter = [&] { log.push_back("enter"); };
  button.onLeave = [&] { log.push_back("leave"); };
  root.Layout();
  Move(button.Bounds().Center());
  EXPECT_TRUE(button.IsHovered());

  // No pointer event follows, so the leave has to come from the hiding itself.
  panel.SetVisible(false);  // hiding a parent hides the button
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_FALSE(button.IsHovered());
  panel.SetVisible(true);
  root.Layout();  // it comes back under a still pointer
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave", "enter"}));

  // The leave must still reach the button as it goes. From here on panel and button may refer to
  // destroyed nodes, so the last check asks root.
  root.Top().Remove(panel);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
  EXPECT_EQ(root.Hovered(), nullptr);
}

TEST_F(Events, AButtonMayRemoveItsOwnWindowWhenClicked) {
  auto& window = Box("window", {0, 0, 200, 200});
  // The action takes away the window that holds the very button whose click is being handled, and
  // the stored action with it. The root must not rely on either once the action returns.
  auto& close = window.Add<ui::Button>("close", "X", [&] { root.Top().Remove(window); });
  close.onLeave = [&] { log.push_back("leave"); };
  root.Layout();
  Click(close.Bounds().Center());
  EXPECT_EQ(root.Find("window"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"leave"}));
  Move({10, 10});
  EXPECT_FALSE(root.IsPointerOverInterface());
}

TEST_F(Events, DragAndDropRunInOrderAndNeverEndInAClick) {
  auto& source = Box("source", {0, 0, 50, 50});
  auto& target = Box("target", {100, 0, 50, 50});
  auto& refuses = Box("refuses", {200, 0, 50, 50});
  source.onClick = [&](engine::PointerButton) { log.push_back("click"); };
  source.onDragBegin = [&] {
    log.push_back("begin");
    EXPECT_TRUE(root.IsPointerCaptured());
  };
  source.onDragEnd = [&](bool dropped) { log.push_back(dropped ? "end dropped" : "end"); };
  target.onDrop = [&](ui::Node& from) { log.push_back("drop from " + from.Name()); };
  refuses.onDrop = [&](ui::Node&) { log.push_back("wrong drop"); };
  // A refusal counts as no drop at all: onDrop is not called and the source's onDragEnd hears
  // false.
  refuses.acceptsDrop = [](ui::Node&) { return false; };

  // The midpoint, x = 75, lies between the boxes, and the release at 125 falls in the target.
  // onDrop runs before onDragEnd.
  Drag({25, 25}, {125, 25});
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "drop from source", "end dropped"}));
  EXPECT_FALSE(root.IsPointerCaptured());

  log.clear();
  Drag({25, 25}, {225, 25});
  Drag({25, 25}, {500, 500});  // over the map
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin", "end"}));

  log.clear();
  Move({25, 25});
  Send(PointerEvent::Kind::Down, {25, 25});
  // 5 across and 3 down is about 5.8 units from the press.
  Move({30, 28});  // inside the dead zone: still a click
  Send(PointerEvent::Kind::Up, {30, 28});
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(Events, ADragFromAWidgetCapturesThePointerUntilReleasedOverTheMap) {
  auto& source = Box("card", {0, 0, 50, 50});
  // An empty handler is enough to make the card something that can be dragged.
  source.onDragBegin = [] {};
  Move({25, 25});
  EXPECT_TRUE(Send(PointerEvent::Kind::Down, {25, 25}));
  EXPECT_TRUE(Move({400, 400}));  // the map must not pan under it
  // No widget lies at (400, 400); the running drag alone makes this true.
  EXPECT_TRUE(root.IsPointerOverInterface());
  EXPECT_TRUE(root.IsDragging());
  EXPECT_TRUE(Send(PointerEvent::Kind::Up, {400, 400}));
  EXPECT_FALSE(Move({410, 410}));
}

TEST_F(Events, TheDraggedPictureFollowsThePointerAndGoesAtTheEnd) {
  auto& source = Box("card", {0, 0, 50, 50});
  // The handler only fills the drag layer. Placing the picture and removing it are the root's
  // work.
  source.onDragBegin = [&] { root.DragLayer().Add<ui::Node>("ghost").SetMinSize({40, 40}); };
  Move({25, 25});
  Send(PointerEvent::Kind::Down, {25, 25});
  Move({200, 100});
  Move({300, 150});
  ASSERT_EQ(root.DragLayer().Children().size(), 1u);
  // Centred on the pointer: 300 - 20 and 150 - 20.
  EXPECT_EQ(root.DragLayer().Children().front()->Bounds(), (engine::Rect{280, 130, 40, 40}));
  EXPECT_EQ(root.Hovered(), nullptr);  // the picture takes no hits
  Send(PointerEvent::Kind::Up, {300, 150});
  EXPECT_TRUE(root.DragLayer().Children().empty());
}

TEST_F(Events, ALostReleaseDoesNotKeepThePointerCapturedForever) {
  auto& source = Box("card", {0, 0, 50, 50});
  source.onDragBegin = [&] { log.push_back("begin"); };
  source.onDragEnd = [&](bool dropped) { log.push_back(dropped ? "dropped" : "end"); };
  auto& button = Box("button", {100, 0, 50, 50});
  button.onClick = [&](engine::PointerButton) { log.push_back("click"); };
  Move({25, 25});
  Send(PointerEvent::Kind::Down, {25, 25});
  Move({200, 200});  // the release never comes
  // Click brings a new Down. The stale drag must be closed, undropped, before the other box gets
  // its click.
  Click({125, 25});
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "click"}));
  EXPECT_FALSE(root.IsPointerCaptured());
}

TEST_F(Events, HidingTheDragSourceEndsTheDrag) {
  auto& source = Box("card", {0, 0, 50, 50});
  source.onDragBegin = [&] { log.push_back("begin"); };
  source.onDragEnd = [&](bool dropped) { log.push_back(dropped ? "dropped" : "end"); };
  Move({25, 25});
  Send(PointerEvent::Kind::Down, {25, 25});
  Move({200, 200});
  // The source hears its end now; the Up that follows must not send a second one.
  source.SetVisible(false);
  Send(PointerEvent::Kind::Up, {200, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(Events, TooltipWaitsStaysOnTheCanvasAndTakesNoHits) {
  root.SetCanvasSize({800, 600});
  // Fills the bottom right corner, where a 300 by 100 tooltip laid out right and down from the
  // pointer would leave the canvas on both sides.
  auto& corner = Box("corner", {740, 560, 60, 40});
  corner.onClick = [&](engine::PointerButton) { log.push_back("click"); };
  corner.SetTooltip([](ui::Node& into) {
    into.Add<ui::Label>("text", "A long tooltip line").SetMinSize({300, 100});
  });
  Move({790, 590});
  // 0.1 seconds is too short a wait; together with the 0.5 below it is long enough.
  root.Update(0.1f);
  EXPECT_EQ(root.TooltipOwner(), nullptr);
  root.Update(0.5f);
  ASSERT_EQ(root.TooltipOwner(), &corner);
  const engine::Rect tip = root.TooltipLayer().Children().front()->Bounds();
  EXPECT_GE(tip.x, 0);
  EXPECT_LE(tip.x + tip.w, 800);
  EXPECT_LE(tip.y + tip.h, 600);
  EXPECT_LT(tip.y + tip.h, 590);  // above the pointer, not under it

  // A press where the tooltip lies still reaches what is under it.
  auto& under = Box("under", {tip.x, tip.y, 20, 20});
  under.onClick = [&](engine::PointerButton) { log.push_back("under"); };
  Click({tip.x + 5, tip.y + 5});
  EXPECT_EQ(log, (std::vector<std::string>{"under"}));
  EXPECT_EQ(root.TooltipOwner(), nullptr);  // moving off its owner took it away
}

TEST_F(Events, ScrollViewClipsDrawingAndHitsAndScrollsByWheelAndDrag) {
  auto& scroll = root.Top().Add<ui::ScrollView>("list", ui::Size{200, 100});
  scroll.Content().SetAnchor(ui::Anchor::TopLeft);
  for (int i = 0; i < 5; ++i) {
    auto& item = scroll.Content().Add<ui::Button>("item" + std::to_string(i), "Item " + std::to_string(i),
                                                  [this, i] { log.push_back("item" + std::to_string(i)); });
    item.SetMinSize({200, 50});
  }
  root.Layout();
  // 5 items of 50 with gaps of 8: 282 tall in a 100 high view.
  EXPECT_EQ(scroll.MaxOffset(), 182);
  // Items start 58 units apart, so item 2 lies at 116, below the view's edge at 100.
  const ui::Node* third = root.Find("list/item2");
  EXPECT_GE(third->Bounds().y, 100);
  Click({100, 110});  // where item 2 would be, outside the view
  EXPECT_TRUE(log.empty());

  root.HandlePointer({.kind = PointerEvent::Kind::Wheel, .position = {100, 50}, .wheel = -10});
  EXPECT_EQ(scroll.Offset(), 182);  // clamped at the end
  // 25 in the view is 25 + 182 = 207 in the content, inside item 3, which spans 174 to 224.
  Click({100, 25});
  EXPECT_EQ(log, (std::vector<std::string>{"item3"}));

  log.clear();
  // The whole 100 units count, dead zone included: 182 - 100 = 82.
  Drag({100, 25}, {100, 125});  // dragging a button scrolls the list and clicks nothing
  EXPECT_EQ(scroll.Offset(), 82);
  EXPECT_TRUE(log.empty());

  // Drops the texts of earlier draws, so the clips examined below belong to this one.
  painter.texts.clear();
  root.Draw(painter);
  // Item 0 now starts at -82, wholly above the view. It is still painted, and the clip keeps it
  // from showing.
  const auto* drawn = painter.FindText("Item 0");
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->clips.size(), 1u);
  EXPECT_EQ(drawn->clips[0], (engine::Rect{0, 0, 200, 100}));
  EXPECT_EQ(painter.ClipDepth(), 0);
}

TEST_F(Events, AStickyLogFollowsNewLinesUntilScrolledBack) {
  // This log is the scroll view and hides the fixture's member of the same name.
  auto& log = root.Top().Add<ui::ScrollView>("log", ui::Size{200, 100});
  const auto addLine = [&] { log.Content().Add<ui::Node>("").SetMinSize({200, 42}); };
  for (int i = 0; i < 3; ++i) addLine();
  // Asked for before the first layout, so the request has to last until Layout has measured the
  // lines, and beyond it for later ones.
  log.ScrollToEnd(true);
  root.Layout();
  EXPECT_EQ(log.Offset(), 42);  // 3 x 42 + 2 x 8 - 100
  addLine();
  root.Layout();
  // 4 x 42 + 3 x 8 - 100.
  EXPECT_EQ(log.Offset(), 92);
  root.HandlePointer({.kind = PointerEvent::Kind::Wheel, .position = {100, 50}, .wheel = 1});
  addLine();
  root.Layout();
  EXPECT_EQ(log.Offset(), 92 - ui::ScrollView::kWheelStep);  // the player reads back: it stays
}

TEST_F(Events, SliderFollowsThePointerInsteadOfScrollingItsList) {
  auto& scroll = root.Top().Add<ui::ScrollView>("list", ui::Size{300, 100});
  // The slider runs from 0 to 10, so -1 would show that the callback never ran.
  float heard = -1;
  auto& slider = scroll.Content().Add<ui::Slider>("volume", 0.0f, 10.0f, 5.0f, [&](float v) { heard = v; });
  // Makes the content taller than the view; with nothing to scroll, an offset of 0 would prove
  // nothing.
  scroll.Content().Add<ui::Node>("filler").SetMinSize({300, 400});
  root.Layout();
  const engine::Rect track = slider.ContentBounds();
  // 0.8 of the track on a range of 0 to 10 is 8. The pointer also rises to y = 0, which would
  // scroll the list if the list took the drag.
  Drag(slider.Bounds().Center(), {track.x + track.w * 0.8f, 0});
  EXPECT_NEAR(heard, 8, 0.01);
  EXPECT_EQ(scroll.Offset(), 0);
  // Far to the left of the track, the value stops at the low end of its range.
  Drag(slider.Bounds().Center(), {-100, 24});
  EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
