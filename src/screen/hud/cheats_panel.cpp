/*
 * Builds the code field, the cheat button and a window with ten pages, of which one is visible at
 * a time. Buttons either switch the page through SetPanel or call a cheat rule and then Refresh.
 * The page number is kept in the interface state, while visibility of the field, button and window
 * follows flags there that Refresh reads. Pages are built once in the constructor, and all of them
 * must exist before SetPanel first runs.
 */
#include "screen/hud/cheats_panel.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "model/item_catalogue.h"
#include "rules/turns/cheats.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/button.h"
#include "screen/kit/icon_button.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "screen/kit/window.h"
#include "texts/hud/cheat_texts.h"

namespace text = cheat_text;

namespace {

constexpr int kItemColumns = 8;

// Where each sub-panel's back button leads.
constexpr std::array<int, 10> kBackTo{0, 0, 1, 2, 2, 2, 2, 0, 0, 0};

// Sorts the catalogue into the four item pages. A type that is not listed here appears on no page,
// and a page number outside the four matches nothing.
bool InKind(TypeOfItem type, int page) {
  switch (page) {
    case CheatsPanel::kWeapons:
      return type == TypeOfItem::Melee || type == TypeOfItem::Firearm || type == TypeOfItem::Ammo;
    case CheatsPanel::kClothing:
      return type == TypeOfItem::Armor || type == TypeOfItem::Accessory || type == TypeOfItem::Helmet;
    case CheatsPanel::kResources: return type == TypeOfItem::Resource || type == TypeOfItem::Junk;
    case CheatsPanel::kFoodMedical: return type == TypeOfItem::Food || type == TypeOfItem::MedicalConsumable;
    default: return false;
  }
}

}  // namespace

CheatsPanel::CheatsPanel(GameManager& game, ui::Node& parent) : game_(game) {
  auto& box = parent.Add<ui::Row>("codeField", kit::kGap);
  codeBox_ = &box;
  box.SetAnchor(ui::Anchor::Top, {0, kit::kPad});
  box.SetBackground({kit::colour::kPanel, kit::colour::kAccent, kit::kBorderWidth, kit::kRadius});
  box.SetPadding(ui::Insets::All(kit::kGap));
  code_ = &box.Add<ui::TextField>("text", "", kit::Body());
  code_->SetPlaceholder(text::kCodePlaceholder);
  code_->SetMinSize({360, kit::kTouch});
  // The typed code is handled before the redraw, so whatever flags it changed show at once. The
  // field is emptied in between, ready for another code.
  code_->onSubmit = [this](const std::string& typed) {
    InputText(*game_, typed);
    code_->SetText("");
    Refresh();
  };
  box.SetVisible(false);

  cheatsButton_ = &parent.Add<kit::IconButton>("cheatsButton", "buttons/options", [this] {
    PressCheats(*game_);
    // Each press starts again at the menu, whichever page was shown last. The window itself
    // appears or hides at the next Refresh.
    SetPanel(kMenu);
  });
  cheatsButton_->SetAnchor(ui::Anchor::TopLeft, {kit::kPad, kit::kPad + 64 + kit::kPad});
  kit::SetTooltip(*cheatsButton_, [] { return std::string(text::kTitle); });
  cheatsButton_->SetVisible(false);

  window_ = &parent.Add<kit::Window>("cheats", text::kTitle, [this] { CloseCheatsPanel(*game_); });
  window_->SetAnchor(ui::Anchor::Center);
  window_->SetMinSize({720, 0});
  // The builders fill every entry of pages_, which SetPanel dereferences without a null check. The
  // back button is also needed by then, and adding it after the pages places it last in the
  // window.
  BuildMenu();
  BuildSurvivor();
  BuildItems();
  BuildWorld();
  back_ = &window_->Add<kit::Button>("back", text::kBack, [this] { SetBack(); });
  SetPanel(kMenu);
  window_->SetVisible(false);
}

// Makes a two-column page and records it under its number, which must lie within pages_. The item
// pages skip this helper because they need a scroll view.
ui::Node& CheatsPanel::Page(int number) {
  auto& page = window_->Add<ui::Grid>(fmt::format("panel{}", number), 2, kit::kGap);
  pages_[static_cast<std::size_t>(number)] = &page;
  return page;
}

// For cheats that need nothing but the game: a plain function is called, then the panel redraws.
// Buttons that need an argument or a label that changes have their own handlers.
kit::Button& CheatsPanel::Action(ui::Node& page, const char* name, std::string_view label,
                                 void (*act)(GameManager&)) {
  return page.Add<kit::Button>(name, label, [this, act] {
    act(*game_);
    Refresh();
  });
}

void CheatsPanel::BuildMenu() {
  ui::Node& menu = Page(kMenu);
  // The order must follow the labels in text::kMenu, as both are read with the same index: entry 1
  // opens kEncampment and is named "open7".
  const std::array<int, 4> targets{kSurvivor, kEncampment, kZombies, kEvents};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    menu.Add<kit::Button>(fmt::format("open{}", targets[i]), text::kMenu[i],
                          [this, t = targets[i]] { SetPanel(t); });
  }
}

