// The menu's options: three tabs (general, video, audio) whose every control stores its setting at
// once and redraws its tab; the display and the volumes change at once, and the language reloads
// every text of the menu. Closing only hides the panel.
#pragma once

#include "engine/ui/node.h"

namespace ui {
class Label;
class Slider;
}  // namespace ui
namespace kit {
class TabStrip;
class Window;
}  // namespace kit
class ChoiceButtons;
class MainMenu;

class OptionsPanel {
 public:
  OptionsPanel(MainMenu& menu, ui::Node& parent);

  void SetTexts();
  void Open();   // on the general tab
  void Close();  // only hides it
  bool IsOpen() const;

  void PressOptionsSettings();
  void PressOptionsVideo();
  void PressOptionsAudio();
  void PressFastAnimation(int value);
  void PressDisplayGrid(int value);
  void PressLanguage(int value);
  void PressFullScreen(int value);
  void PressResolution(int value);
  void PressVSync(int value);
  void PressGrainEffect(int value);
  void PressUIScaleChangeValue(float value);
  void PressSoundChangeValue(float value);
  void PressAmbientChangeValue(float value);
  void PressMusicChangeValue(float value);

  void RefreshOptionsSettings();
  void RefreshOptionsVideo();
  void RefreshOptionsAudio();

 private:
  void BuildSettings();
  void BuildVideo();
  void BuildAudio();
  void ShowTab(int tab);

  MainMenu& menu_;
  kit::Window* window_;
  kit::TabStrip* tabs_;
  ui::Node* settingsHolder_;
  ui::Node* videoHolder_;
  ui::Node* soundHolder_;
  ui::Label *fastLabel_, *gridLabel_, *languageLabel_;
  ChoiceButtons *fast_, *grids_, *language_;
  ui::Label *fullScreenLabel_, *resolutionLabel_, *vsyncLabel_, *grainLabel_, *scaleLabel_, *scaleValue_;
  ChoiceButtons *fullScreen_, *resolution_, *vsync_, *grain_;
  ui::Slider* scale_;
  ui::Label *soundLabel_, *ambientLabel_, *musicLabel_;
  ui::Label *soundValue_, *ambientValue_, *musicValue_;
  ui::Slider *sound_, *ambient_, *music_;
};
