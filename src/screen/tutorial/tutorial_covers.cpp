/*
 * Decides which parts of the screen the tutorial blocks and which it points at, and draws both.
 * The flags in the game's tutorial state and the widgets' current bounds are read anew on each hit
 * test and each draw, so no rectangle is kept between them. HitTest and DrawContent share the same
 * block check and button covers, which keeps what looks covered and what takes the pointer the
 * same. Highlights and arrows are only drawn and never stop the pointer.
 */
#include "screen/tutorial/tutorial_covers.h"

#include <algorithm>
#include <string>

#include "model/game_manager.h"
#include "screen/kit/palette.h"

namespace tutorial {
namespace {

// The columns of the group's buttons, each covered button by button.
const std::vector<std::string_view> kActionButtons{"hud/group/actions", "hud/hudButtons/groupButtons"};
// The inventory button, which the later covers leave free and a pointer shows.
constexpr std::string_view kInventoryButton = "inventory";
// The button is looked up in both places; whichever of them is shown gets highlighted.
const std::vector<std::string_view> kInventoryButtonPaths{"hud/hudButtons/groupButtons/inventory",
                                                          "hud/group/actions/inventory"};
const std::vector<std::string_view> kCornerButtons{"hud/group/guard", "hud/group/throw",
                                                   "hud/group/swapThrowable", "hud/group/swapAll"};

constexpr float kCoverAlpha = 0.6f;
constexpr float kBlockAlpha = 0.45f;
constexpr float kRingGap = 6;
constexpr float kRingWidth = 4;
constexpr float kGlowWidth = 12;
constexpr float kArrowSide = 48;
// The arrow's rest height in its bob, which takes it this much nearer to what it shows.
constexpr float kArrowRest = 40;
const engine::Color kArrowColour = engine::Color::Hex("#66ae2a");

// Grows the rectangle on all four sides: {100, 100, 48, 48} by 6 becomes {94, 94, 60, 60}.
ui::Rect Inflate(ui::Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The comparisons are strict, so rectangles that only share an edge do not overlap. The arrow
// placement in DrawContent relies on this.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The list must not be empty, since the first rectangle is the starting value. Pointed checks this
// before it calls.
ui::Rect Union(const std::vector<ui::Rect>& rects) {
  ui::Rect all = rects.front();
  for (const ui::Rect& r : rects) {
    // The far edges are taken before x and y move, as they depend on the old ones. {0, 0, 10, 10}
    // with {20, 5, 10, 10} has its edges at 30 and 15 and gives {0, 0, 30, 15}.
    const float right = std::max(all.x + all.w, r.x + r.w), bottom = std::max(all.y + all.h, r.y + r.h);
    all.x = std::min(all.x, r.x);
    all.y = std::min(all.y, r.y);
    all.w = right - all.x;
    all.h = bottom - all.y;
  }
  return all;
}

}  // namespace

TutorialCovers::TutorialCovers(const GameManager& game, ui::Node& interface)
    : game_(game), interface_(interface) {
  // The node has to span the whole canvas: its bounds are both the area the full block paints and
  // the limit of its hit test.
  SetAnchor(ui::Anchor::Fill);
}

std::vector<ui::Rect> TutorialCovers::Shown(const std::vector<std::string_view>& paths) {
  std::vector<ui::Rect> rects;
  for (const std::string_view path : paths) {
    const ui::Node* node = interface_.Find(path);
    // Paths that lead to no widget, to a hidden one or to one without area are left out, so the
    // result can be shorter than the list or empty.
    if (node && node->IsShown() && node->Bounds().w > 0 && node->Bounds().h > 0)
      rects.push_back(node->Bounds());
  }
  return rects;
}

std::vector<ui::Rect> TutorialCovers::ButtonCovers() {
  const TutorialState& t = game_.ui.tutorial;
  if (!t.isBlockButtonsShown && !t.isBlockButtonsButInventoryShown) return {};
  // When both flags are set the full cover wins, and the inventory button is covered too.
  const bool inventoryFree = !t.isBlockButtonsShown;
  std::vector<ui::Rect> rects = Shown(kCornerButtons);
  for (const ui::Rect& r : ActionButtons(inventoryFree)) rects.push_back(r);
  return rects;
}

std::vector<ui::Rect> TutorialCovers::ActionButtons(bool butInventory) {
  std::vector<ui::Rect> rects;
  for (const std::string_view path : kActionButtons) {
    const ui::Node* column = interface_.Find(path);
    if (!column || !column->IsShown()) continue;
    for (const auto& button : column->Children()) {
      // The column was already checked as shown, so only the button's own visibility is left to
      // test.
      if (!button->IsVisible() || (butInventory && button->Name() == kInventoryButton)) continue;
      rects.push_back(button->Bounds());
    }
  }
  return rects;
}

std::vector<ui::Rect> TutorialCovers::Highlights() {
  std::vector<ui::Rect> rings;
  if (game_.ui.tutorial.isActionsButtonsPointerShown) {
    // Each button on its own: they stand at both ends of the group panel.
    for (const ui::Rect& r : Shown(kCornerButtons)) rings.push_back(r);
    for (const ui::Rect& r : ActionButtons(false)) rings.push_back(r);
  }
  // Everything pointed at is also a highlight, so DrawContent gives each arrow's target a ring and
  // keeps arrows off it.
  for (const ui::Rect& r : Pointed()) rings.push_back(r);
  return rings;
}

std::vector<ui::Rect> TutorialCovers::Pointed() {
  const TutorialState& t = game_.ui.tutorial;
  std::vector<ui::Rect> rings;
  const auto add = [&](bool shown, const std::vector<std::string_view>& paths) {
    if (!shown) return;
    const std::vector<ui::Rect> rects = Shown(paths);
    // Several paths make one ring around them all, and so one arrow; if none is shown there is
    // neither.
    if (!rects.empty()) rings.push_back(Union(rects));
  };
  add(t.isActionPointsShown, {"hud/group/actionPoints"});
  add(t.isAttackPowerShown, {"hud/group/attackPower"});
  add(t.isCharPortraitPointerShown, {"hud/group/portrait"});
  add(t.isCharacterListPointerShown, {"hud/group/cards"});
  add(t.isSelectActionsButtonShown, kInventoryButtonPaths);
  add(t.isNextTurnSelectPointerShown, {"hud/turn/nextTurn"});
  return rings;
}

bool TutorialCovers::IsBlockShown() const {
  // An event lies under the tutorial, and stays free.
  return game_.ui.tutorial.isBlockShown && !game_.ui.panels.event;
}

// Returning this node takes the pointer from the widgets below, and null lets it through. The full
// block is tested first because it covers every point within the bounds.
ui::Node* TutorialCovers::HitTest(ui::Vec2 point) {
  if (!IsShown() || !Bounds().Contains(point)) return nullptr;
  if (IsBlockShown()) return this;
  for (const ui::Rect& r : ButtonCovers()) {
    if (r.Contains(point)) return this;
  }
  return nullptr;  // the highlights let the pointer through to what they show
}

void TutorialCovers::DrawContent(ui::Painter& painter) {
  if (IsBlockShown()) painter.FillRect(Bounds(), kit::colour::kInk.WithAlpha(kBlockAlpha));
  for (const ui::Rect& r : ButtonCovers())
    painter.FillRect(r, kit::colour::kInk.WithAlpha(kCoverAlpha), kit::kRadius);
  const std::vector<ui::Rect> rings = Highlights();
  // The timer is updated on every draw, also with no highlights, so that it learns when they
  // disappear.
  const double shown = arrowsShown_.Update(!rings.empty(), game_.clock.RealNow().count());
  // The bob is 0 at the rest height of 40 and grows to 40 as the arrow's position falls to 0.
  const float bob = kArrowRest - kit::GreenArrowPosition(shown).y;
  for (const ui::Rect& r : rings) {
    painter.StrokeRect(Inflate(r, kRingGap + kGlowWidth / 2), kit::colour::kAccent.WithAlpha(0.3f),
                       kGlowWidth, kit::kRadius * 3);
    painter.StrokeRect(Inflate(r, kRingGap), kit::colour::kAccent, kRingWidth, kit::kRadius * 2);
  }
  // What a box points at gets an arrow above it, or below it, where the arrow's whole bob stays
  // on the screen clear of the highlights and the other arrows.
  std::vector<ui::Rect> taken;
  taken.reserve(rings.size());
  for (const ui::Rect& r : rings) taken.push_back(Inflate(r, kRingGap + kGlowWidth));
  for (const ui::Rect& r : Pointed()) {
    // For a target {500, 700, 100, 40} the gap is 6 + 12 = 18 and x is 526. The box above spans
    // 594 to 682 and the one below 758 to 846, each 48 for the arrow plus 40 for its travel. The
    // gap equals the growth of the rectangles in `taken`, so a box touches its own target's
    // highlight without overlapping it; a smaller gap would rule out both places.
    const float x = r.x + r.w / 2 - kArrowSide / 2, gap = kRingGap + kGlowWidth;
    const ui::Rect above{x, r.y - gap - kArrowSide - kArrowRest, kArrowSide, kArrowSide + kArrowRest};
    const ui::Rect below{x, r.y + r.h + gap, kArrowSide, kArrowSide + kArrowRest};
    const auto fits = [&](const ui::Rect& a) {
      if (a.y < Bounds().y || a.y + a.h > Bounds().y + Bounds().h) return false;
      return std::none_of(taken.begin(), taken.end(), [&](const ui::Rect& t) { return Overlap(a, t); });
    };
    if (fits(above)) {
      painter.Image("buttons/arrow_down", {x, above.y + bob, kArrowSide, kArrowSide}, {.tint = kArrowColour});
      // The whole travel is reserved, not just the arrow's present place, so later arrows keep
      // clear of it. Targets that come earlier in Pointed therefore get first choice.
      taken.push_back(above);
    } else if (fits(below)) {
      // This arrow moves the other way: it rests 40 under the top of its box and rises towards the
      // target as the bob grows. If neither place fits, the target keeps its ring and gets no
      // arrow.
      painter.Image("buttons/arrow_up", {x, below.y + kArrowRest - bob, kArrowSide, kArrowSide},
                    {.tint = kArrowColour});
      taken.push_back(below);
    }
  }
}

}  // namespace tutorial
