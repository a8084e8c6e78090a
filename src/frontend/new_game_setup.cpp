/*
 * Builds the new-game window with its difficulty and survivor pages, the survivor editor, and a
 * separate question shown when a saved game exists. The values live in the menu's settings and
 * survivors; the handlers here change them, then call a refresh method that copies them back into
 * the controls. Options are written to the settings store on each press, while the survivors are
 * written only when the game starts. Opening the setup forgets the saved game, which is why the
 * question has to come first. ShowScreen and the editor's handlers keep a single page visible at a
 * time.
 */
#include "frontend/new_game_setup.h"

#include <array>
#include <span>
#include <string>

#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
#include "frontend/application.h"
#include "frontend/choice_buttons.h"
#include "frontend/menu_pictures.h"
#include "frontend/menu_screen.h"
#include "frontend/saved_game.h"
#include "frontend/survivor_editor.h"
#include "frontend/survivor_tooltips.h"
#include "model/names.h"
#include "save/settings.h"
#include "save/settings_store.h"
#include "save/settings_tags.h"
#include "screen/kit/bar.h"
#include "screen/kit/button.h"
#include "screen/kit/name_filter.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "screen/kit/window.h"
#include "texts/menu/menu_texts.h"

namespace tag = settings_tag;

namespace {

constexpr float kOptionTitleWidth = 300;
constexpr float kValueWidth = 160;
constexpr float kCardWidth = 360;
constexpr ui::Size kCardPortrait{96, 96};
constexpr ui::Size kStatBar{112, 16};
constexpr int kMaxCamps = 10;
// The values of the cycling options, by the keys of their labels; a bar fills with the value.
constexpr std::array<std::string_view, 3> kItemQuantities{"rare", "standard", "abundant"};
// The position in each of these lists is the stored value, so a reordered list would give existing
// settings another meaning. The same key can stand for different numbers: "standard" is 0 here and
// 1 for items.
constexpr std::array<std::string_view, 3> kZombieQuantities{"standard", "high", "apocalyptic"};
constexpr std::array<std::string_view, 4> kMapSizes{"small", "standard", "large", "huge"};
constexpr std::array<std::string_view, 4> kBruteInvasions{menu_text::kOff, "rare", "standard", "abundant"};
constexpr int kFirstLargeMap = 2;  // from this size on the menu warns of the memory it takes
constexpr std::array<std::string_view, kStatCount> kStatKeys{"str", "spd", "foc", "end", "int"};

ui::Label& AddTitleLabel(ui::Node& parent, std::string_view name, float width) {
  auto& label = parent.Add<ui::Label>(name, "", kit::Body());
  label.SetWrap(true);
  label.SetMaxWidth(width);
  label.SetMinSize({width, 0});
  return label;
}

ui::Label& AddHeading(ui::Node& parent, std::string_view name) {
  return parent.Add<ui::Label>(name, "", kit::Title(kit::colour::kAccent, 28));
}

const engine::Color kVipChosen{0.7735849f, 0.4608785f, 0.1423104f, 1};
const engine::Color kVipOther{0.2075472f, 0.2075472f, 0.2075472f, 1};

// The V.I.P. marker in the colour of the chosen survivor, or grey for the others.
void ShowVipMarker(ui::Button& marker, bool chosen) {
  auto style = marker.Style();
  const engine::Color fill = chosen ? kVipChosen : kVipOther;
  // All three states get the same fill, so hovering would not show without the border set below.
  for (ui::BoxStyle* box : {&style.skin.normal, &style.skin.hover, &style.skin.pressed}) box->fill = fill;
  style.skin.hover.border = kit::colour::kQuietText;
  style.text = kit::Body(chosen ? kit::colour::kInk : kit::colour::kText);
  marker.SetStyle(style);
}

}  // namespace

// The editor must exist before the first call of ShowScreen, Back or UpdateSurvivorStuff, since
// each of them uses it. The question hangs on the parent and not on the window, so it can show
// while the window is hidden.
NewGameSetup::NewGameSetup(MainMenu& menu, ui::Node& parent) : menu_(menu) {
  window_ = &parent.Add<kit::Window>("setup", "", [this] { PressCloseStartGamePanel(); });
  BuildDifficultyScreen();
  BuildSurvivorsScreen();
  editor_ = std::make_unique<SurvivorEditor>(menu_, *this, *window_, parent);
  window_->SetVisible(false);
  BuildQuestion(parent);
}

