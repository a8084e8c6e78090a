// The game's one bar: how full something is (health, progress), with an optional centred
// reading such as "12 / 14".
#pragma once

#include <string_view>

#include "engine/ui/node.h"

namespace ui {
class Label;
}

namespace kit {

class Bar : public ui::Node {
 public:
  explicit Bar(engine::Color fill, ui::Size size = {160, 24});

  Bar& SetFill(float fraction);  // 0 to 1
  Bar& SetValue(int value, int max, bool showReading = true);
  Bar& SetColor(engine::Color fill);
  float Fill() const { return fraction_; }
  ui::Label& Reading() { return *reading_; }  // "reading"

 protected:
  void DrawContent(engine::Painter& painter) override;

 private:
  engine::Color color_;
  float fraction_ = 0;
  ui::Label* reading_;
};

}  // namespace kit
