/*
 * Builds small widget trees, lays them out and compares the resulting rectangles with sums done by
 * hand. Sizes flow up from the smallest size of the children, plus gaps and padding, and places
 * flow down from the canvas and the anchors. Text is measured by the fake painter at a fixed width
 * a character, so the size of a label can be computed too. The last test runs FindLayoutFaults
 * over a tree built to be wrong and expects an exact list of complaints.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "fake_painter.h"
#include "support/layout_check.h"

namespace {

using engine::Rect;
using ui::Size;

class Layout : public testing::Test {
 protected:
  void Lay() { root.Layout(); }
  test::FakePainter painter;
  ui::Root root{painter};
};

TEST_F(Layout, NestedRowsColumnsAndGridsPlaceChildrenWithoutOverlap) {
  // Cross::Start lets the row and the grid keep their own widths: the grid stays 38 wide under a
  // row of 108.
  auto& column = root.Top().Add<ui::Column>("panel", 8.0f, ui::Cross::Start);
  column.SetPadding(ui::Insets::All(16));
  auto& row = column.Add<ui::Row>("row", 8.0f);
  row.Add<ui::Node>("a").SetMinSize({40, 20});
  row.Add<ui::Node>("b").SetMinSize({60, 30});
  auto& grid = column.Add<ui::Grid>("grid", 3, 4.0f);
  // Heights run from 10 to 14, so cells 0 to 2 must stretch to 12, and cells 3 and 4 to 14.
  for (int i = 0; i < 5; ++i) grid.Add<ui::Node>("cell" + std::to_string(i)).SetMinSize({10, 10 + float(i)});
  Lay();

  // b makes the row 30 high, so a sits (30 - 20) / 2 = 5 below the padding of 16.
  EXPECT_EQ(root.Find("panel/row/a")->Bounds(), (Rect{16, 21, 40, 20}));  // centred across the row
  EXPECT_EQ(root.Find("panel/row/b")->Bounds(), (Rect{64, 16, 60, 30}));
  EXPECT_EQ(row.Bounds(), (Rect{16, 16, 108, 30}));
  // Three to a row; a row is as tall as its tallest cell.
  EXPECT_EQ(root.Find("panel/grid/cell0")->Bounds(), (Rect{16, 54, 10, 12}));
  EXPECT_EQ(root.Find("panel/grid/cell2")->Bounds(), (Rect{44, 54, 10, 12}));
  // 54 + 12 + a gap of 4 = 70.
  EXPECT_EQ(root.Find("panel/grid/cell3")->Bounds(), (Rect{16, 70, 10, 14}));
  EXPECT_EQ(grid.Bounds(), (Rect{16, 54, 38, 30}));
  // 16 + 108 + 16 wide, and 16 + 30 + 8 + 30 + 16 high.
  EXPECT_EQ(column.Bounds(), (Rect{0, 0, 140, 100}));
}

TEST_F(Layout, HiddenChildrenTakeNoRoomAndGrowShareTheSpareLength) {
  auto& row = root.Top().Add<ui::Row>("bar", 10.0f, ui::Cross::Stretch);
  row.SetMinSize({300, 50});
  row.Add<ui::Node>("fixed").SetMinSize({50, 20});
  // Hidden, it costs the row neither its 80 units nor a gap.
  row.Add<ui::Node>("gone").SetMinSize({80, 20}).SetVisible(false);
  row.Add<ui::Node>("one").SetGrow(1);
  row.Add<ui::Node>("two").SetGrow(3);
  Lay();
  // 300 - 50 - two gaps of 10 = 230 spare, split 1:3.
  EXPECT_EQ(root.Find("bar/fixed")->Bounds(), (Rect{0, 0, 50, 50}));
  EXPECT_EQ(root.Find("bar/one")->Bounds(), (Rect{60, 0, 57.5f, 50}));
  // 230 x 3 / 4 = 172.5, starting at 60 + 57.5 + 10.
  EXPECT_EQ(root.Find("bar/two")->Bounds(), (Rect{127.5f, 0, 172.5f, 50}));
}

TEST_F(Layout, AnchorsHugEdgesAndCornersWithOffsets) {
  root.SetCanvasSize({1000, 600});
  // Offsets run right and down, so a negative one moves a box inward from the right or bottom
  // edge: 1000 - 100 - 16 = 884. For Center, (1000 - 100) / 2 + 10 = 460.
  const struct {
    ui::Anchor anchor;
    engine::Vec2 offset;
    Rect expected;
  } cases[] = {
      {ui::Anchor::TopLeft, {16, 16}, {16, 16, 100, 50}},
      {ui::Anchor::TopRight, {-16, 16}, {884, 16, 100, 50}},
      {ui::Anchor::BottomRight, {-16, -16}, {884, 534, 100, 50}},
      {ui::Anchor::Bottom, {0, 0}, {450, 550, 100, 50}},
      {ui::Anchor::Center, {10, -10}, {460, 265, 100, 50}},
      {ui::Anchor::Left, {0, 0}, {0, 275, 100, 50}},
  };
  for (const auto& c : cases) {
    // Leaves one box at a time, so Find returns the one of this case.
    root.Top().Clear();
    root.Top().Add<ui::Node>("box").SetMinSize({100, 50}).SetAnchor(c.anchor, c.offset);
    Lay();
    EXPECT_EQ(root.Find("box")->Bounds(), c.expected) << static_cast<int>(c.anchor);
  }
  root.Top().Clear();
  root.Top().Add<ui::Node>("all").SetAnchor(ui::Anchor::Fill);
  Lay();
  EXPECT_EQ(root.Find("all")->Bounds(), (Rect{0, 0, 1000, 600}));
}

TEST_F(Layout, BoxesGrowOrWrapToFitLongerText) {
  // A button grows with its label; the 20-unit body text is 10 units a character.
  auto& button = root.Top().Add<ui::Button>("go", "Go");
  auto& icon = root.Top().Add<ui::Button>("icon", "");
  icon.SetAnchor(ui::Anchor::Right);
  Lay();
  EXPECT_EQ(button.Bounds().w, 16 + 20 + 16);
  EXPECT_GE(button.Bounds().h, 48);
  EXPECT_EQ(icon.Bounds().w, 48);  // nothing in it: still a finger wide
  button.SetLabel("Comenzar partida");
  Lay();
  EXPECT_EQ(button.Bounds().w, 16 + 160 + 16);

  // A wrapping label in a narrow column keeps to the width and grows in height.
  auto& column = root.Top().Add<ui::Column>("column");
  column.SetMaxWidth(100).SetAnchor(ui::Anchor::TopLeft, {0, 100});
  // 14 characters need 140 units, more than the 100 allowed. Breaking after the second word gives
  // a line of 90 and two lines of 20 in height.
  auto& label = column.Add<ui::Label>("text", "aaaa bbbb cccc");
  label.SetWrap(true);
  auto& below = column.Add<ui::Node>("below");
  below.SetMinSize({10, 10});
  Lay();
  EXPECT_EQ(label.Bounds().h, 40);  // "aaaa bbbb" and "cccc"
  EXPECT_LE(label.Bounds().w, 100);
  EXPECT_EQ(below.Bounds().y, label.Bounds().y + 40 + 8);
}

TEST_F(Layout, GridSnapRoundsUpToEightUnits) {
  auto& box = root.Top().Add<ui::Node>("box");
  // Rounds up even where the lower multiple is nearer: 41 goes to 48, not 40.
  box.SetMinSize({41, 17}).SetGridSnap(true);
  Lay();
  EXPECT_EQ(box.Bounds().w, 48);
  EXPECT_EQ(box.Bounds().h, 24);
}

TEST_F(Layout, PathsLookThroughUnnamedContainers) {
  auto& window = root.Top().Add<ui::Column>("inventory");
  // An empty name adds no part to the path, and Find and Path must agree on that.
  auto& grid = window.Add<ui::Grid>("", 4);
  auto& slot = grid.Add<ui::Node>("slot3");
  EXPECT_EQ(root.Find("inventory/slot3"), &slot);
  EXPECT_EQ(slot.Path(), "inventory/slot3");
  EXPECT_EQ(root.Find("inventory/slot4"), nullptr);
  EXPECT_EQ(root.Find("slot3"), nullptr);  // only through unnamed ones
}

}  // namespace

namespace {

TEST_F(Layout, FaultCheckFindsCutTextOverlapsSmallTargetsAndControlsOffTheCanvas) {
  root.SetCanvasSize({300, 200});
  EXPECT_TRUE(ui::FindLayoutFaults(root).empty());
  auto& full = root.Top().Add<ui::Node>("full");
  full.SetAnchor(ui::Anchor::Fill);
  full.SetBackground({engine::Color::Hex("#1c1f1d"), std::nullopt, 0, 0});
  // One cause gives three faults: two for the text, and one for full, which is held to the canvas
  // and cannot grow to 400.
  full.Add<ui::Label>("long", std::string(40, 'x'));  // 400 wide on a 300 canvas
  root.Top().Add<ui::Label>("one", "first").SetAnchor(ui::Anchor::Bottom);
  // The first text spans 125 to 175 and this one 130 to 190 on the same line. The clash is
  // reported once, under the later label.
  root.Top().Add<ui::Label>("two", "second").SetAnchor(ui::Anchor::Bottom, {10, 0});
  // The click handler makes this box a target, so the finger size applies to it.
  root.Top().Add<ui::Node>("tiny").SetMinSize({20, 20}).SetAnchor(ui::Anchor::Center).onClick =
      [](engine::PointerButton) {};
  // 72 wide and pushed 40 past the right edge, the button spans 268 to 340 and its label 284 to
  // 324.
  root.Top().Add<ui::Button>("away", "Away").SetAnchor(ui::Anchor::TopRight, {40, 0});

  std::vector<std::string> found;
  for (const auto& fault : ui::FindLayoutFaults(root)) found.push_back(fault.path + ": " + fault.what);
  // Sorting makes the check independent of the order of the search. "away/label" comes before
  // "away:" because the slash sorts below the colon.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found,
            (std::vector<std::string>{"away/label: text off the canvas", "away: off the canvas",
                                      "full/long: text off the canvas", "full/long: text outside its box",
                                      "full: squeezed below the size it needs", "tiny: smaller than a finger",
                                      "two: text over one"}));
}

}  // namespace
