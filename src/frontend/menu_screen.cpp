/*
 * Builds the menu's node tree once in the constructor and from then on only shows, hides and
 * relabels its parts. Enter reads the settings, starts the fade-in and the localisation as
 * routines, and may open a notice or the new-game setup at once. The panels call back into this
 * class for settings, texts, survivors and the main buttons, so the press handlers must leave the
 * buttons hidden whenever a panel stays open. Both ways into the game meet in FadeOutToGameplay,
 * which fades picture and music together and then loads the game screen.
 */
#include "frontend/menu_screen.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "frontend/application.h"
#include "frontend/credits_panel.h"
#include "frontend/new_game_setup.h"
#include "frontend/options_panel.h"
#include "frontend/saved_game.h"
#include "frontend/screens.h"
#include "save/hand_over_flags.h"
#include "save/settings.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/button.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "texts/language/language.h"

namespace {

constexpr float kBackdropAspect = 1920.0f / 1080.0f;
constexpr float kTitleAspect = 674.0f / 184.0f;
constexpr ui::Size kTitle{720, 720 / kTitleAspect};
constexpr float kTitleTop = 72;
constexpr float kMainButtonsWidth = 400;
constexpr float kQuestionWidth = 640;

// The largest rectangle of the picture's shape that covers the canvas, centred on it.
engine::Rect Cover(engine::Vec2 canvas, float aspect) {
  const float w = std::max(canvas.x, canvas.y * aspect);
  const float h = w / aspect;
  return {(canvas.x - w) / 2, (canvas.y - h) / 2, w, h};
}

ui::Label& AddWrapped(ui::Node& parent, std::string_view name, float width) {
  auto& label = parent.Add<ui::Label>(name, "", kit::Body());
  label.SetWrap(true);
  label.SetMaxWidth(width);
  return label;
}

}  // namespace

// The leading :: picks the free function MenuSettings; without it the name would find this class's
// own member, which returns settings_ itself. The panels receive *this while construction is still
// going on, so their constructors can rely only on what has been set up by then.
MainMenu::MainMenu(Application& application)
    : UiScreen(application.app),
      application_(application),
      settings_(::MenuSettings()),
      introMusic_(application.app.Sound().Music("music_menu")),
      clickSelectSound_(application.app.Sound().Source("ui_click")) {
  auto& title = Interface().Top().Add<ui::Image>("title", "title/stragglers", kTitle);
  title.SetAspect(kTitleAspect).SetAnchor(ui::Anchor::Top, {0, kTitleTop});
  title_ = &title;
  BuildMainButtons();
  options_ = std::make_unique<OptionsPanel>(*this, Interface().Top());
  credits_ = std::make_unique<CreditsPanel>(*this, Interface().Top());
  setup_ = std::make_unique<NewGameSetup>(*this, Interface().Top());
  BuildQuestions();
  BuildFader();

  // Creation: the new-game survivors start blank with slot 0 as the V.I.P., the music plays and
  // the canvas takes the stored scale.
  survivors_ = SurvivorChoice{};
  introMusic_.Play();
  ReadUiScale(Store(), settings_.uiScale, settings_.uiScale);
  application_.app.SetInterfaceScale(settings_.uiScale);
}

// The fade's tween writes to faderAlpha_, so it is cancelled before that member goes. The music is
// stopped before its volume is put back, or the restored volume would be heard for a moment.
MainMenu::~MainMenu() {
  // The game screen may replace the menu in the frame the music's fade ends.
  introMusic_.Stop();
  introMusic_.SetVolume(settings_.musicFxVolume);
  application_.tweens.Cancel(blackFader_);
}

SettingsStore& MainMenu::Store() { return application_.settingsStore; }
const LocalizationManager& MainMenu::Texts() const { return application_.texts; }
const std::string& MainMenu::Localized(std::string_view key) const { return Texts().GetLocalizedValue(key); }

