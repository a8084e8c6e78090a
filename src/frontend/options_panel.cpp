/*
 * Builds the menu's options window, with general, video and audio tabs, and carries the changes
 * made there into the menu's settings and the store. The constructor makes the controls once and
 * leaves the window hidden; SetTexts puts in the localized titles, and Open shows the general tab.
 * A button press runs a Press method, which changes the setting and shows its tab again, and that
 * refresh marks the buttons from the Settings object, not from the button pressed. Sliders take a
 * shorter way: their handlers update the number beside them and do not show the tab again.
 */
#include "frontend/options_panel.h"

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "frontend/application.h"
#include "frontend/choice_buttons.h"
#include "frontend/menu_screen.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/palette.h"
#include "screen/kit/tab_strip.h"
#include "screen/kit/window.h"
#include "screen/options/display_settings.h"
#include "screen/options/setting_changes.h"
#include "texts/menu/menu_texts.h"

namespace tag = settings_tag;
using options::kMaxScale;
using options::kMinScale;
using options::kSliderWidth;
using options::Percent;

namespace {

// Serves as both the least and the greatest width of a row's label, so the controls line up in a
// column and a long translation wraps instead of pushing them aside.
constexpr float kLabelWidth = 280;
constexpr float kTopOffset = 290;  // just below the menu's title
// The values double as tab indexes: the strip's callback compares its index with them and ShowTab
// passes them to Select. Keep them in the order of the AddTab calls in the constructor.
enum Tab { kSettingsTab, kVideoTab, kAudioTab };

// Adds the first cell of a row. The grids are filled in the order of the Add calls, so the row's
// control has to be added straight after its label.
ui::Label& AddRowLabel(ui::Node& grid, std::string_view name) {
  auto& label = grid.Add<ui::Label>(name, "", kit::Body());
  label.SetWrap(true);
  label.SetMaxWidth(kLabelWidth);
  label.SetMinSize({kLabelWidth, 0});
  label.SetPadding({0, 12, 0, 0});  // level with the controls beside it
  return label;
}

// Passes on the index of the pressed button, not a truth value: 0 for on and 1 for off. The
// lambdas copy the callback, because the reference may be to a temporary that is gone once this
// call returns.
ChoiceButtons& AddOnOff(ui::Node& grid, std::string_view name, const std::function<void(int)>& press) {
  auto& choices = grid.Add<ChoiceButtons>(name, 2);
  choices.AddChoice("on", menu_text::kOn, [press] { press(0); });
  choices.AddChoice("off", menu_text::kOff, [press] { press(1); });
  return choices;
}

// Turns a stored bool back into a button index, the reverse of AddOnOff: false marks index 1, the
// off button.
void MarkOnOff(ChoiceButtons& choices, bool on) { choices.Mark(on ? 0 : 1); }

engine::Store* Files(MainMenu& menu) { return &menu.Game().store; }

}  // namespace

// The three Build calls set the control pointers that SetTexts and the Refresh methods use without
// a null check, so all of them must run here, whichever tab is opened later.
OptionsPanel::OptionsPanel(MainMenu& menu, ui::Node& parent) : menu_(menu) {
  window_ = &parent.Add<kit::Window>("options", "", [this] { menu_.PressCloseOptions(); });
  window_->SetMinSize({820, 0});  // the same width on every tab
  // Hung from a fixed line under the title, so that the tabs stay under the pointer when a
  // taller tab opens.
  window_->SetAnchor(ui::Anchor::Top, {0, kTopOffset});
  tabs_ = &window_->Add<kit::TabStrip>("tabs", [this](int tab) {
    if (tab == kSettingsTab) PressOptionsSettings();
    if (tab == kVideoTab) PressOptionsVideo();
    if (tab == kAudioTab) PressOptionsAudio();
  });
  // The names given here are what SetTexts looks the tabs up by, so a rename has to be made in
  // both places. The labels stay empty until then.
  tabs_->AddTab("general", "");
  tabs_->AddTab("video", "");
  tabs_->AddTab("audio", "");
  BuildSettings();
  BuildVideo();
  BuildAudio();
  window_->SetVisible(false);
}

