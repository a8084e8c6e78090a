// A screen whose content is an interface tree: it keeps the tree laid out for the canvas, draws
// it, and hands it the pointer and the keys. The test driver and the gallery reach every screen
// through this, and find its widgets by name.
#pragma once

#include <optional>

#include "engine/app/screen.h"
#include "engine/hex/hex_point.h"
#include "engine/ui/root.h"

namespace engine {
class App;
}

namespace kit {

class UiScreen : public engine::Screen {
 public:
  explicit UiScreen(engine::App& app);

  ui::Root& Interface() { return root_; }
  engine::App& GetApp() { return app_; }

  // Where the cell lies on the canvas, for a screen that shows the map; none when it shows no map
  // or the cell is out of view.
  virtual std::optional<engine::Vec2> CellOnCanvas(engine::HexPoint /*cell*/) { return std::nullopt; }

  // Lays the tree out for the current canvas; Draw does it too.
  void LayOut();

  void Update(double seconds) override;
  void Draw(engine::Painter& painter) override;
  bool OnPointer(const engine::PointerEvent& event) override;
  void OnKey(const engine::KeyEvent& event) override;
  void OnText(const engine::TextInputEvent& event) override;

 protected:
  // What lies under the interface (a backdrop, the map), in canvas units.
  virtual void DrawBehind(engine::Painter& /*painter*/) {}
  // A key the interface did not take.
  virtual void OnFreeKey(const engine::KeyEvent& /*event*/) {}

 private:
  engine::App& app_;
  ui::Root root_;
};

}  // namespace kit
