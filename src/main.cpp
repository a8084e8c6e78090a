// Starts Stragglers: the window, then the first screen.
#include <cstdio>
#include <memory>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "screen/game_screen.h"

namespace {

// The first screen until the real loading screen takes its name: the background and the logo.
class FirstScreen final : public engine::Screen {
 public:
  explicit FirstScreen(engine::App& app) : app_(app) {}
  void Draw(engine::Painter& painter) override {
    const engine::Vec2 canvas = app_.CanvasSize();
    if (painter.HasImage("logo")) {
      constexpr float kSide = 480;
      painter.Image("logo", {(canvas.x - kSide) / 2, (canvas.y - kSide) / 2, kSide, kSide});
    }
  }
  void OnKey(const engine::KeyEvent& event) override {
    if (event.down && event.key == "Escape") app_.Quit();
  }

 private:
  engine::App& app_;
};

}  // namespace

int main() {
  engine::AppOptions options;
  options.fullScreen = true;
  engine::App app(options);
  if (!app.IsOpen()) {
    std::fprintf(stderr, "Stragglers cannot open a window.\n");
    return 1;
  }
  app.SetBackground(engine::Color::Hex("#1c1f1d"));
  app.RegisterScreen("loading", [](engine::App& a) { return std::make_unique<FirstScreen>(a); });
  RegisterGameScreen(app);
  app.LoadScreen("loading");
  return app.Run();
}