// A language's place in the row is the number that is stored: the third button sends 2,
// PressLanguage writes 2, and the refresh marks index 2. Reordering the buttons would change the
// meaning of settings already saved.
void OptionsPanel::BuildSettings() {
  auto& grid = window_->Add<ui::Grid>("settings", 2, kit::kPad);
  settingsHolder_ = &grid;
  fastLabel_ = &AddRowLabel(grid, "fastLabel");
  fast_ = &AddOnOff(grid, "fast", [this](int v) { PressFastAnimation(v); });
  gridLabel_ = &AddRowLabel(grid, "gridLabel");
  grids_ = &AddOnOff(grid, "grid", [this](int v) { PressDisplayGrid(v); });
  languageLabel_ = &AddRowLabel(grid, "languageLabel");
  language_ = &grid.Add<ChoiceButtons>("language", 3);
  // Each language is named in its own words, so that anybody finds theirs.
  language_->AddChoice("english", "English", [this] { PressLanguage(0); });
  language_->AddChoice("spanish", "Español", [this] { PressLanguage(1); });
  language_->AddChoice("portuguese", "Português", [this] { PressLanguage(2); });
}

void OptionsPanel::BuildVideo() {
  auto& grid = window_->Add<ui::Grid>("videoTab", 2, kit::kPad);
  videoHolder_ = &grid;
  fullScreenLabel_ = &AddRowLabel(grid, "fullScreenLabel");
  fullScreen_ = &AddOnOff(grid, "fullScreen", [this](int v) { PressFullScreen(v); });
  resolutionLabel_ = &AddRowLabel(grid, "resolutionLabel");
  resolution_ = &grid.Add<ChoiceButtons>("resolution", 3);
  for (int i = 0; i < options::kOfferedResolutions; ++i) {
    resolution_->AddChoice("res" + std::to_string(i + 1), options::ResolutionLabel(i),
                           [this, i] { PressResolution(i); });
  }
  vsyncLabel_ = &AddRowLabel(grid, "vsyncLabel");
  vsync_ = &AddOnOff(grid, "vsync", [this](int v) { PressVSync(v); });
  grainLabel_ = &AddRowLabel(grid, "grainLabel");
  grain_ = &AddOnOff(grid, "grain", [this](int v) { PressGrainEffect(v); });
  scaleLabel_ = &AddRowLabel(grid, "scaleLabel");
  auto& row = grid.Add<ui::Row>("scaleRow", kit::kPad);
  // The upper bound is provisional; RefreshOptionsVideo replaces it with the largest scale for the
  // current state of the application.
  scale_ = &row.Add<ui::Slider>("scale", kMinScale, kMaxScale, 1.0f,
                                [this](float v) { PressUIScaleChangeValue(v); });
  scale_->SetMinSize({kSliderWidth, kit::kTouch});
  scaleValue_ = &row.Add<ui::Label>("value", "", kit::Body());
}

void OptionsPanel::BuildAudio() {
  auto& grid = window_->Add<ui::Grid>("audioTab", 3, kit::kPad);
  soundHolder_ = &grid;
  // Adds one row of three cells, label, slider and number, and sets the members through the
  // references to pointers. Capturing the grid by reference is sound because the lambda is only
  // called inside this method.
  const auto addVolume = [&grid](std::string_view name, ui::Label*& label, ui::Slider*& slider,
                                 ui::Label*& value, std::function<void(float)> change) {
    label = &AddRowLabel(grid, std::string(name) + "Label");
    slider = &grid.Add<ui::Slider>(name, 0.0f, 1.0f, 1.0f, std::move(change));
    slider->SetMinSize({kSliderWidth, kit::kTouch});
    value = &grid.Add<ui::Label>(std::string(name) + "Value", "", kit::Body());
    value->SetMinSize({64, 0});
    value->SetPadding({0, 12, 0, 0});  // level with its slider
  };
  addVolume("sound", soundLabel_, sound_, soundValue_, [this](float v) { PressSoundChangeValue(v); });
  addVolume("ambient", ambientLabel_, ambient_, ambientValue_,
            [this](float v) { PressAmbientChangeValue(v); });
  addVolume("music", musicLabel_, music_, musicValue_, [this](float v) { PressMusicChangeValue(v); });
}

