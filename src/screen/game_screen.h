// The game screen as far as it goes yet: it owns the running game, builds its map, and shows
// the map with its camera under the player's drags, swipes, keys, wheel and pinches. The panels
// and the orders given on the map come to it later, so it stays small and ready to grow.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/input/gestures.h"
#include "screen/kit/ui_screen.h"

struct GameManager;

namespace engine {
class App;
}

namespace mapview {
class MapCamera;
class MapView;
}  // namespace mapview
namespace inventory {
class EquipmentSlots;
class InventoryPanel;
}  // namespace inventory
class LocalizationManager;
namespace camp {
class PlacePanels;
}

// Builds the world of a new game into the manager.
using WorldBuilder = std::function<void(GameManager& game)>;

class GameScreen final : public kit::UiScreen {
 public:
  GameScreen(engine::App& app, WorldBuilder buildWorld);
  ~GameScreen() override;

  void Enter() override;
  void Update(double seconds) override;
  bool OnPointer(const engine::PointerEvent& event) override;
  void Leave() override;

  std::optional<engine::Vec2> CellOnCanvas(engine::HexPoint cell) override;

  GameManager& Game() { return *game_; }
  mapview::MapCamera& Camera() { return *camera_; }
  mapview::MapView& View() { return *view_; }

  // Puts the view on the first player group, or on the middle of the map without one.
  void CentreOnFirstGroup();

 protected:
  void DrawBehind(engine::Painter& painter) override;

 private:
  void PlayCues();
  void RefreshPanels();

  engine::App& app_;
  WorldBuilder buildWorld_;
  std::unique_ptr<GameManager> game_;
  std::unique_ptr<mapview::MapCamera> camera_;
  std::unique_ptr<mapview::MapView> view_;
  std::unique_ptr<LocalizationManager> texts_;
  std::unique_ptr<inventory::InventoryPanel> inventory_;
  std::unique_ptr<inventory::EquipmentSlots> equipment_;
  std::unique_ptr<camp::PlacePanels> placePanels_;  // the camp manager and the location panel
  engine::GestureRecognizer::Id gestures_ = 0;
  float frameSeconds_ = 1.0f / 60;
};
