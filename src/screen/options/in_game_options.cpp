/*
 * Builds the pause window once, hidden, and from then on shows, hides and refreshes it. A press on
 * a setting's control ends in a Press method that changes the game's shared settings and hands the
 * store along for saving. For the switches and the resolution buttons that method then goes
 * through ShowPage, which marks the buttons anew from the settings, so the settings decide what
 * the pages show. The sliders and the auto-feed button take a shorter way and skip ShowPage. The
 * exit actions, the audio and the camera callback are handed in after construction and are tested
 * before use.
 */
#include "screen/options/in_game_options.h"

#include <string>

#include "engine/app/app.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "model/game_manager.h"
#include "model/sound_names.h"
#include "rules/world/tutorial.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/audio/game_audio.h"
#include "screen/kit/button.h"
#include "screen/kit/pages.h"
#include "screen/kit/palette.h"
#include "screen/kit/tab_strip.h"
#include "screen/kit/window.h"
#include "screen/options/display_settings.h"
#include "screen/options/setting_changes.h"
#include "screen/tooltips/button_tooltip.h"
#include "texts/language/localization.h"
#include "texts/menu/menu_texts.h"
#include "texts/menu/pause_texts.h"

namespace tag = settings_tag;
using options::kMaxScale;
using options::kMinScale;
using options::kSliderWidth;
using options::Percent;

namespace {

constexpr float kWindowTop = 176;
constexpr float kLabelWidth = 360;
// The values double as tab indexes, so they must follow the order of the AddTab calls in the
// constructor. A tab put in between without a value here would send presses to the wrong page.
enum Page { kSettingsPage, kVideoPage, kAudioPage };

void Mark(kit::Button& button, bool marked) { button.SetStyle(kit::ChoiceStyleFor(marked)); }

// The second call takes the inverse, so exactly one button of the pair is marked after it.
void Mark(const OnOffSwitch& pair, bool on) {
  Mark(*pair.on, on);
  Mark(*pair.off, !on);
}

// Indexed by autoFeedTrigger, 0 to 2. The count 3 stands again in RefreshOptionsSettings and
// PressTriggerAutoFeed, so a further step has to change all three places.
constexpr std::string_view kAutoFeedKeys[3] = {"autoFeedHungry", "autoFeedVeryHungry", "autoFeedStarving"};

}  // namespace

// The callbacks given to the widgets capture this object's address, so it must stay where it was
// built and outlive their last press. Titles and labels are taken in the language set at this
// moment; of the texts fetched by language, only the auto-feed label is looked up again later.
InGameOptions::InGameOptions(GameManager& game, engine::App& app, const LocalizationManager& texts,
                             ui::Node& parent)
    : game_(game), app_(app), texts_(texts) {
  const Language language = game_->language();
  window_ = &parent.Add<kit::Window>("options", pause_text::kTitle.In(language),
                                     [this] { PressClosePausePanel(); });
  // Hung from the top, so that the title and the tabs stay where they are on pages of any height.
  window_->SetAnchor(ui::Anchor::Top, {0, kWindowTop});
  window_->SetMinSize({880, 0});  // the same width on every page
  tabs_ = &window_->Add<kit::TabStrip>("tabs", [this](int page) {
    if (page == kSettingsPage) PressOptionsSettings();
    if (page == kVideoPage) PressOptionsVideo();
    if (page == kAudioPage) PressOptionsAudio();
  });
  tooltips::BindButtonTooltip(tabs_->AddTab("settings", texts_.GetLocalizedValue("general")), *game_,
                              ButtonTip::SettingsTab);
  tooltips::BindButtonTooltip(tabs_->AddTab("video", texts_.GetLocalizedValue("videoTab")), *game_,
                              ButtonTip::VideoTab);
  tooltips::BindButtonTooltip(tabs_->AddTab("audio", texts_.GetLocalizedValue("audioTab")), *game_,
                              ButtonTip::AudioTab);
  // Unnamed, so that the pages are found by their own names; as tall as the tallest page, so that
  // the buttons under it stay where they are from tab to tab.
  auto& pages = window_->Add<kit::Pages>("");
  // The builders only create the controls and keep pointers to them. Marks, numbers and slider
  // positions stay at their starting values until the page is first refreshed.
  BuildSettings(pages);
  BuildVideo(pages);
  BuildAudio(pages);
  auto& leave = window_->Add<ui::Row>("leave", kit::kGap);
  leave.Add<kit::Button>("saveAndExit", pause_text::kSaveGame.In(language), kit::ButtonKind::Main, [this] {
    // The saving notice stands over the map: under this panel it would not be seen.
    PressClosePausePanel();
    // The action is looked up at the press, not when the button is built, so SetExitActions may
    // come later. While none is set, the button just closes the panel; the same holds for the one
    // below.
    if (exit_.saveAndExit) exit_.saveAndExit();
  });
  leave.Add<kit::Button>("exitToMenu", pause_text::kExitToMenu.In(language), [this] {
    // The quit question stands alone over the map: under this panel it could not be answered.
    // A player who stays comes back to this panel, on the page it was left at.
    PressClosePausePanel();
    if (exit_.exitToMenu) exit_.exitToMenu([this] { ReopenPausePanel(); });
  });
  leave.Add<kit::Button>("continueGame", pause_text::kContinueGame.In(language),
                         [this] { PressClosePausePanel(); });
  // The panel starts closed, which agrees with IsOpen. PressPauseButton fills the first page when
  // it opens it.
  window_->SetVisible(false);
}

