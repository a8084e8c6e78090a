/*
 * Draws a named picture into the node's content area, either stretched over it or fitted inside it
 * at a set aspect.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace ui {

Image::Image(std::string_view picture, Size size) : picture_(picture) { SetMinSize(size); }

Image& Image::SetPicture(std::string_view picture) {
  picture_ = std::string(picture);
  return *this;
}

Image& Image::SetRotation(float degrees) {
  style_.rotationDegrees = degrees;
  return *this;
}

Image& Image::SetTint(Color tint) {
  style_.tint = tint;
  return *this;
}

Image& Image::SetAspect(float aspect) {
  aspect_ = aspect;
  return *this;
}

Rect Image::PictureRect() const {
  const Rect box = ContentBounds();
  if (aspect_ <= 0 || box.h <= 0) return box;
  // Tries the full width first, then falls back to the full height. In a 100 x 50 box, aspect 1
  // gives a height of 100, too tall, so it becomes 50 x 50, 25 in from the left.
  float w = box.w, h = box.w / aspect_;
  if (h > box.h) h = box.h, w = box.h * aspect_;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

void Image::DrawContent(Painter& painter) {
  if (picture_.empty()) return;
  painter.Image(picture_, PictureRect(), style_);
}

}  // namespace ui