// Defined here, where SurvivorEditor is a complete type, as the unique_ptr needs that to delete
// it.
NewGameSetup::~NewGameSetup() = default;

void NewGameSetup::BuildDifficultyScreen() {
  auto& screen = window_->Add<ui::Column>("difficulty", kit::kPad, ui::Cross::Stretch);
  difficultyScreen_ = &screen;
  difficultyHeading_ = &AddHeading(screen, "heading");
  difficulties_ = &screen.Add<ChoiceButtons>("difficulties", 3);
  // The order gives the index: 0 easy, 1 normal, 2 hard. The same number goes to PressDifficulty,
  // Mark, Choice and the store.
  difficulties_->AddChoice("easy", "", [this] { PressDifficulty(0); });
  difficulties_->AddChoice("normal", "", [this] { PressDifficulty(1); });
  difficulties_->AddChoice("hard", "", [this] { PressDifficulty(2); });
  for (int i = 0; i < 3; ++i) difficulties_->Choice(i).SetMinSize({240, 56});
  otherOptionsHeading_ = &AddHeading(screen, "otherOptions");
  auto& grid = screen.Add<ui::Grid>("gameOptions", 2, kit::kPad);

  forceCamp_ = AddOption(grid, "forceCamp", &NewGameSetup::PressForceSetCamp, false);
  // The camps have a row of their own with two buttons, because their value counts up and down
  // between limits instead of going round in a cycle.
  auto& camps = grid.Add<ui::Row>("npcCamps", kit::kGap);
  campsTitle_ = &AddTitleLabel(camps, "title", kOptionTitleWidth);
  campsDecrease_ = &camps.Add<kit::Button>("decrease", "-", [this] { PressDecreaseNPCCamps(); });
  engine::TextStyle campsStyle = kit::Title(kit::colour::kText, 28);
  campsStyle.align = engine::Align::Center;  // midway between the two buttons
  campsValue_ = &camps.Add<ui::Label>("value", "", campsStyle);
  campsValue_->SetMinSize({40, 0});
  campsIncrease_ = &camps.Add<kit::Button>("increase", "+", [this] { PressIncreaseNPCCamps(); });
  respawn_ = AddOption(grid, "npcRespawn", &NewGameSetup::PressNPCAllowRespawn, false);
  planeDrops_ = AddOption(grid, "planeDrop", &NewGameSetup::PressSuppliesPlane, false);
  items_ = AddOption(grid, "itemQuantity", &NewGameSetup::PressItemsQuantity, true);
  zombies_ = AddOption(grid, "zombieQuantity", &NewGameSetup::PressZombieQuantity, true);
  mapSize_ = AddOption(grid, "mapSize", &NewGameSetup::PressMapSize, true);
  dayNight_ = AddOption(grid, "dayNightCycle", &NewGameSetup::PressDayNightCycle, false);
  challenge_ = AddOption(grid, "challenge", &NewGameSetup::PressChallengeMode, false);
  brutes_ = AddOption(grid, "zombieBruteInvasion", &NewGameSetup::PressZombieBruteInvasion, true);
  infected_ = AddOption(grid, "survivorGetInfected", &NewGameSetup::PressSurvivorGetInfected, false);

  memoryWarning_ = &screen.Add<ui::Label>("memoryWarning", "", kit::Body(kit::colour::kDanger));
  memoryWarning_->SetWrap(true);
  memoryWarning_->SetVisible(false);
  auto& buttons = screen.Add<ui::Row>("buttons", kit::kGap);
  buttons.SetMainAlign(engine::Align::End);
  reset_ = &buttons.Add<kit::Button>("reset", "", [this] { ResetGameStartingOptions(); });
  next_ = &buttons.Add<kit::Button>("next", "", kit::ButtonKind::Main,
                                    [this] { PressNextToCharacterChoosePanel(); });
}

