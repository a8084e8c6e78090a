// A picture by name, tinted, shaped and turned.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/node.h"

namespace ui {

class Image : public Node {
 public:
  explicit Image(std::string_view picture = {}, Size size = {48, 48});

  Image& SetPicture(std::string_view picture);
  Image& SetTint(Color tint);
  // Width over height of the picture: drawn that shape, centred in its box. 0 stretches it.
  Image& SetAspect(float aspect);
  Image& SetRotation(float degrees);  // about its centre, clockwise

  const std::string& Picture() const { return picture_; }
  const engine::ImageStyle& Style() const { return style_; }
  Rect PictureRect() const;

 protected:
  void DrawContent(Painter& painter) override;

 private:
  std::string picture_;
  engine::ImageStyle style_;
  float aspect_ = 0;
};

}  // namespace ui