void OptionsPanel::SetTexts() {
  window_->SetTitle(menu_.Localized("OptionsPanel"));
  // The cast is unchecked: it relies on the name existing in the strip and on the tab being a
  // button.
  static_cast<ui::Button*>(tabs_->Find("general"))->SetLabel(menu_.Localized("general"));
  static_cast<ui::Button*>(tabs_->Find("video"))->SetLabel(menu_.Localized("videoTab"));
  static_cast<ui::Button*>(tabs_->Find("audio"))->SetLabel(menu_.Localized("audioTab"));
  fastLabel_->SetText(menu_.Localized("FastAnimations"));
  gridLabel_->SetText(menu_.Localized("DisplayGrid"));
  languageLabel_->SetText(menu_.Localized("Language"));
  fullScreenLabel_->SetText(menu_.Localized("FullScreen"));
  resolutionLabel_->SetText(menu_.Localized("Resolution"));
  vsyncLabel_->SetText(menu_.Localized("VSync"));
  grainLabel_->SetText(menu_.Localized("GrainEffect"));
  scaleLabel_->SetText(menu_.Localized("InterfaceScale"));
  soundLabel_->SetText(menu_.Localized("Sound"));
  ambientLabel_->SetText(menu_.Localized("Ambient"));
  musicLabel_->SetText(menu_.Localized("Music"));
}

bool OptionsPanel::IsOpen() const { return window_->IsVisible(); }

void OptionsPanel::Open() {
  window_->SetVisible(true);
  ShowTab(kSettingsTab);
  PressOptionsSettings();
}

// Only hides the window. There is nothing to apply or undo, since the handlers pass their changes
// on as they happen.
void OptionsPanel::Close() { window_->SetVisible(false); }

// Shows one holder, hides the other two and refreshes the visible one only, so a tab's controls
// may be out of date until it is shown again.
void OptionsPanel::ShowTab(int tab) {
  tabs_->Select(tab);
  settingsHolder_->SetVisible(tab == kSettingsTab);
  videoHolder_->SetVisible(tab == kVideoTab);
  soundHolder_->SetVisible(tab == kAudioTab);
  if (tab == kSettingsTab) RefreshOptionsSettings();
  if (tab == kVideoTab) RefreshOptionsVideo();
  if (tab == kAudioTab) RefreshOptionsAudio();
  menu_.PlayClick();
}

void OptionsPanel::PressOptionsSettings() { ShowTab(kSettingsTab); }
void OptionsPanel::PressOptionsVideo() { ShowTab(kVideoTab); }
void OptionsPanel::PressOptionsAudio() { ShowTab(kAudioTab); }

void OptionsPanel::RefreshOptionsSettings() {
  const Settings& s = menu_.MenuSettings();
  MarkOnOff(*fast_, s.hasFastAnimation);
  MarkOnOff(*grids_, s.hasGrids);
  language_->Mark(s.language);  // another index keeps the marks
}

void OptionsPanel::RefreshOptionsVideo() {
  const Settings& s = menu_.MenuSettings();
  MarkOnOff(*fullScreen_, s.isFullScreen);
  // 6 has no choice here, and keeps the marks; otherwise the mark follows what the screen is drawn
  // at, which on a first run in full screen is the display's own size.
  if (s.currentResolution >= 0 && s.currentResolution < resolution_->Count()) {
    // The choice to mark is worked out from the window's pixels as well as the stored index, so it
    // can differ from the stored one. The loop sets every button, which clears the earlier mark.
    const int shown =
        ShownResolutionChoice(s.currentResolution, menu_.GetApp().WindowPixels(), resolution_->Count());
    for (int i = 0; i < resolution_->Count(); ++i) MarkButton(resolution_->Choice(i), i == shown);
  }
  MarkOnOff(*vsync_, s.isVSync);
  MarkOnOff(*grain_, s.hasGrainEffect);
  // The range comes before the value, so that the slider takes the value under the current limit.
  // The text is then read back from the slider, not from the setting, so the two agree.
  scale_->SetRange(kMinScale, options::LargestScale(menu_.GetApp()));
  scale_->SetValue(s.uiScale);
  scaleValue_->SetText(Percent(scale_->Value()) + "%");
}

