// The game screen: it owns the running game, starts it, and shows the map with its camera under
// the player's drags, swipes, keys, wheel and pinches, the heads-up display over it, and the
// pointer on the map's cells that gives the orders.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/input/gestures.h"
#include "screen/kit/ui_screen.h"
#include "screen/options/in_game_options.h"

struct GameManager;
class CellPointer;
class GameHud;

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

// Starts the game in the manager: a new map, or the saved game.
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
  GameHud& Hud() { return *hud_; }
  CellPointer& Pointer() { return *cellPointer_; }
  InGameOptions& Options() { return *options_; }
  // The ways out of the game, from the screen that knows the menu.
  void SetExitActions(ExitActions actions);

  // Puts the view on the first player group, or on the middle of the map without one.
  void CentreOnFirstGroup();

 protected:
  void DrawBehind(engine::Painter& painter) override;

 private:
  void PlayCues();
  void UpdateCellPointer(double seconds);
  void RefreshPanels();
  void RunKeys();

  engine::App& app_;
  WorldBuilder buildWorld_;
  std::unique_ptr<GameManager> game_;
  std::unique_ptr<mapview::MapCamera> camera_;
  std::unique_ptr<mapview::MapView> view_;
  GameHud* hud_;
  std::unique_ptr<CellPointer> cellPointer_;
  // The primary button since the last frame, as the pointer events told it.
  engine::Vec2 pointerAt_{};
  bool pointerSeen_ = false, pressed_ = false, released_ = false, held_ = false;
  bool markerShown_ = false;
  std::unique_ptr<LocalizationManager> texts_;
  std::unique_ptr<inventory::InventoryPanel> inventory_;
  std::unique_ptr<inventory::EquipmentSlots> equipment_;
  std::unique_ptr<InGameOptions> options_;
  ExitActions exitActions_;
  engine::GestureRecognizer::Id gestures_ = 0;
  float frameSeconds_ = 1.0f / 60;
};
