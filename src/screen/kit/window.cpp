#include "screen/kit/window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screen/kit/palette.h"
#include "screen/kit/view_effects.h"

namespace kit {

namespace {

// The panel that a window's title bar drags: the window, or the row or column that lays it out
// beside others; none when that is laid out itself, or fills its place.
ui::Node* DraggedPanel(ui::Node& window) {
  ui::Node* panel = &window;
  while (panel->Parent() &&
         (dynamic_cast<ui::Line*>(panel->Parent()) || dynamic_cast<ui::Grid*>(panel->Parent()))) {
    panel = panel->Parent();
  }
  if (!panel->Parent() || panel->GetAnchor() == ui::Anchor::Fill) return nullptr;
  return panel;
}

// The title bar: pressed and moved, it drags its panel about, kept inside the panel's parent. A
// window the player can close can be moved; a question that waits for its answer stays put.
class TitleBar final : public ui::Row {
 public:
  explicit TitleBar(ui::Node& window) : ui::Row(kGap, ui::Cross::Center), window_(window) {}

  void SetClose(const ui::Node& close) { close_ = &close; }
  bool Clickable() const override { return close_ && close_->IsVisible(); }
  bool TracksPointer() const override { return true; }

  void PointerDown(ui::Vec2 point, engine::PointerButton) override {
    panel_ = DraggedPanel(window_);
    if (!panel_) return;
    startOffset_ = panel_->AnchorOffset();
    startCentre_ = Centre(*panel_);
    drag_.OnBeginDrag(FromMiddle(point) - startCentre_);
  }

  void PointerMove(ui::Vec2 point) override {
    if (!panel_ || !panel_->Parent()) return;
    const ui::Rect canvas = panel_->Parent()->ContentBounds();
    const ui::Rect bounds = panel_->Bounds();
    const engine::Vec2 centre = drag_.OnDrag(
        FromMiddle(point), {.canvasSize = {canvas.w, canvas.h}, .panelSize = {bounds.w, bounds.h}});
    panel_->SetAnchor(panel_->GetAnchor(), {startOffset_.x + (centre.x - startCentre_.x),
                                            startOffset_.y - (centre.y - startCentre_.y)});
  }

 private:
  // A point of the screen in the canvas units of the drag: from the parent's middle, y up.
  engine::Vec2 FromMiddle(ui::Vec2 point) const {
    const ui::Rect canvas = panel_->Parent()->ContentBounds();
    return {point.x - (canvas.x + canvas.w / 2), (canvas.y + canvas.h / 2) - point.y};
  }
  engine::Vec2 Centre(const ui::Node& panel) const {
    const ui::Rect b = panel.Bounds();
    return FromMiddle({b.x + b.w / 2, b.y + b.h / 2});
  }

  ui::Node& window_;
  const ui::Node* close_ = nullptr;
  ui::Node* panel_ = nullptr;
  ui::Vec2 startOffset_{};
  engine::Vec2 startCentre_{};
  DragWindow drag_;
};

}  // namespace

Window::Window(std::string_view title, std::function<void()> onClose) : ui::Column(kPad, ui::Cross::Stretch) {
  SetBackground({colour::kPanel, colour::kBorder, kBorderWidth, kRadius});
  SetPadding(ui::Insets::All(kPad));
  SetGridSnap(true);
  SetAnchor(ui::Anchor::Center);

  auto& header = Add<TitleBar>("header", *this);
  header_ = &header;
  title_ = &header.Add<ui::Label>("title", title, kit::Title());
  title_->SetGrow(1);
  counter_ = &header.Add<ui::Label>("counter", "", Body(colour::kQuietText));
  counter_->SetVisible(false);
  close_ = &header.Add<ui::Button>("close");
  ui::ButtonStyle closeStyle;
  const ui::BoxStyle none{std::nullopt, std::nullopt, 0, 0};
  closeStyle.skin = {
      none, {colour::kRaisedHover, std::nullopt, 0, kRadius}, {colour::kInk, std::nullopt, 0, kRadius}, none};
  close_->SetStyle(closeStyle);
  close_->SetIcon("interface/close", {32, 32});
  close_->SetPadding(ui::Insets::All(kGap));
  header.SetClose(*close_);
  // The accent rule under the title bar.
  auto& rule = Add<ui::Node>("");
  rule.SetMinSize({0, kBorderWidth});
  rule.SetBackground({colour::kAccent, std::nullopt, 0, 0});
  rule.SetBlocksPointer(false);
  rule_ = &rule;
  SetOnClose(std::move(onClose));
}

Window& Window::SetTitle(std::string_view markup) {
  title_->SetText(markup);
  return *this;
}

Window& Window::SetHeaderShown(bool shown) {
  header_->SetVisible(shown);
  rule_->SetVisible(shown);
  return *this;
}

Window& Window::SetCounter(std::string_view markup) {
  counter_->SetText(markup);
  counter_->SetVisible(!markup.empty());
  return *this;
}

Window& Window::SetOnClose(std::function<void()> onClose) {
  close_->SetVisible(static_cast<bool>(onClose));
  close_->SetAction(std::move(onClose));
  return *this;
}

}  // namespace kit