void OptionsPanel::RefreshOptionsAudio() {
  const Settings& s = menu_.MenuSettings();
  soundValue_->SetText(Percent(s.soundFxVolume));
  sound_->SetValue(s.soundFxVolume);
  ambientValue_->SetText(Percent(s.ambientFxVolume));
  ambient_->SetValue(s.ambientFxVolume);
  musicValue_->SetText(Percent(s.musicFxVolume));
  music_->SetValue(s.musicFxVolume);
}

void OptionsPanel::PressFastAnimation(int value) {
  menu_.PlayClick();
  options::SetSwitch(menu_.MenuSettings().hasFastAnimation, tag::hasFastAnimation, value, Files(menu_));
  PressOptionsSettings();
}

void OptionsPanel::PressDisplayGrid(int value) {
  menu_.PlayClick();
  options::SetSwitch(menu_.MenuSettings().hasGrids, tag::hasGrids, value, Files(menu_));
  PressOptionsSettings();
}

// The new index is in the settings and written to the store before CheckLanguage is called, which
// is given no language as an argument.
void OptionsPanel::PressLanguage(int value) {
  menu_.PlayClick();
  menu_.MenuSettings().language = value;
  menu_.Store().WriteInt(tag::language, value);
  menu_.CheckLanguage();
  PressOptionsSettings();
}

// Showing the tab again matters here beyond the on and off marks: the refresh asks the application
// anew for its window size and largest scale.
void OptionsPanel::PressFullScreen(int value) {
  menu_.PlayClick();
  options::SetFullScreen(menu_.MenuSettings(), menu_.GetApp(), value, Files(menu_));
  PressOptionsVideo();
}

void OptionsPanel::PressResolution(int value) {
  menu_.PlayClick();
  options::SetResolution(menu_.MenuSettings(), menu_.GetApp(), value, Files(menu_));
  PressOptionsVideo();
}

void OptionsPanel::PressVSync(int value) {
  menu_.PlayClick();
  options::SetVSync(menu_.MenuSettings(), menu_.GetApp(), value, Files(menu_));
  PressOptionsVideo();
}

void OptionsPanel::PressGrainEffect(int value) {
  menu_.PlayClick();
  options::SetSwitch(menu_.MenuSettings().hasGrainEffect, tag::hasGrainEffect, value, Files(menu_));
  PressOptionsVideo();
}

void OptionsPanel::PressUIScaleChangeValue(float value) {
  options::SetInterfaceScale(menu_.MenuSettings(), menu_.GetApp(), value, Files(menu_));
  scaleValue_->SetText(Percent(value) + "%");
}

// SetSoundVolume is given no level, so the new one is put in the settings first. The music handler
// keeps the same order.
void OptionsPanel::PressSoundChangeValue(float value) {
  soundValue_->SetText(Percent(value));
  options::SetLevel(menu_.MenuSettings().soundFxVolume, tag::soundFxVolume, value, Files(menu_));
  menu_.SetSoundVolume();
}

void OptionsPanel::PressAmbientChangeValue(float value) {
  ambientValue_->SetText(Percent(value));
  options::SetLevel(menu_.MenuSettings().ambientFxVolume, tag::ambientFxVolume, value, Files(menu_));
}

void OptionsPanel::PressMusicChangeValue(float value) {
  musicValue_->SetText(Percent(value));
  options::SetLevel(menu_.MenuSettings().musicFxVolume, tag::musicFxVolume, value, Files(menu_));
  menu_.SetMusicVolume();
}