// The smallest and the largest width are equal, so a long translation wraps onto more lines
// instead of widening the column and pushing the controls aside.
ui::Label& InGameOptions::AddLabel(ui::Node& grid, std::string_view name, std::string_view text) {
  auto& label = grid.Add<ui::Label>(name, text, kit::Body());
  label.SetWrap(true);
  label.SetMaxWidth(kLabelWidth);
  label.SetMinSize({kLabelWidth, 0});
  label.SetPadding({0, 12, 0, 0});  // level with the controls beside it
  return label;
}

// Adds two cells to the grid, the label and the row with both buttons, which fits the two-column
// pages. Each button copies the callback, because the caller's function object is a temporary that
// is gone long before a press.
OnOffSwitch InGameOptions::AddSwitch(ui::Node& grid, std::string_view name, std::string_view text,
                                     const std::function<void(int)>& press) {
  AddLabel(grid, std::string(name) + "Label", text);
  auto& row = grid.Add<ui::Row>(name, kit::kGap);
  return {&row.Add<kit::Button>("on", menu_text::kOn, [press] { press(0); }),
          &row.Add<kit::Button>("off", menu_text::kOff, [press] { press(1); })};
}

void InGameOptions::BuildSettings(ui::Node& pages) {
  auto& grid = pages.Add<ui::Grid>("settingsPage", 2, kit::kPad);
  settingsHolder_ = &grid;
  const Language language = game_->language();
  using namespace pause_text;
  fast_ = AddSwitch(grid, "fast", kFastAnimations.In(language), [this](int v) { PressFastAnimation(v); });
  grids_ = AddSwitch(grid, "grid", kDisplayGrid.In(language), [this](int v) { PressDisplayGrid(v); });
  autoStore_ = AddSwitch(grid, "autoStore", kAutoStore.In(language), [this](int v) { PressAutoStore(v); });
  autoUnequip_ =
      AddSwitch(grid, "autoUnequip", kAutoUnequip.In(language), [this](int v) { PressAutoUnequip(v); });
  autoNextTurn_ = AddSwitch(grid, "autoNextTurn", texts_.GetLocalizedValue("autoTurn"),
                            [this](int v) { PressAutoNextTurn(v); });
  tooltips_ = AddSwitch(grid, "tooltips", texts_.GetLocalizedValue("tutorialTooltips"),
                        [this](int v) { PressShowTooltips(v); });
  scrap_ =
      AddSwitch(grid, "scrap", kConfirmScrap.In(language), [this](int v) { PressConfirmToScrapOptions(v); });
  AddLabel(grid, "autoFeedLabel", texts_.GetLocalizedValue("triggerAutoFeed"));
  // Built with an empty label: RefreshOptionsSettings writes the text of the current step into it.
  autoFeed_ = &grid.Add<kit::Button>("autoFeed", "", [this] { PressTriggerAutoFeed(); });
}

