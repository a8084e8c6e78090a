// The game screen: it owns the running game, starts it, and shows the map with its camera under
// the player's drags, swipes, keys, wheel and pinches, the heads-up display over it, and the
// pointer on the map's cells that gives the orders.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/hex/hex_layout.h"
#include "engine/input/gestures.h"
#include "screen/events/ending_panel.h"
#include "screen/kit/ui_screen.h"
#include "screen/options/in_game_options.h"

struct GameManager;
class CellPointer;
class GameAudio;
class GameControls;
class EventPanel;
class GameHud;
class MessageConsole;
class NotificationBar;
class RescueCountdown;

namespace engine {
class App;
}
namespace ui {
class Node;
}

namespace mapview {
class MapCamera;
class MapView;
}  // namespace mapview
namespace inventory {
class InventoryPanel;
}  // namespace inventory
namespace group {
class CharacterCard;
class SplitJoinPanel;
}  // namespace group
namespace ui {
class Node;
}
class LocalizationManager;
namespace camp {
class PlacePanels;
}
namespace tutorial {
class TutorialPanel;
}  // namespace tutorial
class AttackOrTalkPanel;
class TalkPanel;
class TradeWindow;

// Makes the ending cover's ways out once the screen's interface exists.
using EndingHooksMaker = std::function<EndingPanelHooks(GameManager& game, ui::Node& parent)>;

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
  bool IsBusy() const override;

  std::optional<engine::Vec2> CellOnCanvas(engine::HexPoint cell) override;

  GameManager& Game() { return *game_; }
  mapview::MapCamera& Camera() { return *camera_; }
  mapview::MapView& View() { return *view_; }
  GameHud& Hud() { return *hud_; }
  CellPointer& Pointer() { return *cellPointer_; }
  InGameOptions& Options() { return *options_; }
  // The ways out of the game, from the screen that knows the menu.
  void SetExitActions(ExitActions actions);

  void SetEndingHooks(EndingHooksMaker makeHooks) { makeEndingHooks_ = std::move(makeHooks); }
  // What the front end lays over the screen: made once the game has started, kept in step with
  // the game once a frame.
  void SetOverlayHooks(std::function<void()> entered, std::function<void()> frame) {
    overlayEntered_ = std::move(entered);
    overlayFrame_ = std::move(frame);
  }

  // Puts the view on the first player group, or on the middle of the map without one.
  void CentreOnFirstGroup();
  // The pointer marker's side in canvas units.
  float MarkerSide() const;

 protected:
  void DrawBehind(engine::Painter& painter) override;

 private:
  void PlayCues();
  void UpdateCellPointer(double seconds);
  void RefreshPanels();
  void KeepTooltipsOffTheTurnAndTheConsole();
  void LoadSpeeches();
  // The column along the right edge, above the next-turn button: the inventory over the console.
  ui::Node& AddRightColumn();
  // The console's column stands above the next-turn control; where the group panel reaches
  // under it (a full row of cards and the actions beside them on a small screen), it rises clear,
  // and under the card or the inventory it shortens.
  void KeepRightColumnClear();
  void KeepSideClearOfNotifications();
  void AddInventory();
  void AddMessageConsole(ui::Node& column);
  void AddNotificationBar();
  void AddTutorial();
  void AddEventPanel();
  void RefreshMessagesAndEvents();
  void AddGroupPanels(ui::Node& side);
  void RefreshGroupPanels();
  void MountTalkAndEnding();
  void RefreshTalkAndEnding();
  void RunKeys();
  // A scripted scene shows the map alone: every panel goes, and comes back as it was.
  void HideInterfaceForScenes();
  void AddControls();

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
  std::unique_ptr<GameAudio> audio_;
  std::unique_ptr<inventory::InventoryPanel> inventory_;
  std::unique_ptr<camp::PlacePanels> placePanels_;  // the camp manager and the location panel
  std::unique_ptr<MessageConsole> console_;
  std::unique_ptr<NotificationBar> notifications_;
  std::unique_ptr<RescueCountdown> countdown_;
  std::unique_ptr<EventPanel> event_;
  std::unique_ptr<group::CharacterCard> card_;
  std::unique_ptr<group::SplitJoinPanel> splitJoin_;
  std::unique_ptr<InGameOptions> options_;
  ExitActions exitActions_;
  engine::GestureRecognizer::Id gestures_ = 0;
  float frameSeconds_ = 1.0f / 60;
  EndingHooksMaker makeEndingHooks_;
  std::function<void()> overlayEntered_, overlayFrame_;
  engine::WorldPoint followed_{};  // the rules' camera target, as last followed
  bool turnRunning_ = false;       // as the last frame left it
  std::vector<ui::Node*> hiddenForScene_;
  ui::Node* diplomacy_ = nullptr;    // the row of the talk and its trades
  ui::Node* rightColumn_ = nullptr;  // the console's column at the bottom right
  ui::Node* side_ = nullptr;         // the character card and the inventory at the top right
  float sideRoom_ = 0;               // kept free beside them for the notification icons
  std::unique_ptr<AttackOrTalkPanel> attackOrTalk_;
  std::unique_ptr<TalkPanel> talk_;
  std::unique_ptr<TradeWindow> trade_;
  std::unique_ptr<EndingPanel> ending_;
  std::unique_ptr<GameControls> controls_;
  std::unique_ptr<tutorial::TutorialPanel> tutorial_;
};