// Returns a reference, so an index out of range needs a string that outlives the call; the static
// one serves for that.
const std::string& MainMenu::ProfessionName(int profession) const {
  static const std::string none;
  if (profession < 0 || profession >= kMenuProfessions) return none;
  return professionNameList_[static_cast<std::size_t>(profession)];
}

const std::string& MainMenu::ProfessionDescription(int profession) const {
  static const std::string none;
  if (profession < 0 || profession >= kMenuProfessions) return none;
  return professionDescList_[static_cast<std::size_t>(profession)];
}

void MainMenu::BuildMainButtons() {
  auto& top = Interface().Top();
  auto& column = top.Add<ui::Column>("main", kit::kGap * 2, ui::Cross::Stretch);
  column.SetAnchor(ui::Anchor::Center, {0, 150});
  column.SetMinSize({kMainButtonsWidth, 0});
  mainButtons_ = &column;
  buttonNewGame_ =
      &column.Add<kit::Button>("newGame", "", kit::ButtonKind::Main, [this] { PressNewGameButton(); });
  buttonLoadGame_ = &column.Add<kit::Button>("continue", "", [this] { PressLoadGame(); });
  buttonOptions_ = &column.Add<kit::Button>("options", "", [this] { PressOptions(); });
  buttonCredits_ = &column.Add<kit::Button>("credits", "", [this] { PressCredits(); });
  buttonExit_ = &column.Add<kit::Button>("exit", "", [this] { PressExitButton(); });
  // The new-game button is left out of this list and keeps the look of its Main kind.
  for (ui::Button* button : {buttonLoadGame_, buttonOptions_, buttonCredits_, buttonExit_}) {
    auto style = button->Style();
    style.text = kit::Title(kit::colour::kText, 30);
    style.text.align = engine::Align::Center;
    button->SetStyle(style);
  }
  codeVersion_ =
      &top.Add<ui::Label>("version", std::string(kGameVersion), kit::Body(kit::colour::kQuietText));
  codeVersion_->SetAnchor(ui::Anchor::BottomRight, {-24, -16});
}

void MainMenu::BuildQuestions() {
  auto& top = Interface().Top();
  earlyAccess_ = &top.Add<kit::Window>("earlyAccess", "Stragglers");
  earlyAccessText_ = &AddWrapped(*earlyAccess_, "text", kQuestionWidth);
  earlyAccess_->Add<kit::Button>("ok", "OK", kit::ButtonKind::Main,
                                 [this] { PressOkOnEarlyAccessMessage(); });
  earlyAccess_->SetVisible(false);  // built for an early release, not shown in this one

  exitPanel_ = &top.Add<kit::Window>("exitQuestion", "");
  exitQuestion_ = &AddWrapped(*exitPanel_, "question", kQuestionWidth);
  auto& answers = exitPanel_->Add<ui::Row>("answers", kit::kGap);
  answers.SetMainAlign(engine::Align::End);
  answers.Add<kit::Button>("no", "", [this] { PressNoExit(); });
  answers.Add<kit::Button>("yes", "", kit::ButtonKind::Danger, [this] { PressYesExit(); });
  exitPanel_->SetVisible(false);

  notice_ = &top.Add<kit::Window>("notice", "");
  noticeText_ = &AddWrapped(*notice_, "text", kQuestionWidth);
  notice_->Add<kit::Button>("ok", "OK", kit::ButtonKind::Main, [this] {
    PlayClick();
    notice_->SetVisible(false);
    noticeKey_.clear();
    ShowMainButtons();
  });
  notice_->SetVisible(false);
}

// One full-size node serves both fades. It blocks the pointer while visible, so a click cannot
// reach the buttons during a fade, and FadeInToMenu hides it at the end to let clicks through
// again.
void MainMenu::BuildFader() {
  auto& fader = Interface().Top().Add<ui::Node>("fader");
  fader.SetAnchor(ui::Anchor::Fill);
  fader.SetBlocksPointer(true);
  blackFader_ = &fader;
  loadingText_ = &fader.Add<ui::Label>("loading", "", kit::Title(kit::colour::kText, kit::kBigText));
  loadingText_->SetAnchor(ui::Anchor::BottomRight, {-48, -40});
  loadingText_->SetVisible(false);
}