void InGameOptions::BuildVideo(ui::Node& pages) {
  auto& grid = pages.Add<ui::Grid>("videoPage", 2, kit::kPad);
  videoHolder_ = &grid;
  const Language language = game_->language();
  fullScreen_ = AddSwitch(grid, "fullScreen", pause_text::kFullScreen.In(language),
                          [this](int v) { PressFullScreen(v); });
  AddLabel(grid, "resolutionLabel", pause_text::kResolution.In(language));
  auto& sizes = grid.Add<ui::Grid>("resolution", 3, kit::kGap);
  // Each callback copies its own i, the row in the resolution table. The names count from 1, so
  // the button named res1 passes 0.
  for (int i = 0; i < options::kOfferedResolutions; ++i) {
    resolutions_[i] = &sizes.Add<kit::Button>("res" + std::to_string(i + 1), options::ResolutionLabel(i),
                                              [this, i] { PressResolution(i); });
  }
  vsync_ = AddSwitch(grid, "vsync", texts_.GetLocalizedValue("VSync"), [this](int v) { PressVSync(v); });
  grain_ =
      AddSwitch(grid, "grain", pause_text::kGrainEffect.In(language), [this](int v) { PressGrainEffect(v); });
  AddLabel(grid, "scaleLabel", texts_.GetLocalizedValue("InterfaceScale"));
  auto& row = grid.Add<ui::Row>("scaleRow", kit::kPad);
  scale_ = &row.Add<ui::Slider>("scale", kMinScale, kMaxScale, 1.0f,
                                [this](float v) { PressUIScaleChangeValue(v); });
  scale_->SetMinSize({kSliderWidth, kit::kTouch});
  scaleValue_ = &row.Add<ui::Label>("value", "", kit::Body());
}

void InGameOptions::BuildAudio(ui::Node& pages) {
  auto& grid = pages.Add<ui::Grid>("audioPage", 3, kit::kPad);
  soundHolder_ = &grid;
  // Adds label, number and slider in that order, one for each of the three columns. The slider and
  // value parameters are references to the member pointers, so the call also fills the members
  // that the refresh and the volume handlers use.
  const auto addVolume = [this, &grid](std::string_view name, const Text& text, ui::Slider*& slider,
                                       ui::Label*& value, std::function<void(float)> change) {
    AddLabel(grid, std::string(name) + "Label", text.In(game_->language()));
    value = &grid.Add<ui::Label>(std::string(name) + "Value", "", kit::Body());
    value->SetMinSize({64, 0});
    slider = &grid.Add<ui::Slider>(name, 0.0f, 1.0f, 1.0f, std::move(change));
    slider->SetMinSize({kSliderWidth, kit::kTouch});
  };
  addVolume("sound", pause_text::kSoundFx, sound_, soundValue_,
            [this](float v) { PressSoundChangeValue(v); });
  addVolume("ambient", pause_text::kAmbientFx, ambient_, ambientValue_,
            [this](float v) { PressAmbientChangeValue(v); });
  addVolume("music", pause_text::kMusic, music_, musicValue_, [this](float v) { PressMusicChangeValue(v); });
}

bool InGameOptions::IsOpen() const { return window_->IsVisible(); }

// Clears the flags of the other panels before raising its own, so that they do not stay open
// beside it. It starts on the settings page whatever page was shown last, and the click comes from
// ShowPage.
void InGameOptions::PressPauseButton() {
  auto& panels = game_->ui.panels;
  HidePanelTutorialTooltips(*game_);
  panels.groupInventory = panels.splitJoin = panels.location = panels.camp = panels.storeAtCamp = false;
  panels.options = true;
  window_->SetVisible(true);
  PressOptionsSettings();
}

// The panel flag and the window's visibility change together here and wherever the panel opens.
// IsOpen reads only the window, so changing one alone would let the two disagree.
void InGameOptions::PressClosePausePanel() {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  game_->ui.panels.options = false;
  window_->SetVisible(false);
}

// Goes round ShowPage on purpose of its effect: the page and its tab stay as they were, nothing is
// refreshed and no click is pushed.
void InGameOptions::ReopenPausePanel() {
  game_->ui.panels.options = true;
  window_->SetVisible(true);
}

