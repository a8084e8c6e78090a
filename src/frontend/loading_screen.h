// The first screen of a run: it prepares the display and the interface scale, seeds the display
// settings, plays the logo sequence and then opens the main menu. Nothing the player does
// changes its course.
#pragma once

#include "engine/time/routine.h"
#include "screen/kit/ui_screen.h"

namespace engine {
class SoundSource;
}
namespace ui {
class Image;
}
class Application;

class Loading final : public kit::UiScreen {
 public:
  explicit Loading(Application& application);
  ~Loading() override;

  // The sequence's timings, in seconds of game time.
  static constexpr double kFirstWait = 0.2, kAfterSound = 0.2;
  static constexpr double kLogoFadeIn = 3.5, kFlash = 0.2, kBeforeTitle = 0.1, kTitleFadeIn = 0.1;
  static constexpr double kTitleShown = 2.5, kFadeOut = 3.0, kBeforeMenu = 0.5;
  // From the start of the sequence to the request for the menu.
  static constexpr double kSequence =
      kFirstWait + kAfterSound + kLogoFadeIn + kBeforeTitle + kTitleShown + kFadeOut + kBeforeMenu;

  void Enter() override;
  void Update(double seconds) override;

  // Applies the interface scale of the settings to the canvas.
  void SetOptionsSettingsVideoAudio();
  // The first run's scale: chosen from the screen's width, applied, kept and stored.
  void SetScaleFactorAccordingToDevice();

 private:
  void PrepareTheRun();
  engine::Routine StartLoading();
  void ShowAlphas();

  Application& application_;
  engine::SoundSource& soundIntro_;
  ui::Image* circularLogo_;
  ui::Image* shadowCircular_;
  ui::Image* shadowName_;
  ui::Image* gameName_;
  // The images' alphas, which the tweens move; the sequence starts with all four transparent.
  float logoAlpha_ = 0, logoShadowAlpha_ = 0, nameShadowAlpha_ = 0, nameAlpha_ = 0;
};
