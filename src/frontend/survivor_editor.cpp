/*
 * Builds one hidden editor and two hidden chooser windows, and reuses them for whichever slot is
 * opened. The handlers write straight into that slot of the menu's survivor choice, so there is
 * nothing to confirm or cancel. Stat, portrait and profession changes then redraw through
 * RefreshCharacterEditMenu, which also decides which stat buttons can be pressed next. The widgets
 * are built with empty captions, so SetTexts has to run before they read properly, and again after
 * a language change.
 */
#include "frontend/survivor_editor.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
#include "frontend/menu_pictures.h"
#include "frontend/menu_screen.h"
#include "frontend/new_game_setup.h"
#include "frontend/survivor_tooltips.h"
#include "model/names.h"
#include "screen/kit/bar.h"
#include "screen/kit/button.h"
#include "screen/kit/name_filter.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "screen/kit/window.h"
#include "texts/menu/menu_texts.h"

namespace {

// In the order of SurvivorSlot::stats, because one index serves both. Each key names the stat's
// nodes and is also the key of its localized text.
constexpr std::array<std::string_view, kStatCount> kStatKeys{"str", "spd", "foc", "end", "int"};
constexpr ui::Size kPortrait{200, 200};
constexpr ui::Size kChooserPortrait{88, 88};
constexpr float kStatNameWidth = 160;

const engine::Color kTakenFrame{12 / 255.0f, 10 / 255.0f, 7 / 255.0f, 1};
const engine::Color kTakenBack{99 / 255.0f, 99 / 255.0f, 99 / 255.0f, 1};
const engine::Color kTakenImage{72 / 255.0f, 72 / 255.0f, 72 / 255.0f, 1};
const engine::Color kFreeFrame{79 / 255.0f, 68 / 255.0f, 51 / 255.0f, 1};
// A taken profession's button and icon are both this grey.
const engine::Color kTakenProfession{0.13f, 0.13f, 0.13f, 1};
// Both the tint of a free picture and the back of a free portrait tile.
const engine::Color kWhite{1, 1, 1, 1};

// Only the border differs between the states, so the back that marks a tile as taken or free stays
// the same under the pointer.
ui::Skin TileSkin(engine::Color back, engine::Color frame) {
  const ui::BoxStyle normal{back, frame, kit::kBorderWidth * 2, kit::kRadius};
  ui::BoxStyle hover = normal;
  hover.border = kit::colour::kQuietText;
  ui::BoxStyle pressed = normal;
  pressed.border = kit::colour::kAccent;
  return {normal, hover, pressed, normal};
}

// A pressable picture in a frame whose colours, and the picture's tint, tell whether it is free.
ui::Node& AddPictureTile(ui::Node& parent, const std::string& name, const std::string& picture, ui::Size size,
                         std::function<void()> press) {
  auto& tile = parent.Add<ui::Node>(name);
  tile.SetPadding(ui::Insets::All(4));
  tile.SetSkin(TileSkin(kit::colour::kRaised, kit::colour::kBorder));
  // TilePicture finds the image again by this name.
  tile.Add<ui::Image>("picture", picture, size);
  tile.onClick = [press = std::move(press)](ui::PointerButton button) {
    if (button == ui::PointerButton::Primary) press();
  };
  return tile;
}

// The lookup is dereferenced unchecked, so pass only tiles made by AddPictureTile.
ui::Image& TilePicture(ui::Node& tile) { return *tile.FindAs<ui::Image>("picture"); }

ui::Label& AddHeading(ui::Node& parent, std::string_view name) {
  return parent.Add<ui::Label>(name, "", kit::Title(kit::colour::kAccent, 28));
}

}  // namespace