// The buttons are hidden at the start and come back when the fade-in ends, unless the setup or a
// notice is open by then. ReadSettings has to precede the volume calls, which take their values
// from settings_.
void MainMenu::Enter() {
  application_.routines.Start(this, "FadeInToMenu", FadeInToMenu());
  HideMainButtons();
  RefreshLoadGameButton();
  ReadSettings();
  SetSoundVolume();
  SetMusicVolume();
  application_.routines.Start(this, "StartLocatization", StartLocalization());
  SetSoundVolume();
  SetMusicVolume();
  survivors_.GenerateRandomSurvivorsToPlayWith(application_.random);
  setup_->UpdateSurvivorStuff();
  if (!application_.menuNotice.empty()) {
    ShowNotice(application_.menuNotice);
    // Cleared after showing, so the notice appears on one visit only.
    application_.menuNotice.clear();
  }
  auto& store = application_.store;
  if (store.LoadInt(kPreferencesFile, preference_tag::isFromRetry).value_or(0) == 1) {
    // The flag is reset before the setup opens, so that the next visit to the menu starts
    // normally.
    store.SaveInt(kPreferencesFile, preference_tag::isFromRetry, 0);
    PressNewGameButton();
  }
}

void MainMenu::ReadSettings() {
  settings_.language = ReadLanguage(Store(), application_.SystemLanguage());
  ReadMenuSettings(Store(), settings_);
}

void MainMenu::ShowNotice(std::string_view key) {
  // The key is copied because the view may point into application_.menuNotice, which Enter clears
  // right after this call. The copy also lets SetLanguage translate an open notice again.
  noticeKey_ = std::string(key);
  noticeText_->SetText(Localized(noticeKey_));
  notice_->SetVisible(true);
}

engine::Routine MainMenu::StartLocalization() {
  CheckLanguage();
  while (!Texts().GetIsReady()) co_await engine::WaitFrames{1};
}

void MainMenu::CheckLanguage() {
  application_.texts.LoadLocalizedText(LanguageResource(settings_.language));
  SetLanguage();
}

// Can run again whenever the language changes, since it only sets texts on nodes that already
// exist. It needs the whole tree and all three panels, so it must not be called before the
// constructor has finished.
void MainMenu::SetLanguage() {
  earlyAccessText_->SetText(Localized("InfoAboutEarlyAcess"));
  if (auto* ok = earlyAccess_->FindAs<ui::Button>("ok")) ok->SetLabel(Localized("OK"));
  if (auto* ok = notice_->FindAs<ui::Button>("ok")) ok->SetLabel(Localized("OK"));
  buttonNewGame_->SetLabel(Localized("ButtonNewGame"));
  buttonLoadGame_->SetLabel(Localized("ButtonLoadGame"));
  buttonOptions_->SetLabel(Localized("ButtonOptions"));
  buttonCredits_->SetLabel(Localized("Credits"));
  buttonExit_->SetLabel(Localized("ButtonExit"));
  loadingText_->SetText(Localized("Loading"));
  exitPanel_->SetTitle(Localized("ButtonExit"));
  exitQuestion_->SetText(Localized("ExitPanel"));
  // The paths repeat the node names given in BuildQuestions; a button renamed there has to be
  // renamed here too.
  exitPanel_->FindAs<ui::Button>("answers/yes")->SetLabel(Localized("Yes"));
  exitPanel_->FindAs<ui::Button>("answers/no")->SetLabel(Localized("No"));
  notice_->SetTitle(Localized("ButtonLoadGame"));
  if (!noticeKey_.empty()) noticeText_->SetText(Localized(noticeKey_));
  for (int i = 0; i < kMenuProfessions; ++i) {
    // The keys carry the index as a suffix, as in "professionNameList0" for the first profession.
    professionNameList_[static_cast<std::size_t>(i)] = Localized("professionNameList" + std::to_string(i));
    professionDescList_[static_cast<std::size_t>(i)] = Localized("professionDescList" + std::to_string(i));
  }
  options_->SetTexts();
  credits_->SetTexts();
  // The setup comes after the profession lists are filled, because its SetTexts redraws the
  // survivor cards and they read ProfessionName.
  setup_->SetTexts();
}