// Shows one page and hides the other two, then refreshes only the one shown. A hidden page may
// therefore hold old marks, which are renewed when its tab is chosen. The switch handlers come
// through here too, and this is where their click sound comes from.
void InGameOptions::ShowPage(int page) {
  game_->cues.Push(cue::Sound{std::string(sound::kClick)});
  tabs_->Select(page);
  settingsHolder_->SetVisible(page == kSettingsPage);
  videoHolder_->SetVisible(page == kVideoPage);
  soundHolder_->SetVisible(page == kAudioPage);
  if (page == kSettingsPage) RefreshOptionsSettings();
  if (page == kVideoPage) RefreshOptionsVideo();
  if (page == kAudioPage) RefreshOptionsAudio();
}

void InGameOptions::PressOptionsSettings() { ShowPage(kSettingsPage); }
void InGameOptions::PressOptionsVideo() { ShowPage(kVideoPage); }
void InGameOptions::PressOptionsAudio() { ShowPage(kAudioPage); }

void InGameOptions::RefreshOptionsSettings() const {
  const Settings& s = game_->settings;
  Mark(fast_, s.hasFastAnimation);
  Mark(grids_, s.hasGrids);
  Mark(autoStore_, s.hasAutoStore);
  Mark(autoUnequip_, s.hasAutoUnequip);
  Mark(autoNextTurn_, s.hasAutoNextTurn);
  Mark(tooltips_, s.hasShowTooltips);
  Mark(scrap_, s.scrapConfirmation);
  // The check guards the array below: a stored step outside 0 to 2 leaves the button's label as it
  // was.
  if (s.autoFeedTrigger >= 0 && s.autoFeedTrigger < 3) {
    autoFeed_->SetLabel(texts_.GetLocalizedValue(kAutoFeedKeys[s.autoFeedTrigger]));
  }
}

void InGameOptions::RefreshOptionsVideo() const {
  const Settings& s = game_->settings;
  Mark(fullScreen_, s.isFullScreen);
  // A choice without a button of its own leaves the marks as they were.
  // The mark follows what the screen is drawn at: a first run in full screen is at the display's own
  // size whatever the stored choice says.
  if (s.currentResolution >= 0 && s.currentResolution < options::kOfferedResolutions) {
    // A result of -1 equals no index, so the loop then clears the mark from every resolution
    // button.
    const int shown =
        ShownResolutionChoice(s.currentResolution, app_.WindowPixels(), options::kOfferedResolutions);
    for (int i = 0; i < options::kOfferedResolutions; ++i) Mark(*resolutions_[i], i == shown);
  }
  Mark(vsync_, s.isVSync);
  Mark(grain_, s.hasGrainEffect);
  // The upper limit is asked for again at each refresh, and the range is set before the value so
  // that the stored scale meets the limit that holds now.
  scale_->SetRange(kMinScale, options::LargestScale(app_));
  scale_->SetValue(s.uiScale);
  // Reads the value back from the slider, not from the setting, so that the number agrees with the
  // slider's position.
  scaleValue_->SetText(Percent(scale_->Value()) + "%");
}

// The volumes are shown as bare numbers, without the percent sign that the interface scale
// carries.
void InGameOptions::RefreshOptionsAudio() const {
  const Settings& s = game_->settings;
  soundValue_->SetText(Percent(s.soundFxVolume));
  sound_->SetValue(s.soundFxVolume);
  ambientValue_->SetText(Percent(s.ambientFxVolume));
  ambient_->SetValue(s.ambientFxVolume);
  musicValue_->SetText(Percent(s.musicFxVolume));
  music_->SetValue(s.musicFxVolume);
}

// The on button passes 0 and the off button 1.
void InGameOptions::SetBool(std::string_view key, bool& field, int value) {
  // The field is passed by reference together with its key, so both must name the same setting:
  // the pages show the field, while the key is what the store is given.
  options::SetSwitch(field, key, value, game_->store);
}

// The pattern of the switch handlers: the setting is changed first, then its page is shown again,
// which moves the mark. In the other order the old choice would stay marked.
void InGameOptions::PressFastAnimation(int value) {
  SetBool(tag::hasFastAnimation, game_->settings.hasFastAnimation, value);
  PressOptionsSettings();
}

