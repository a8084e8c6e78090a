// The main menu: the roadside backdrop, the title and the menu music. Escape quits the game.
#pragma once

#include "model/settings.h"
#include "screen/kit/ui_screen.h"

namespace engine {
class MusicTrack;
}
class Application;

class MainMenu final : public kit::UiScreen {
 public:
  explicit MainMenu(Application& application);
  ~MainMenu() override;

  void Enter() override;
  const Settings& MenuSettings() const { return settings_; }

 protected:
  void DrawBehind(engine::Painter& painter) override;
  void OnFreeKey(const engine::KeyEvent& event) override;

 private:
  Application& application_;
  Settings settings_;
  engine::MusicTrack& introMusic_;
};