void MainMenu::SetSoundVolume() { clickSelectSound_.SetVolume(settings_.soundFxVolume); }
void MainMenu::SetMusicVolume() { introMusic_.SetVolume(settings_.musicFxVolume); }
void MainMenu::PlayClick() { clickSelectSound_.Play(); }

void MainMenu::ShowMainButtons() {
  // All five and the version, so that no panel's closing leaves the menu without credits or exit.
  for (ui::Node* node : {static_cast<ui::Node*>(buttonNewGame_), static_cast<ui::Node*>(buttonLoadGame_),
                         static_cast<ui::Node*>(buttonOptions_), static_cast<ui::Node*>(buttonCredits_),
                         static_cast<ui::Node*>(buttonExit_), static_cast<ui::Node*>(codeVersion_)}) {
    node->SetVisible(true);
  }
}

// Hides the nodes one by one because the version label hangs on the top node and not in the button
// column. The title is not included; SetTitleShown handles it.
void MainMenu::HideMainButtons() {
  for (ui::Node* node : {static_cast<ui::Node*>(buttonNewGame_), static_cast<ui::Node*>(buttonLoadGame_),
                         static_cast<ui::Node*>(buttonOptions_), static_cast<ui::Node*>(buttonCredits_),
                         static_cast<ui::Node*>(buttonExit_), static_cast<ui::Node*>(codeVersion_)}) {
    node->SetVisible(false);
  }
}

void MainMenu::SetTitleShown(bool shown) { title_->SetVisible(shown); }

// Enables the button by the same test that PressLoadGame repeats. NewGameSetup calls this after
// forgetting a saved game, so that the button follows the change.
void MainMenu::RefreshLoadGameButton() {
  bool hasSavedGame = false;
  Store().Read(settings_tag::hasSavedGame, hasSavedGame, false);
  buttonLoadGame_->SetEnabled(HasContinuableGame(application_.store, Store()));
}

void MainMenu::PressLoadGame() {
  if (!HasContinuableGame(application_.store, Store())) return;
  FadeOutToGameplay(0);
}

// PressCloseOptions shows the main buttons, so they must be hidden after it and not before.
void MainMenu::PressCredits() {
  PressCloseOptions();
  HideMainButtons();
  PlayClick();
  credits_->Show(true);
}

void MainMenu::CloseCredits() {
  PlayClick();
  ShowMainButtons();
  credits_->Show(false);
}

void MainMenu::PressExitButton() {
  PlayClick();
  exitPanel_->SetVisible(true);
  HideMainButtons();
}

void MainMenu::PressYesExit() {
  PlayClick();
  GetApp().Quit();
}

void MainMenu::PressNoExit() {
  PlayClick();
  exitPanel_->SetVisible(false);
  ShowMainButtons();
}

void MainMenu::PressOkOnEarlyAccessMessage() {
  PlayClick();
  earlyAccess_->SetVisible(false);
  ShowMainButtons();
}

void MainMenu::PressOptions() {
  credits_->Show(false);
  PlayClick();
  options_->Open();
  HideMainButtons();
}

void MainMenu::PressCloseOptions() {
  PlayClick();
  ShowMainButtons();
  options_->Close();
}

