// The main menu: the roadside backdrop, the title, the menu music and the five main buttons,
// with the panels they open (options, credits, the exit question, the new-game setup). It reads
// and seeds the settings it shows, speaks the stored language, and hands over to the game screen
// behind a fade to black. Escape closes the open panel; on the bare menu it does nothing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/routine.h"
#include "frontend/survivor_choice.h"
#include "model/settings.h"
#include "screen/kit/ui_screen.h"

namespace engine {
class MusicTrack;
class SoundSource;
}  // namespace engine
namespace ui {
class Button;
class Label;
class Node;
}  // namespace ui
namespace kit {
class Window;
}
class Application;
class SettingsStore;
class LocalizationManager;
class OptionsPanel;
class CreditsPanel;
class NewGameSetup;

inline constexpr std::string_view kGameVersion = "0.1";

class MainMenu final : public kit::UiScreen {
 public:
  static constexpr double kFadeTime = 1.0;

  explicit MainMenu(Application& application);
  ~MainMenu() override;

  void Enter() override;
  void Update(double seconds) override;

  // What the panels share.
  Application& Game() { return application_; }
  SettingsStore& Store();
  const LocalizationManager& Texts() const;
  const std::string& Localized(std::string_view key) const;
  Settings& MenuSettings() { return settings_; }
  const Settings& MenuSettings() const { return settings_; }
  SurvivorChoice& Survivors() { return survivors_; }
  Language CurrentLanguage() const { return settings_.GetLanguage(); }
  const std::string& ProfessionName(int profession) const;
  const std::string& ProfessionDescription(int profession) const;

  void PlayClick();
  void ShowMainButtons();
  void HideMainButtons();
  void RefreshLoadGameButton();
  void SetTitleShown(bool shown);
  // Every fixed text of the menu and the two profession lists, from the loaded language.
  void SetLanguage();
  // Loads the resource of the current language, then SetLanguage.
  void CheckLanguage();
  void SetSoundVolume();
  void SetMusicVolume();
  void FadeOutToGameplay(int isNewGame);

  // The main buttons.
  void PressLoadGame();
  void PressCredits();
  void CloseCredits();
  void PressExitButton();
  void PressYesExit();
  void PressNoExit();
  void PressOkOnEarlyAccessMessage();
  void PressOptions();
  void PressCloseOptions();
  void PressNewGameButton();

 protected:
  void DrawBehind(engine::Painter& painter) override;
  void OnFreeKey(const engine::KeyEvent& event) override;

 private:
  void BuildMainButtons();
  void BuildFader();
  void BuildQuestions();
  void ReadSettings();
  void ShowNotice(std::string_view key);
  engine::Routine FadeInToMenu();
  engine::Routine FadeOut(int isNewGame);
  engine::Routine FadeOutSound(engine::MusicTrack& track, double fadeTime);
  engine::Routine StartLocalization();

  Application& application_;
  Settings settings_;
  SurvivorChoice survivors_;
  std::array<std::string, kMenuProfessions> professionNameList_, professionDescList_;
  engine::MusicTrack& introMusic_;
  engine::SoundSource& clickSelectSound_;

  ui::Node* title_;
  ui::Node* mainButtons_;
  ui::Button* buttonNewGame_;
  ui::Button* buttonLoadGame_;
  ui::Button* buttonOptions_;
  ui::Button* buttonCredits_;
  ui::Button* buttonExit_;
  ui::Label* codeVersion_;
  ui::Node* blackFader_;
  ui::Label* loadingText_;
  float faderAlpha_ = 1;
  bool leaving_ = false;  // fading out to the game screen
  kit::Window* earlyAccess_;
  ui::Label* earlyAccessText_;
  kit::Window* exitPanel_;
  ui::Label* exitQuestion_;
  kit::Window* notice_;
  ui::Label* noticeText_;
  std::string noticeKey_;

  std::unique_ptr<OptionsPanel> options_;
  std::unique_ptr<CreditsPanel> credits_;
  std::unique_ptr<NewGameSetup> setup_;
};