// The callbacks capture this, so the editor must stay at its address for as long as the nodes can
// call them. The choosers go into the overlay and not under the editor's row, which is why they
// are shown and hidden separately.
SurvivorEditor::SurvivorEditor(MainMenu& menu, NewGameSetup& setup, ui::Node& window, ui::Node& overlay)
    : menu_(menu), setup_(setup) {
  auto& screen = window.Add<ui::Row>("editor", 32, ui::Cross::Start);
  screen_ = &screen;
  portrait_ = &screen.Add<ui::Button>("portrait", "", [this] { OnPressPortraitChange(); });
  portrait_->SetIcon("", kPortrait);
  kit::SetTooltip(*portrait_, [this] { return ChangePortraitTooltip(menu_); });

  auto& side = screen.Add<ui::Column>("side", kit::kGap, ui::Cross::Stretch);
  nameHeading_ = &AddHeading(side, "nameHeading");
  name_ = &side.Add<ui::TextField>("name", "", kit::Body());
  name_->SetFilter(kit::IsNameCharacter).SetMaxLength(kSurvivorNameLength);
  name_->SetMinSize({320, kit::kTouch});
  name_->onChange = [this](const std::string& text) { OnEditingCharacterNameOnCharacterEditor(text); };
  // Blank names are filled in only when editing ends, so the player can empty the field and type a
  // new name. The refresh then shows the stored name, which may differ from what was typed.
  name_->onEnd = [this](const std::string&) {
    menu_.Survivors().NameTheUnnamed();
    Refresh();
  };
  professionHeading_ = &AddHeading(side, "professionHeading");
  auto& profession = side.Add<ui::Row>("profession", 12);
  professionButton_ = &profession.Add<ui::Button>("change", "", [this] { OnPressProfessionChange(); });
  professionButton_->SetIcon("", {48, 48});
  // The profession is looked up each time the text is asked for, so it follows the edited slot.
  // The taken notice is off, as the profession shown is the survivor's own.
  kit::SetTooltip(*professionButton_,
                  [this] { return SetButtonTypeTooltip(menu_, Edited().profession, false); });
  professionName_ = &profession.Add<ui::Label>("name", "", kit::Body());
  statsHeading_ = &AddHeading(side, "statsHeading");
  // Five columns, filled in the order the loop adds them: name, minus, value, bar, plus. Adding a
  // cell per stat means changing the 5 too.
  auto& stats = side.Add<ui::Grid>("stats", 5, kit::kGap);
  for (int s = 0; s < kStatCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const std::string key(kStatKeys[i]);
    statNames_[i] = &stats.Add<ui::Label>(key, "", kit::Body());
    statNames_[i]->SetMinSize({kStatNameWidth, 0});
    statNames_[i]->SetPadding({0, 12, 0, 0});  // level with the buttons beside it
    // Number 0 is the random button's text, so strength, index 0, asks for 1.
    kit::SetTooltip(*statNames_[i], [this, s] { return SetTooltip(menu_, s + 1); });
    decrease_[i] = &stats.Add<kit::Button>(key + "Down", "-", [this, s] { PressStatDecrease(s); });
    statValues_[i] = &stats.Add<ui::Label>(key + "Value", "", kit::Title(kit::colour::kText, 28));
    statValues_[i]->SetMinSize({32, 0});
    statValues_[i]->SetPadding({8, 6, 0, 0});
    statBars_[i] = &stats.Add<kit::Bar>(key + "Bar", kit::colour::kGood, ui::Size{160, 16});
    statBars_[i]->SetCross(ui::Cross::Center);
    increase_[i] = &stats.Add<kit::Button>(key + "Up", "+", [this, s] { PressStatIncrease(s); });
  }
  points_ = &side.Add<ui::Label>("points", "", kit::Body(kit::colour::kAccent));
  back_ = &side.Add<kit::Button>("back", "", [this] { setup_.PressBackCharacterMenuButton(); });
  back_->SetCross(ui::Cross::End);
  screen.SetVisible(false);
  BuildChoosers(overlay);
}