void InGameOptions::PressDisplayGrid(int value) {
  // The map draws its outlines from the setting; the grid button of the heads-up display reads it too.
  SetBool(tag::hasGrids, game_->settings.hasGrids, value);
  PressOptionsSettings();
}

// Translates the toggle into a press of the other button: with the grid on it passes 1, as the off
// button does, and with the grid off it passes 0.
void InGameOptions::PressShowGrids() { PressDisplayGrid(game_->settings.hasGrids ? 1 : 0); }

void InGameOptions::PressAutoStore(int value) {
  SetBool(tag::hasAutoStore, game_->settings.hasAutoStore, value);
  PressOptionsSettings();
}

void InGameOptions::PressAutoUnequip(int value) {
  SetBool(tag::hasAutoUnequip, game_->settings.hasAutoUnequip, value);
  PressOptionsSettings();
}

void InGameOptions::PressAutoNextTurn(int value) {
  SetBool(tag::hasAutoNextTurn, game_->settings.hasAutoNextTurn, value);
  PressOptionsSettings();
}

void InGameOptions::PressShowTooltips(int value) {
  SetBool(tag::hasShowTooltips, game_->settings.hasShowTooltips, value);
  PressOptionsSettings();
}

void InGameOptions::PressConfirmToScrapOptions(int value) {
  SetBool(tag::scrapConfirmation, game_->settings.scrapConfirmation, value);
  PressOptionsSettings();
}

void InGameOptions::PressTriggerAutoFeed() {
  int& trigger = game_->settings.autoFeedTrigger;
  // Steps round 0, 1, 2 and back to 0. A stored number above 2 also goes to 0.
  trigger = trigger + 1 >= 3 ? 0 : trigger + 1;
  // Without a store the new step still holds in the running game, but is not written.
  if (game_->store) SettingsStore(*game_->store).WriteInt(tag::autoFeedTrigger, trigger);
  RefreshOptionsSettings();
}

// The page is shown again only after the change, because its resolution mark compares the table
// with the window's size at that moment.
void InGameOptions::PressFullScreen(int value) {
  options::SetFullScreen(game_->settings, app_, value, game_->store);
  PressOptionsVideo();
}

void InGameOptions::PressVSync(int value) {
  options::SetVSync(game_->settings, app_, value, game_->store);
  PressOptionsVideo();
}

void InGameOptions::PressGrainEffect(int value) {
  // The game screen lays the grain over the map while the setting is on.
  SetBool(tag::hasGrainEffect, game_->settings.hasGrainEffect, value);
  PressOptionsVideo();
}

void InGameOptions::PressResolution(int value) {
  options::SetResolution(game_->settings, app_, value, game_->store);
  // The table row gives the camera size as well: choice 4 is 1920 by 1080 and gives 405. A choice
  // outside the table, or no callback set, leaves the camera alone.
  if (const auto size = CameraSizeFor(value); size && setCameraSize_) setCameraSize_(*size);
  PressOptionsVideo();
}

// Updates just the number beside the slider. Going through PressOptionsVideo would push a click at
// each change and set the very slider that is being moved.
void InGameOptions::PressUIScaleChangeValue(float value) {
  options::SetInterfaceScale(game_->settings, app_, value, game_->store);
  scaleValue_->SetText(Percent(value) + "%");
}

void InGameOptions::PressSoundChangeValue(float value) {
  soundValue_->SetText(Percent(value));
  options::SetLevel(game_->settings.soundFxVolume, tag::soundFxVolume, value, game_->store);
  // The call carries no level, so the setting has to be written before it. With no audio attached,
  // the number and the setting still change. The ambient and music handlers keep the same order.
  if (audio_) audio_->SetSoundVolume();
}

void InGameOptions::PressAmbientChangeValue(float value) {
  ambientValue_->SetText(Percent(value));
  options::SetLevel(game_->settings.ambientFxVolume, tag::ambientFxVolume, value, game_->store);
  if (audio_) audio_->SetAmbientVolume();
}

void InGameOptions::PressMusicChangeValue(float value) {
  musicValue_->SetText(Percent(value));
  options::SetLevel(game_->settings.musicFxVolume, tag::musicFxVolume, value, game_->store);
  if (audio_) audio_->SetMusicVolume();
}