// Makes one option row: a title and a button that shows the current value and changes it when
// pressed. The handler comes in as a member pointer, which the button's callback keeps by value
// and calls on this object. Only options with several steps get a bar; on/off rows go without, so
// users of the row must test bar first.
NewGameSetup::OptionRow NewGameSetup::AddOption(ui::Node& grid, std::string_view name,
                                                void (NewGameSetup::*press)(), bool withBar) {
  OptionRow made;
  auto& row = grid.Add<ui::Row>(name, kit::kGap);
  made.title = &AddTitleLabel(row, "title", kOptionTitleWidth);
  auto& column = row.Add<ui::Column>("", 4, ui::Cross::Stretch);
  made.value = &column.Add<kit::Button>("value", "", [this, press] { (this->*press)(); });
  made.value->SetMinSize({kValueWidth, kit::kTouch});
  if (withBar) {
    made.bar = &column.Add<kit::Bar>("bar", kit::colour::kAccent, ui::Size{kValueWidth, 8});
    // The bar only displays the value and must not take the pointer.
    made.bar->SetBlocksPointer(false);
  }
  return made;
}

void NewGameSetup::BuildSurvivorsScreen() {
  auto& screen = window_->Add<ui::Column>("survivors", kit::kPad, ui::Cross::Stretch);
  survivorsScreen_ = &screen;
  survivorsHeading_ = &AddHeading(screen, "heading");
  auto& grid = screen.Add<ui::Grid>("cards", 3, kit::kPad);
  for (int i = 0; i < kSurvivorSlots; ++i) BuildCard(grid, i);
  auto& buttons = screen.Add<ui::Row>("buttons", kit::kGap);
  random_ = &buttons.Add<kit::Button>("random", "", [this] { PressNewRandomSurvivors(); });
  // The tooltip is given as a function, so its text is made when asked for. Number 0 belongs to
  // this button and 1 to 5 belong to the stats on the cards.
  kit::SetTooltip(*random_, [this] { return SetTooltip(menu_, 0); });
  auto& spacer = buttons.Add<ui::Node>("");
  spacer.SetGrow(1);
  back_ = &buttons.Add<kit::Button>("back", "", [this] { PressBackToMenuGameNewGame(); });
  // Shown from the outset: the easy difficulty is chosen when the setup opens.
  start_ = &buttons.Add<kit::Button>("start", "", kit::ButtonKind::Main, [this] { PressStartGame(); });
  start_->SetMinSize({240, 56});
  // The difficulty page comes first, so this one starts hidden.
  screen.SetVisible(false);
}