// The tiles are made once, and a tile's place in its array is the portrait or profession id it
// selects. Their taken or free look is set later, each time a chooser opens.
void SurvivorEditor::BuildChoosers(ui::Node& overlay) {
  portraitChooser_ =
      &overlay.Add<kit::Window>("portraitChooser", "", [this] { OnPressClosePortraitChange(); });
  auto& portraits = portraitChooser_->Add<ui::Grid>("portraits", 10, kit::kGap);
  for (int i = 0; i < kChoosablePortraits; ++i) {
    portraitButtons_[static_cast<std::size_t>(i)] =
        &AddPictureTile(portraits, "portrait" + std::to_string(i), MenuPortraitPicture(i), kChooserPortrait,
                        [this, i] { SelectSurvivorPortrait(i); });
  }
  portraitChooser_->SetVisible(false);

  professionChooser_ =
      &overlay.Add<kit::Window>("professionChooser", "", [this] { OnPressCloseProfessionChange(); });
  auto& professions = professionChooser_->Add<ui::Grid>("professions", 6, kit::kGap);
  for (int i = 0; i < kMenuProfessions; ++i) {
    auto& button = AddPictureTile(professions, "profession" + std::to_string(i), MenuProfessionPicture(i),
                                  {64, 64}, [this, i] { SelectProfession(i); });
    kit::SetTooltip(button, [this, i] {
      // Asked anew for every tooltip, so the notice follows changes in any slot.
      return SetButtonTypeTooltip(menu_, i, menu_.Survivors().SurvivorWithThisProfession(i));
    });
    professionButtons_[static_cast<std::size_t>(i)] = &button;
  }
  professionChooser_->SetVisible(false);
}

// The index is not checked, so Open must be given a slot from 0 to 5.
SurvivorSlot& SurvivorEditor::Edited() {
  return menu_.Survivors().slots[static_cast<std::size_t>(currentCharacterEdition_)];
}

void SurvivorEditor::SetTexts() {
  nameHeading_->SetText(menu_.Localized("SurvivorName"));
  professionHeading_->SetText(menu_.Localized("profession"));
  statsHeading_->SetText(menu_.Localized("Stats"));
  for (int s = 0; s < kStatCount; ++s)
    statNames_[static_cast<std::size_t>(s)]->SetText(menu_.Localized(kStatKeys[static_cast<std::size_t>(s)]));
  back_->SetLabel(menu_.Localized("Back"));
  portraitChooser_->SetTitle(std::string(menu_text::kChangePortraitTitle.In(menu_.CurrentLanguage())));
  professionChooser_->SetTitle(menu_.Localized("profession"));
  // The profession name and the points line combine localized text with the slot's values, so they
  // are renewed by a redraw.
  Refresh();
}

void SurvivorEditor::Open(int slot) {
  currentCharacterEdition_ = slot;
  // A chooser left open would otherwise go on to change the newly opened slot.
  CloseChoosers();
  screen_->SetVisible(true);
  RefreshCharacterEditMenu(slot);
}

void SurvivorEditor::Show(bool shown) {
  screen_->SetVisible(shown);
  // The choosers are not children of the editor's row, so hiding the row would leave them on
  // screen.
  if (!shown) CloseChoosers();
}

bool SurvivorEditor::IsOpen() const { return screen_->IsShown(); }

void SurvivorEditor::CloseChoosers() {
  portraitChooser_->SetVisible(false);
  professionChooser_->SetVisible(false);
}

bool SurvivorEditor::IsChooserOpen() const {
  return portraitChooser_->IsVisible() || professionChooser_->IsVisible();
}

void SurvivorEditor::Refresh() {
  // A hidden editor can be skipped, because Open redraws it in any case.
  if (screen_->IsVisible()) RefreshCharacterEditMenu(currentCharacterEdition_);
}

void SurvivorEditor::RefreshCharacterEditMenu(int slotIndex) {
  const SurvivorSlot& slot = menu_.Survivors().slots[static_cast<std::size_t>(slotIndex)];
  // While the player types, the field is left alone; writing the sanitized name back would replace
  // the text being edited.
  if (!name_->IsEditing()) name_->SetText(slot.name);
  portrait_->SetIcon(MenuPortraitPicture(slot.portrait), kPortrait);
  professionButton_->SetIcon(MenuProfessionPicture(slot.profession), {48, 48});
  professionName_->SetText(menu_.ProfessionName(slot.profession));
  const int points = slot.pointsLeft;
  const int total = menu_.Survivors().totalCharacterPoints;
  for (int s = 0; s < kStatCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    statValues_[i]->SetText(std::to_string(slot.stats[i]));
    // The bar is scaled to 10, so a stat at its usual limit of 6 fills 0.6 of it.
    statBars_[i]->SetFill(static_cast<float>(slot.stats[i]) / 10);
    // These two lines hold the limits of the point spread. With stats 3,2,2,2,1 and no points
    // left, every plus is off and the last minus is off; taking one from the first stat frees a
    // point and turns every plus on.
    increase_[i]->SetEnabled(points > 0);
    decrease_[i]->SetEnabled(points < total && slot.stats[i] > 1);
  }
  points_->SetText(menu_.Localized("SurvivorPointsLeft") + ": " + std::to_string(points));
}