// Closing the options and the credits shows the main buttons each time. The setup's own handler
// comes last because both of its branches, the question and the setup window, hide them again.
void MainMenu::PressNewGameButton() {
  PressCloseOptions();
  CloseCredits();
  setup_->PressNewGameButton();
}

// isNewGame is 1 from the setup and 0 from the continue button. leaving_ is not set back in this
// class, so a second press during the fade starts nothing and the screen is loaded once.
void MainMenu::FadeOutToGameplay(int isNewGame) {
  if (leaving_) return;
  leaving_ = true;
  application_.routines.Start(this, "FadeOutSound", FadeOutSound(introMusic_, kFadeTime));
  application_.routines.Start(this, "FadeOutToGameplay", FadeOut(isNewGame));
}

engine::Routine MainMenu::FadeInToMenu() {
  faderAlpha_ = 1;
  blackFader_->SetVisible(true);
  application_.tweens.To(blackFader_, &faderAlpha_, 0.0f, engine::Seconds{kFadeTime});
  co_await engine::WaitUntil{[this] { return !application_.tweens.IsTweening(blackFader_); }};
  blackFader_->SetVisible(false);
  // The setup counts as open while its question about an existing save is showing, so the buttons
  // stay hidden then as well.
  if (!setup_->IsOpen() && !notice_->IsVisible()) ShowMainButtons();
}

engine::Routine MainMenu::FadeOut(int isNewGame) {
  blackFader_->SetVisible(true);
  application_.tweens.To(blackFader_, &faderAlpha_, 1.0f, engine::Seconds{kFadeTime});
  // The flag is saved and committed before LoadScreen, so it is already in the store when the game
  // screen takes over.
  application_.store.SaveInt(kPreferencesFile, preference_tag::isNewGame, isNewGame);
  application_.store.Commit(kPreferencesFile);
  co_await engine::WaitUntil{[this] { return !application_.tweens.IsTweening(blackFader_); }};
  loadingText_->SetVisible(true);
  application_.app.LoadScreen(kGameScreen);
}

engine::Routine MainMenu::FadeOutSound(engine::MusicTrack& track, double fadeTime) {
  const float startVolume = track.Volume();
  while (track.Volume() > 0) {
    const double frame = application_.clock.GameDelta().count();
    track.SetVolume(std::max(0.0f, track.Volume() - static_cast<float>(startVolume * frame / fadeTime)));
    co_await engine::WaitFrames{1};
  }
  track.Stop();
  // The track outlives this routine, so it gets its old volume back, and only once it has stopped.
  track.SetVolume(startVolume);
}

// The tween moves only the number; this is where it becomes the fader's black, clamped to 0..1.
void MainMenu::Update(double seconds) {
  UiScreen::Update(seconds);
  blackFader_->SetBackground(
      {engine::Color{0, 0, 0, std::clamp(faderAlpha_, 0.0f, 1.0f)}, std::nullopt, 0, 0});
}

void MainMenu::DrawBehind(engine::Painter& painter) {
  const engine::Vec2 canvas = GetApp().CanvasSize();
  painter.Image("scenes/menu_backdrop", Cover(canvas, kBackdropAspect));
}

// Held-down repeats are dropped, so one press closes one thing. The setup is asked first and
// returns true when it used the key; the other panels are tried only after it declines.
void MainMenu::OnFreeKey(const engine::KeyEvent& event) {
  if (!event.down || event.repeat || event.key != "Escape") return;
  // Escape closes what is open, one step at a time; on the bare menu it does nothing, so that a
  // stray key never ends the program.
  if (leaving_) return;
  if (setup_->Back()) return;
  if (options_->IsOpen()) {
    PressCloseOptions();
  } else if (credits_->IsOpen()) {
    CloseCredits();
  } else if (exitPanel_->IsVisible()) {
    PressNoExit();
  } else if (notice_->IsVisible()) {
    // Does the same as the notice's OK button, apart from the click sound.
    notice_->SetVisible(false);
    noticeKey_.clear();
    ShowMainButtons();
  }
}