// Creates the controls of one survivor and keeps pointers to them in cards_, where
// UpdateSurvivorStuff fills them in. The callbacks hold the slot number and look the survivor up
// at each call, so they follow a new random set or a loaded choice.
void NewGameSetup::BuildCard(ui::Node& grid, int slot) {
  Card& card = cards_[static_cast<std::size_t>(slot)];
  auto& box = grid.Add<ui::Column>("card" + std::to_string(slot), kit::kGap, ui::Cross::Stretch);
  box.SetBackground({kit::colour::kRaised, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  box.SetPadding(ui::Insets::All(12));
  box.SetMinSize({kCardWidth, 0});
  auto& top = box.Add<ui::Row>("top", 12, ui::Cross::Start);
  card.portrait = &top.Add<ui::Image>("portrait", "", kCardPortrait);
  card.portrait->SetBackground({kit::colour::kInk, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  auto& side = top.Add<ui::Column>("side", kit::kGap, ui::Cross::Stretch);
  side.SetGrow(1);
  card.name = &side.Add<ui::TextField>("name", "", kit::Body());
  card.name->SetFilter(kit::IsNameCharacter).SetMaxLength(kSurvivorNameLength);
  card.name->SetMinSize({0, kit::kTouch});
  // Each change goes straight into the slot without a redraw, so the text being typed is left
  // alone.
  card.name->onChange = [this, slot](const std::string& text) {
    OnEditingCharacterOnSurvivorsMenu(slot, text);
  };
  // An emptied name is filled in only when editing ends; doing it on each change would put a name
  // back while the player is still clearing the field.
  card.name->onEnd = [this](const std::string&) {
    menu_.Survivors().NameTheUnnamed();
    UpdateSurvivorStuff();
  };
  auto& profession = side.Add<ui::Row>("profession", kit::kGap);
  card.profession = &profession.Add<ui::Image>("icon", "", ui::Size{40, 40});
  kit::SetTooltip(*card.profession, [this, slot] {
    return SetButtonTypeTooltip(menu_, menu_.Survivors().slots[static_cast<std::size_t>(slot)].profession,
                                false);
  });
  card.professionName =
      &profession.Add<ui::Label>("name", "", kit::Body(kit::colour::kQuietText, kit::kSmallText));
  card.professionName->SetWrap(true);
  card.professionName->SetGrow(1);
  auto& stats = box.Add<ui::Grid>("stats", 3, 4);
  // Each pass adds a name, a value and a bar, in that order, to fill one row of the three-column
  // grid. The tooltip number is s + 1, so "str" asks for 1 and "int" for 5.
  for (int s = 0; s < kStatCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    card.statNames[i] =
        &stats.Add<ui::Label>(std::string(kStatKeys[i]), "", kit::Body(kit::colour::kText, kit::kSmallText));
    card.statNames[i]->SetMinSize({112, 0});
    kit::SetTooltip(*card.statNames[i], [this, s] { return SetTooltip(menu_, s + 1); });
    card.statValues[i] = &stats.Add<ui::Label>(std::string(kStatKeys[i]) + "Value", "", kit::Body());
    card.statValues[i]->SetMinSize({32, 0});
    card.statValues[i]->SetPadding({8, 0, 0, 0});
    card.statBars[i] = &stats.Add<kit::Bar>(std::string(kStatKeys[i]) + "Bar", kit::colour::kGood, kStatBar);
    card.statBars[i]->SetCross(ui::Cross::Center);
  }
  auto& buttons = box.Add<ui::Row>("buttons", kit::kGap);
  card.edit = &buttons.Add<kit::Button>("edit", "", [this, slot] { PressEditCharacterButton(slot); });
  card.edit->SetGrow(1);
  // The marker moves by SetSurvivorVIP and a redraw of all the cards, because the card that held
  // it before has to turn grey as well.
  card.vip = &buttons.Add<kit::Button>("vip", std::string(menu_text::kVipTitle), [this, slot] {
    menu_.Survivors().SetSurvivorVIP(slot);
    UpdateSurvivorStuff();
  });
  kit::SetTooltip(*card.vip, [this] { return SetVipText(menu_); });
}

void NewGameSetup::BuildQuestion(ui::Node& parent) {
  alreadyHaveSave_ = &parent.Add<kit::Window>("alreadyHaveSave", "");
  alreadyHaveSaveText_ = &alreadyHaveSave_->Add<ui::Label>("question", "", kit::Body());
  alreadyHaveSaveText_->SetWrap(true);
  alreadyHaveSaveText_->SetMaxWidth(640);
  auto& answers = alreadyHaveSave_->Add<ui::Row>("answers", kit::kGap);
  answers.SetMainAlign(engine::Align::End);
  answers.Add<kit::Button>("no", "", [this] { PressNoDontContinueNewGame(); });
  answers.Add<kit::Button>("yes", "", kit::ButtonKind::Danger, [this] { PressYesContinueNewGame(); });
  alreadyHaveSave_->SetVisible(false);
}

// Sets the fixed labels, then calls both refresh methods, because the option values and the
// professions on the cards are translated too. The menu must have filled its profession lists
// before this runs.
void NewGameSetup::SetTexts() {
  const auto text = [this](std::string_view key) -> const std::string& { return menu_.Localized(key); };
  window_->SetTitle(text("ButtonNewGame"));
  difficultyHeading_->SetText(text("Difficulty"));
  difficulties_->Choice(0).SetLabel(text("easy"));
  difficulties_->Choice(1).SetLabel(text("normal"));
  difficulties_->Choice(2).SetLabel(text("hard"));
  next_->SetLabel(text("Next"));
  reset_->SetLabel(text("ResetOptions"));
  otherOptionsHeading_->SetText(text("otherOptions"));
  forceCamp_.title->SetText(text("forceCamp"));
  campsTitle_->SetText(text("npcCamps"));
  respawn_.title->SetText(text("npcRespawn"));
  planeDrops_.title->SetText(text("planeDrop"));
  items_.title->SetText(text("itemQuantity"));
  zombies_.title->SetText(text("zombieQuantity"));
  mapSize_.title->SetText(text("mapSize"));
  dayNight_.title->SetText(text("dayNightCycle"));
  challenge_.title->SetText(text("challenge"));
  brutes_.title->SetText(text("zombieBruteInvasion"));
  infected_.title->SetText(text("survivorGetInfected"));
  memoryWarning_->SetText(text("warningmemory"));
  // These three labels stay only if the setting lies outside its list, since ShowCycle then
  // returns without touching the row. Otherwise the refresh below replaces them.
  items_.value->SetLabel(text("rare"));
  zombies_.value->SetLabel(text("standard"));
  mapSize_.value->SetLabel(text("standard"));
  survivorsHeading_->SetText(text("ChooseSurvivors"));
  random_->SetLabel(text("all"));
  start_->SetLabel(text("Start"));
  back_->SetLabel(text("Back"));
  for (Card& card : cards_) {
    for (int s = 0; s < kStatCount; ++s)
      card.statNames[static_cast<std::size_t>(s)]->SetText(text(kStatKeys[static_cast<std::size_t>(s)]));
    card.edit->SetLabel(text("Edit"));
  }
  alreadyHaveSave_->SetTitle(text("ButtonNewGame"));
  alreadyHaveSaveText_->SetText(text("AlreadyHaveSavePanel"));
  // The paths must match the node names given in BuildQuestion.
  alreadyHaveSave_->FindAs<ui::Button>("answers/yes")->SetLabel(text("Yes"));
  alreadyHaveSave_->FindAs<ui::Button>("answers/no")->SetLabel(text("No"));
  editor_->SetTexts();
  RefreshOtherGameOptions();
  UpdateSurvivorStuff();
}

bool NewGameSetup::IsOpen() const { return window_->IsVisible() || alreadyHaveSave_->IsVisible(); }

// Takes one step back from the innermost open part and returns true if there was one. With a
// chooser open in the editor, four calls lead through the editor, the survivors and the difficulty
// page to the main menu. False means that nothing here was open and the caller may use the key
// itself.
bool NewGameSetup::Back() {
  if (alreadyHaveSave_->IsVisible()) {
    PressNoDontContinueNewGame();
  } else if (!window_->IsVisible()) {
    return false;
  } else if (editor_->IsChooserOpen()) {
    editor_->CloseChoosers();
  } else if (editor_->IsOpen()) {
    PressBackCharacterMenuButton();
  } else if (survivorsScreen_->IsVisible()) {
    PressBackToMenuGameNewGame();
  } else {
    PressCloseStartGamePanel();
  }
  return true;
}

// The main menu's handler calls this last, after its own panels are closed. With a saved game the
// player is asked first, because OpenSetup forgets that game; without one the setup opens
// directly.
void NewGameSetup::PressNewGameButton() {
  bool hasSavedGame = false;
  menu_.Store().Read(tag::hasSavedGame, hasSavedGame, false);
  if (hasSavedGame) {
    menu_.HideMainButtons();
    alreadyHaveSave_->SetVisible(true);
  } else {
    OpenSetup();
  }
  // Marks easy on both paths, to agree with the 0 that OpenSetup writes even if another difficulty
  // was marked on an earlier visit.
  difficulties_->Mark(0);
}

void NewGameSetup::PressYesContinueNewGame() {
  menu_.PlayClick();
  alreadyHaveSave_->SetVisible(false);
  OpenSetup();
}

void NewGameSetup::PressNoDontContinueNewGame() {
  menu_.PlayClick();
  alreadyHaveSave_->SetVisible(false);
  menu_.ShowMainButtons();
}

// The stored survivors are loaded before the cards are redrawn, and the continue button is
// refreshed after the saved game has been forgotten, so that both show the new state. The memory
// warning has a call of its own because RefreshOtherGameOptions does not cover it.
void NewGameSetup::OpenSetup() {
  ForgetSavedGame(menu_.Game().store);
  menu_.Store().WriteInt(tag::gameDifficulty, 0);
  window_->SetVisible(true);
  menu_.SetTitleShown(false);  // the setup is tall, and the title would show behind it
  ShowScreen(difficultyScreen_);
  menu_.HideMainButtons();
  LoadValuesFromPreviousGame();
  UpdateSurvivorStuff();
  menu_.RefreshLoadGameButton();
  RefreshOtherGameOptions();
  ShowMemoryWarning();
}

// Compares the argument with both pages, so showing one hides the other, and puts the editor away.
// To enter the editor, PressEditCharacterButton hides both pages itself.
void NewGameSetup::ShowScreen(ui::Node* screen) {
  difficultyScreen_->SetVisible(screen == difficultyScreen_);
  survivorsScreen_->SetVisible(screen == survivorsScreen_);
  editor_->Show(false);
}

// Writes the choice at once, so going back and forth between the pages does not lose it.
void NewGameSetup::PressDifficulty(int value) {
  menu_.PlayClick();
  ForgetSavedGame(menu_.Game().store);
  menu_.Store().WriteInt(tag::gameDifficulty, value);
  difficulties_->Mark(value);
  start_->SetVisible(true);
}

void NewGameSetup::ShowOnOff(OptionRow& row, bool on) {
  row.value->SetLabel(on ? menu_text::kOn : menu_text::kOff);
}

// Shows the label and the bar for one value. A map size of 2 gives the text for "large" and a fill
// of 0.75. The off key is shown as it stands and not looked up in the language.
void NewGameSetup::ShowCycle(OptionRow& row, int value, std::span<const std::string_view> keys,
                             std::initializer_list<float> fills) {
  if (value < 0 || value >= static_cast<int>(keys.size())) return;  // a changed file: left as it is
  const std::string_view key = keys[static_cast<std::size_t>(value)];
  row.value->SetLabel(key == menu_text::kOff ? std::string(menu_text::kOff) : menu_.Localized(key));
  // The list of fills is read by the same index without a check of its own, so it must be at least
  // as long as keys.
  if (row.bar) row.bar->SetFill(*(fills.begin() + value));
}

void NewGameSetup::RefreshCamps() {
  const int camps = menu_.MenuSettings().npcSurvivorEncampments;
  campsValue_->SetText(std::to_string(camps));
  // Each button goes dead at its end of the range: at 10 only decrease works, at 0 only increase.
  campsIncrease_->SetEnabled(camps < kMaxCamps);
  campsDecrease_->SetEnabled(camps > 0);
}

void NewGameSetup::ShowMemoryWarning() {
  const int size = menu_.MenuSettings().mapSize;
  // Sizes 2 and 3 show the warning; 0 and 1 hide it, and so does a number outside the list.
  memoryWarning_->SetVisible(size >= kFirstLargeMap && size < static_cast<int>(kMapSizes.size()));
}

// Copies the options from the settings into their rows without writing anything to the store, so
// it may be called as often as needed.
void NewGameSetup::RefreshOtherGameOptions() {
  const Settings& s = menu_.MenuSettings();
  ShowOnOff(forceCamp_, s.forcePlayerSetEncampment);
  RefreshCamps();
  ShowOnOff(respawn_, s.npcRespawn);
  ShowOnOff(planeDrops_, s.planeDrops);
  ShowCycle(items_, s.itemQuantity, kItemQuantities, {0.3f, 0.6f, 1.0f});
  ShowCycle(zombies_, s.zombieQuantity, kZombieQuantities, {0.3f, 0.6f, 1.0f});
  ShowCycle(mapSize_, s.mapSize, kMapSizes, {0.25f, 0.5f, 0.75f, 1.0f});
  ShowOnOff(dayNight_, s.isNightOn);
  ShowOnOff(challenge_, s.isChallengeMode);
  ShowCycle(brutes_, s.zombieBruteInvasionValue, kBruteInvasions, {0.25f, 0.5f, 0.75f, 1.0f});
  ShowOnOff(infected_, s.survivorsGetInfected);
}

namespace {

// The next value of a cycle; a value outside it stays.
int NextInCycle(int value, int count) { return value >= 0 && value < count ? (value + 1) % count : value; }

}  // namespace

// Each option is stored the moment it changes.
void NewGameSetup::Toggle(bool& option, std::string_view key) {
  option = !option;
  menu_.Store().WriteBool(key, option);
  RefreshOtherGameOptions();
}

void NewGameSetup::Cycle(int& option, std::size_t count, std::string_view key) {
  option = NextInCycle(option, static_cast<int>(count));
  menu_.Store().WriteInt(key, option);
  RefreshOtherGameOptions();
}

void NewGameSetup::PressForceSetCamp() {
  Toggle(menu_.MenuSettings().forcePlayerSetEncampment, tag::forcePlayerSetEncampment);
}

void NewGameSetup::PressIncreaseNPCCamps() {
  int& v = menu_.MenuSettings().npcSurvivorEncampments;
  // Limits the result to 0..10, which also pulls in a stored value outside the range: 25 becomes
  // 10, and -5 becomes 0.
  v = std::min(kMaxCamps, std::max(0, v + 1));
  menu_.Store().WriteInt(tag::npcSurvivorEncampments, v);
  RefreshCamps();
}

void NewGameSetup::PressDecreaseNPCCamps() {
  int& v = menu_.MenuSettings().npcSurvivorEncampments;
  // At 0 the result stays 0, and a stored 25 drops straight to 10.
  v = std::min(kMaxCamps, std::max(0, v - 1));
  menu_.Store().WriteInt(tag::npcSurvivorEncampments, v);
  RefreshCamps();
}

void NewGameSetup::PressNPCAllowRespawn() { Toggle(menu_.MenuSettings().npcRespawn, tag::npcRespawn); }

void NewGameSetup::PressSuppliesPlane() { Toggle(menu_.MenuSettings().planeDrops, tag::planeDrops); }

void NewGameSetup::PressItemsQuantity() {
  Cycle(menu_.MenuSettings().itemQuantity, kItemQuantities.size(), tag::itemQuantity);
}

void NewGameSetup::PressZombieQuantity() {
  Cycle(menu_.MenuSettings().zombieQuantity, kZombieQuantities.size(), tag::zombieQuantity);
}

void NewGameSetup::PressMapSize() {
  // A reference to the setting that Cycle changes, so after the call v holds the new size and
  // before the old one. For a size outside the list the two are equal and the warning is left
  // alone.
  const int& v = menu_.MenuSettings().mapSize;
  const int before = v;
  Cycle(menu_.MenuSettings().mapSize, kMapSizes.size(), tag::mapSize);
  if (v != before) ShowMemoryWarning();
}

void NewGameSetup::PressDayNightCycle() { Toggle(menu_.MenuSettings().isNightOn, tag::isNightOn); }

void NewGameSetup::PressChallengeMode() {
  Toggle(menu_.MenuSettings().isChallengeMode, tag::isChallengeMode);
  // The V.I.P. buttons on the cards show only in challenge mode, so the cards are redrawn at once.
  UpdateSurvivorStuff();
}

void NewGameSetup::PressZombieBruteInvasion() {
  Cycle(menu_.MenuSettings().zombieBruteInvasionValue, kBruteInvasions.size(), tag::zombieBruteInvasionValue);
}

void NewGameSetup::PressSurvivorGetInfected() {
  Toggle(menu_.MenuSettings().survivorsGetInfected, tag::survivorsGetInfected);
  UpdateSurvivorStuff();
}

void NewGameSetup::ResetGameStartingOptions() {
  menu_.PlayClick();
  Settings& s = menu_.MenuSettings();
  // This calls the free function, which gives fresh values; menu_.MenuSettings() above is the live
  // object that the player has been changing.
  const Settings start = MenuSettings();  // the values every menu visit begins with
  auto& store = menu_.Store();
  // The assignment inside the argument sets the live value and passes that same value to the
  // store, so the two cannot differ. Difficulty, survivors, language and volumes are not part of
  // this reset.
  store.WriteBool(tag::forcePlayerSetEncampment, s.forcePlayerSetEncampment = start.forcePlayerSetEncampment);
  store.WriteInt(tag::npcSurvivorEncampments, s.npcSurvivorEncampments = start.npcSurvivorEncampments);
  store.WriteBool(tag::npcRespawn, s.npcRespawn = start.npcRespawn);
  store.WriteBool(tag::planeDrops, s.planeDrops = start.planeDrops);
  store.WriteInt(tag::itemQuantity, s.itemQuantity = start.itemQuantity);
  store.WriteInt(tag::zombieQuantity, s.zombieQuantity = start.zombieQuantity);
  store.WriteInt(tag::mapSize, s.mapSize = start.mapSize);
  store.WriteBool(tag::isNightOn, s.isNightOn = start.isNightOn);
  store.WriteBool(tag::isChallengeMode, s.isChallengeMode = start.isChallengeMode);
  store.WriteInt(tag::zombieBruteInvasionValue, s.zombieBruteInvasionValue = start.zombieBruteInvasionValue);
  store.WriteBool(tag::survivorsGetInfected, s.survivorsGetInfected = start.survivorsGetInfected);
  RefreshOtherGameOptions();
  // The map size may have changed, and the refresh above does not update the warning.
  ShowMemoryWarning();
  UpdateSurvivorStuff();
}

void NewGameSetup::PressNextToCharacterChoosePanel() {
  menu_.PlayClick();
  ShowScreen(survivorsScreen_);
  UpdateSurvivorStuff();
}

void NewGameSetup::PressBackToMenuGameNewGame() {
  menu_.PlayClick();
  ShowScreen(difficultyScreen_);
  UpdateSurvivorStuff();
}

// Undoes what OpenSetup did to the menu by bringing back the title and the main buttons. Options
// already changed remain, as they were stored on each press.
void NewGameSetup::PressCloseStartGamePanel() {
  menu_.PlayClick();
  menu_.ShowMainButtons();
  menu_.SetTitleShown(true);
  window_->SetVisible(false);
  // The editor was also given the window's parent to build on, so its choosers are closed
  // explicitly and not left to the hiding of the window.
  editor_->CloseChoosers();
}

// Names are completed before the survivors are turned into text, and the text is written before
// the fade begins, so the stored choice has a name in each slot. The 1 marks a new game; the
// continue button passes 0.
void NewGameSetup::PressStartGame() {
  menu_.Survivors().NameTheUnnamed();
  menu_.Store().WriteText(tag::customSurvivor, menu_.Survivors().GetSurvivorChoiceSaveFormat());
  menu_.FadeOutToGameplay(1);
}

void NewGameSetup::PressNewRandomSurvivors() {
  menu_.PlayClick();
  menu_.Survivors().GenerateRandomSurvivorsToPlayWith(menu_.Game().random);
  UpdateSurvivorStuff();
}

void NewGameSetup::PressEditCharacterButton(int slot) {
  menu_.PlayClick();
  difficultyScreen_->SetVisible(false);
  survivorsScreen_->SetVisible(false);
  editor_->Open(slot);
}

// The editor works on the menu's survivors, so the cards are redrawn on the way back to pick up
// its changes.
void NewGameSetup::PressBackCharacterMenuButton() {
  menu_.PlayClick();
  difficultyScreen_->SetVisible(false);
  editor_->Show(false);
  survivorsScreen_->SetVisible(true);
  UpdateSurvivorStuff();
}

// The slot takes the sanitised name while the field keeps the typed text; the next redraw outside
// editing brings the two together.
void NewGameSetup::OnEditingCharacterOnSurvivorsMenu(int slot, const std::string& text) {
  menu_.Survivors().slots[static_cast<std::size_t>(slot)].name = SanitizeSurvivorName(text);
}

// Without a stored choice the current survivors stay, which on a first visit are the random ones
// made by MainMenu::Enter.
void NewGameSetup::LoadValuesFromPreviousGame() {
  if (const auto stored = menu_.Store().LoadText(tag::customSurvivor)) {
    menu_.Survivors().LoadValuesFromPreviousGame(*stored);
  }
}

// Copies the survivors into the cards and the editor, and is called after each change made outside
// a name field. It reads the choice and does not alter it.
void NewGameSetup::UpdateSurvivorStuff() {
  const SurvivorChoice& choice = menu_.Survivors();
  const bool challenge = menu_.MenuSettings().isChallengeMode;
  for (int i = 0; i < kSurvivorSlots; ++i) {
    const SurvivorSlot& slot = choice.slots[static_cast<std::size_t>(i)];
    Card& card = cards_[static_cast<std::size_t>(i)];
    card.portrait->SetPicture(MenuPortraitPicture(slot.portrait));
    // A field being edited is skipped, since setting its text would overwrite what the player is
    // typing.
    if (!card.name->IsEditing()) card.name->SetText(slot.name);
    card.profession->SetPicture(MenuProfessionPicture(slot.profession));
    card.professionName->SetText(menu_.ProfessionName(slot.profession));
    for (int s = 0; s < kStatCount; ++s) {
      const int stat = slot.stats[static_cast<std::size_t>(s)];
      card.statValues[static_cast<std::size_t>(s)]->SetText(std::to_string(stat));
      // The bar is full at 10, so a stat of 7 fills 0.7 of it. The cast comes before the division,
      // as whole numbers would round every stat below 10 down to 0.
      card.statBars[static_cast<std::size_t>(s)]->SetFill(static_cast<float>(stat) / 10);
    }
    card.vip->SetVisible(challenge);
    ShowVipMarker(*card.vip, slot.vip == 1);
  }
  editor_->Refresh();
}