void SurvivorEditor::OnEditingCharacterNameOnCharacterEditor(const std::string& text) {
  Edited().name = SanitizeSurvivorName(text);
}

// Nothing is checked here, as the button is enabled only while points are left. The redraw after
// each press is therefore what stops the next one from overspending. The stats and the points left
// keep the same sum.
void SurvivorEditor::PressStatIncrease(int stat) {
  SurvivorSlot& slot = Edited();
  ++slot.stats[static_cast<std::size_t>(stat)];
  --slot.pointsLeft;
  RefreshCharacterEditMenu(currentCharacterEdition_);
}

// The mirror of the increase, relying in the same way on the minus being disabled at 1.
void SurvivorEditor::PressStatDecrease(int stat) {
  SurvivorSlot& slot = Edited();
  --slot.stats[static_cast<std::size_t>(stat)];
  ++slot.pointsLeft;
  RefreshCharacterEditMenu(currentCharacterEdition_);
}

// Marks are worked out at each opening, since any slot may have changed. The edited survivor's own
// portrait counts as taken too.
void SurvivorEditor::OnPressPortraitChange() {
  const SurvivorChoice& choice = menu_.Survivors();
  for (int i = 0; i < kChoosablePortraits; ++i) {
    ui::Node& tile = *portraitButtons_[static_cast<std::size_t>(i)];
    const bool taken = choice.SurvivorsWithThisPortrait(i);
    tile.SetSkin(taken ? TileSkin(kTakenBack, kTakenFrame) : TileSkin(kWhite, kFreeFrame));
    TilePicture(tile).SetTint(taken ? kTakenImage : kWhite);
    // Disabling the tile is the only guard, as SelectSurvivorPortrait does not test for a taken
    // portrait.
    tile.SetEnabled(!taken);
  }
  portraitChooser_->SetVisible(true);
}

void SurvivorEditor::OnPressClosePortraitChange() { portraitChooser_->SetVisible(false); }

void SurvivorEditor::SelectSurvivorPortrait(int portrait) {
  menu_.PlayClick();
  // The name stays as it is, even when it came from the former portrait.
  Edited().portrait = portrait;
  RefreshCharacterEditMenu(currentCharacterEdition_);
  portraitChooser_->SetVisible(false);
}

void SurvivorEditor::OnPressProfessionChange() {
  const SurvivorChoice& choice = menu_.Survivors();
  for (int i = 0; i < kMenuProfessions; ++i) {
    const bool taken = choice.SurvivorWithThisProfession(i);
    ui::Node& tile = *professionButtons_[static_cast<std::size_t>(i)];
    // Taken professions are only greyed and not disabled, unlike portraits, so the refusal is left
    // to SelectProfession.
    TilePicture(tile).SetTint(taken ? kTakenProfession : kWhite);
    tile.SetSkin(TileSkin(taken ? kTakenProfession : kit::colour::kRaised, kit::colour::kBorder));
  }
  professionChooser_->SetVisible(true);
}

void SurvivorEditor::OnPressCloseProfessionChange() { professionChooser_->SetVisible(false); }

void SurvivorEditor::SelectProfession(int profession) {
  // The test covers the edited slot as well, so picking the profession it already has also does
  // nothing and leaves the chooser open.
  if (menu_.Survivors().SurvivorWithThisProfession(profession)) return;  // refused without a sound
  menu_.PlayClick();
  Edited().profession = profession;
  RefreshCharacterEditMenu(currentCharacterEdition_);
  professionChooser_->SetVisible(false);
}
