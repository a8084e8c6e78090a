#include "screen/kit/ui_screen.h"

#include "engine/app/app.h"
#include "engine/graphics/renderer.h"

namespace kit {

UiScreen::UiScreen(engine::App& app) : app_(app), root_(app.Graphics()) {}

void UiScreen::LayOut() {
  const engine::Vec2 canvas = app_.CanvasSize();
  root_.SetCanvasSize({canvas.x, canvas.y});
  root_.Layout();
}

void UiScreen::Update(double seconds) { root_.Update(static_cast<float>(seconds)); }

void UiScreen::Draw(engine::Painter& painter) {
  LayOut();
  DrawBehind(painter);
  root_.Draw(painter);
  // What a closed window will need drawn is made a little each frame, so that it opens at once.
  constexpr double kPrepareSeconds = 0.002;
  root_.PrepareHidden(painter, kPrepareSeconds);
}

bool UiScreen::OnPointer(const engine::PointerEvent& event) {
  LayOut();
  return root_.HandlePointer(event);
}

void UiScreen::OnKey(const engine::KeyEvent& event) {
  if (!root_.HandleKey(event)) OnFreeKey(event);
}

void UiScreen::OnText(const engine::TextInputEvent& event) { root_.HandleText(event); }

}  // namespace kit