void CheatsPanel::BuildSurvivor() {
  ui::Node& survivor = Page(kSurvivor);
  Action(survivor, "levelUp", text::kLevelUp, LevelUp);
  Action(survivor, "health", text::kHealth, RestoreHealth);
  Action(survivor, "hunger", text::kHunger, RestoreHunger);
  Action(survivor, "addSurvivor", text::kAddSurvivor, AddSurvivor);
  survivor.Add<kit::Button>("items", text::kItems, [this] { SetPanel(kInventory); });
  ui::Node& kinds = Page(kInventory);
  // The loop relies on the four item pages having consecutive numbers. Subtracting kWeapons turns
  // 3 to 6 into label positions 0 to 3.
  for (int k = kWeapons; k <= kFoodMedical; ++k) {
    kinds.Add<kit::Button>(fmt::format("open{}", k), text::kItemKinds[static_cast<std::size_t>(k - kWeapons)],
                           [this, k] { SetPanel(k); });
  }
}

void CheatsPanel::BuildItems() {
  // Each page walks the whole catalogue and keeps its own kind, so a new catalogue entry of a
  // listed type gets a button without changes here.
  for (int k = kWeapons; k <= kFoodMedical; ++k) {
    auto& scroll = window_->Add<ui::ScrollView>(fmt::format("panel{}", k), ui::Size{720, 480});
    pages_[static_cast<std::size_t>(k)] = &scroll;
    auto& grid = scroll.Content().Add<ui::Grid>("items", kItemColumns, kit::kGap);
    for (const ItemEntry& entry : kItemCatalogue) {
      if (entry.id == ItemId::None || !InKind(entry.type, k)) continue;
      const ItemId id = entry.id;
      auto& b = grid.Add<ui::Button>(fmt::format("item{}", ToInt(id)), "", [this, id] {
        SetItem(*game_, id);
        Refresh();
      });
      b.SetStyle(kit::ButtonStyleFor(kit::ButtonKind::Normal));
      b.SetIcon(ItemPicture(id), {56, 56});
      b.SetMinSize({80, 80});
      // The name is looked up when the tooltip asks for it, so it follows the language in use at
      // that moment.
      kit::SetTooltip(b, [this, id] { return std::string(CatalogueEntry(id).name.In(game_->language())); });
    }
  }
}

void CheatsPanel::BuildWorld() {
  ui::Node& camp = Page(kEncampment);
  Action(camp, "fullStock", text::kFullStock, FullStock);
  // The pointer is kept because the label shows the state of the switch. It starts as off, and
  // Refresh sets the real state whenever the window is shown.
  instantBuild_ = &camp.Add<kit::Button>("instantBuild", text::kInstantBuildOff, [this] {
    InstantBuild(*game_);
    Refresh();
  });
  ui::Node& zombies = Page(kZombies);
  infectAlways_ = &zombies.Add<kit::Button>("infectAlways", text::kInfectAlwaysOff, [this] {
    InfectAlways(*game_);
    Refresh();
  });
  Action(zombies, "spawnNearby", text::kSpawnNearby, SpawnNearby);
  Action(zombies, "spawnBrute", text::kSpawnBrute, SpawnBrute);
  ui::Node& events = Page(kEvents);
  alwaysEvents_ = &events.Add<kit::Button>("alwaysEvents", text::kAlwaysEventsOff, [this] {
    SetAlwaysEvents(*game_);
    Refresh();
  });
  for (int level = 0; level <= 3; ++level) {
    events.Add<kit::Button>(fmt::format("rain{}", level), text::kRain[static_cast<std::size_t>(level)],
                            [this, level] { SetRainLevel(*game_, level); });
  }
  Action(events, "removeFog", text::kRemoveFog, RemoveFogCheat);
}

// The number is stored even when it is out of range, but then the visible page stays as it was.
// For a valid one, exactly that page is shown, and the menu has no back button.
void CheatsPanel::SetPanel(int value) {
  game_->ui.currentCheatPanel = value;
  if (value < 0 || value > kEvents) return;
  for (std::size_t p = 0; p < pages_.size(); ++p) pages_[p]->SetVisible(static_cast<int>(p) == value);
  back_->SetVisible(value != kMenu);
}

void CheatsPanel::SetBack() {
  const int current = game_->ui.currentCheatPanel;
  if (current <= kMenu || current > kEvents) return;
  // The table goes one step up, not straight to the menu: from kWeapons (3) to kInventory (2),
  // then kSurvivor (1), then kMenu (0).
  SetPanel(kBackTo[static_cast<std::size_t>(current)]);
}

void CheatsPanel::Refresh() const {
  const InterfaceState& ui = game_->ui;
  // Acts only when the flag and the field differ. Refresh runs again and again while the field is
  // open, and without the visibility test each run would begin the edit anew.
  if (ui.isCodeFieldShown && !codeBox_->IsVisible()) {
    codeBox_->SetVisible(true);
    code_->BeginEdit();
  } else if (!ui.isCodeFieldShown && codeBox_->IsVisible()) {
    // Clears a half-typed code, so that the field opens empty next time.
    code_->SetText("");
    codeBox_->SetVisible(false);
  }
  cheatsButton_->SetVisible(ui.isCheatButtonShown);
  window_->SetVisible(ui.panels.cheats);
  if (!ui.panels.cheats) return;
  instantBuild_->SetLabel(game_->world.hasInstantBuilding ? text::kInstantBuildOn : text::kInstantBuildOff);
  alwaysEvents_->SetLabel(game_->world.testForEvents ? text::kAlwaysEventsOn : text::kAlwaysEventsOff);
  infectAlways_->SetLabel(game_->world.alwaysInfectedSurvivor ? text::kInfectAlwaysOn
                                                              : text::kInfectAlwaysOff);
}
