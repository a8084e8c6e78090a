// A pressable box with a label, an icon or both, at least a finger's size each way.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/node.h"

namespace ui {

class Image;
class Label;

struct ButtonStyle {
  Skin skin{.normal = {Color::Hex("#2a2e2b"), Color::Hex("#4a5049"), 2, 4},
            .hover = {Color::Hex("#343934"), Color::Hex("#9aa08f"), 2, 4},
            .pressed = {Color::Hex("#1c1f1d"), Color::Hex("#f2b632"), 2, 4},
            .disabled = {Color::Hex("#232624"), Color::Hex("#343934"), 2, 4}};
  engine::TextStyle text{};
  Color disabledText = Color::Hex("#6b7066");
  Color disabledIcon = Color::Hex("#ffffff80");
  float gap = 8;
};

class Button : public Node {
 public:
  static constexpr float kMinSide = 48;

  // The label is markup. The action runs on a click with the primary button; set onClick to
  // hear the other buttons too.
  explicit Button(std::string_view label = {}, std::function<void()> action = {});

  Button& SetLabel(std::string_view markup);
  Button& SetIcon(std::string_view picture, Size size = {32, 32});
  Button& SetAction(std::function<void()> action);
  Button& SetStyle(const ButtonStyle& style);
  // A second, smaller line under the label, named "detail".
  Button& SetDetail(std::string_view markup, const engine::TextStyle& style);

  Label& GetLabel();  // named "label"
  Image& GetIcon();   // named "icon"; hidden until it has a picture
  const ButtonStyle& Style() const { return style_; }

  bool Clickable() const override { return true; }

 protected:
  Size MeasureContent(TextMeasurer& measurer, float availableWidth) override;
  void ArrangeContent(TextMeasurer& measurer, Rect content) override;
  void DrawChildren(Painter& painter) override;

 private:
  ButtonStyle style_;
  Image* icon_;
  Label* label_;
  Label* detail_ = nullptr;
};

}  // namespace ui
