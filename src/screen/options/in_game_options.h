// The pause panel of the game screen: the settings, video and audio pages, whose every switch takes
// effect at once and is written to the settings file, and the ways out of the running game.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/node.h"
#include "screen/kit/game_ref.h"
#include "screen/options/setting_changes.h"

namespace engine {
class App;
}
namespace ui {
class Label;
class Node;
class Slider;
}  // namespace ui
namespace kit {
class Button;
class TabStrip;
class Window;
}  // namespace kit
struct GameManager;
class GameAudio;
class LocalizationManager;

// The leaving of the game belongs to the menu's side; the screen that registers the game screen
// hands these in.
struct ExitActions {
  std::function<void()> saveAndExit{};
  // Asks whether to leave; `answeredNo` runs when the player stays.
  std::function<void(std::function<void()> answeredNo)> exitToMenu{};
};

// An on and an off button; the one that matches the setting carries the mark.
struct OnOffSwitch {
  kit::Button* on;
  kit::Button* off;
};

class InGameOptions {
 public:
  InGameOptions(GameManager& game, engine::App& app, const LocalizationManager& texts, ui::Node& parent);

  void SetExitActions(ExitActions actions) { exit_ = std::move(actions); }
  // The channels whose volume the audio page sets.
  void SetAudio(GameAudio* audio) { audio_ = audio; }
  // Sets the map camera's size, and the size it eases to, when a resolution is chosen.
  void SetCameraSize(std::function<void(float)> setSize) { setCameraSize_ = std::move(setSize); }
  bool IsOpen() const;
  void PressPauseButton();
  void PressClosePausePanel();
  // Shows the panel again as it was left, when the player stays after asking to quit.
  void ReopenPausePanel();

  void PressOptionsSettings();
  void PressOptionsVideo();
  void PressOptionsAudio();
  void PressFastAnimation(int value);
  void PressDisplayGrid(int value);
  // The heads-up grid button: the grid on when off and off when on.
  void PressShowGrids();
  void PressAutoStore(int value);
  void PressAutoUnequip(int value);
  void PressAutoNextTurn(int value);
  void PressShowTooltips(int value);
  void PressConfirmToScrapOptions(int value);
  void PressTriggerAutoFeed();
  void PressFullScreen(int value);
  void PressVSync(int value);
  void PressGrainEffect(int value);
  void PressResolution(int value);
  void PressUIScaleChangeValue(float value);
  void PressSoundChangeValue(float value);
  void PressAmbientChangeValue(float value);
  void PressMusicChangeValue(float value);

  void RefreshOptionsSettings() const;
  void RefreshOptionsVideo() const;
  void RefreshOptionsAudio() const;

 private:
  void ShowPage(int page);
  void SetBool(std::string_view tag, bool& field, int value);
  ui::Label& AddLabel(ui::Node& grid, std::string_view name, std::string_view text);
  OnOffSwitch AddSwitch(ui::Node& grid, std::string_view name, std::string_view text,
                        const std::function<void(int)>& press);
  void BuildSettings(ui::Node& pages);
  void BuildVideo(ui::Node& pages);
  void BuildAudio(ui::Node& pages);

  kit::GameRef game_;
  engine::App& app_;
  const LocalizationManager& texts_;
  ExitActions exit_;
  GameAudio* audio_ = nullptr;
  std::function<void(float)> setCameraSize_;
  kit::Window* window_;
  kit::TabStrip* tabs_;
  ui::Node *settingsHolder_, *videoHolder_, *soundHolder_;
  OnOffSwitch fast_, grids_, autoStore_, autoUnequip_, autoNextTurn_, tooltips_, scrap_;
  kit::Button* autoFeed_;
  OnOffSwitch fullScreen_, vsync_, grain_;
  kit::Button* resolutions_[options::kOfferedResolutions];
  ui::Slider* scale_;
  ui::Label* scaleValue_;
  ui::Label *soundValue_, *ambientValue_, *musicValue_;
  ui::Slider *sound_, *ambient_, *music_;
};
