/*
 * Builds the camp manager's widgets once, most of them without text, and fills them on each
 * Refresh from the game's state. A press redraws nothing here: its callback hands the matter to a
 * rules function, and the outcome shows at the next Refresh. The open camp and group are looked up
 * anew by PanelPlace and PanelGroup whenever they are needed, since either may be missing. Two
 * pages share the window, buildings and storage, and isStorageTabShown decides which is drawn.
 */
#include "screen/camp/camp_manager_panel.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/defences.h"
#include "rules/locations/founding.h"
#include "rules/locations/storage_transfer.h"
#include "screen/camp/building_panel.h"
#include "screen/camp/building_tile.h"
#include "screen/camp/cost_row.h"
#include "screen/camp/storage_tab.h"
#include "screen/kit/button.h"
#include "screen/kit/icon_button.h"
#include "screen/kit/name_filter.h"
#include "screen/kit/palette.h"
#include "screen/kit/window.h"
#include "screen/tooltips/button_tooltip.h"
#include "screen/tooltips/stat_tooltips.h"
#include "texts/camp/building_texts.h"
#include "texts/camp/camp_controls.h"
#include "texts/console/line_format.h"
#include "texts/tooltips/stat_tooltips.h"

namespace camp {
namespace {

constexpr int kTileColumns = 6;
// Under the day and the corner buttons.
constexpr float kTop = 88;
// The group's buttons stand at the left edge, three icon buttons wide above the front member's
// portrait. The window is centred in the room right of them, so that they stay in view.
constexpr float kGroupButtonsRoom = kit::kPad + 3 * kit::IconButton::kSide + 2 * kit::kGap + kit::kPad;
constexpr std::size_t kNameLength = 24;

}  // namespace

CampManagerPanel::CampManagerPanel(GameManager& game, ui::Node& parent)
    : game_(game), parent_(parent), tips_(std::make_unique<tooltips::TooltipScript>(game, nullptr)) {
  window_ = &parent.Add<kit::Window>("camp", kCampTitle.In(game.language()),
                                     [this] { CloseEncampmentManager(*game_); });
  // Half the room is the right shift to centre in what is left: on a canvas 1000 wide with 200
  // taken at the left, the middle of the rest is 600, which is 500 + 200 / 2.
  window_->SetAnchor(ui::Anchor::Top, {kGroupButtonsRoom / 2, kTop});
  auto& body = window_->Add<ui::Row>("body", kit::kPad, ui::Cross::Start);
  // As wide as the buildings page, so that the centred window keeps its tabs in place on the
  // narrower storage page.
  body.SetMinSize(
      {kTileColumns * kBuildingTileWidth + (kTileColumns - 1) * kit::kGap + kit::kPad + kOpenBuildingWidth,
       0});
  auto& left = body.Add<ui::Column>("camp", kit::kGap, ui::Cross::Start);

  // The name and the tabs share a row, so that the panel stays clear of the cards below it.
  auto& top = left.Add<ui::Row>("", kit::kPad);
  auto& head = top.Add<ui::Row>("head", kit::kGap);
  name_ = &head.Add<ui::TextField>("name", "", kit::Title());
  name_->SetMinSize({360, kit::kTouch});
  name_->SetFilter(kit::IsNameCharacter);
  name_->SetMaxLength(kNameLength);
  name_->onBegin = [this] { game_->ui.isNameEditing = true; };
  // The flag is cleared even when no camp is found and the typed name is dropped, since otherwise
  // the game would go on believing that a name is being typed.
  name_->onEnd = [this](const std::string& typed) {
    if (Location* camp = PanelPlace(*game_)) RenameEncampment(*game_, *camp, typed);
    game_->ui.isNameEditing = false;
  };
  packUp_ = &head.Add<kit::Button>("packUp", "", kit::ButtonKind::Danger, [this] {
    Location* camp = PanelPlace(*game_);
    CharacterGroup* group = PanelGroup(*game_);
    if (camp && group) OnClick_PackUp(*game_, *group, *camp);
  });
  tooltips::BindButtonTooltip(*packUp_, *game_, ButtonTip::PackUpCamp);

  auto& tabs = top.Add<ui::Row>("tabs", kit::kGap);
  buildingsTab_ = &tabs.Add<kit::Button>("buildings", "", [this] { PressButtonSetBuildings(*game_); });
  storageTab_ = &tabs.Add<kit::Button>("storage", "", [this] { PressButtonSetStorage(*game_); });
  tooltips::BindButtonTooltip(*buildingsTab_, *game_, ButtonTip::Buildings);
  tooltips::BindButtonTooltip(*storageTab_, *game_, ButtonTip::Storage);

  auto& facts = left.Add<ui::Row>("stores", kit::kPad);
  // Resource values run from 0 in the order of stores_, and the tooltips from tip::kWood must run
  // in that same order: the cell at index 2 gets tip::kWood + 2.
  for (std::size_t i = 0; i < stores_.size(); ++i) {
    const auto r = static_cast<Resource>(i);
    auto& cell = facts.Add<ui::Row>(std::string(ResourceName(r)), 4);
    cell.Add<ui::Image>("picture", ResourcePicture(r), ui::Size{40, 40});
    stores_[i] = &cell.Add<ui::Label>("count", "0", kit::Title(kit::colour::kText, kit::kBodyText + 4));
    tips_->Bind(cell, tip::kWood + static_cast<int>(i));
  }
  auto& defenceCell = facts.Add<ui::Row>("defence", 4);
  defenceCell.Add<ui::Image>("picture", "hud/defence", ui::Size{40, 40});
  defence_ = &defenceCell.Add<ui::Label>("count", "", kit::Body());
  headCount_ = &facts.Add<ui::Label>("headCount", "", kit::Body(kit::colour::kQuietText));

  auto& grid = left.Add<ui::Grid>("buildings", kTileColumns, kit::kGap);
  buildings_ = &grid;
  for (std::size_t i = 0; i < kBuildingCount; ++i) {
    const auto b = static_cast<Building>(i);
    // b is captured by value, as the loop's variable is gone by the time the tile is pressed.
    tiles_[i] = &grid.Add<BuildingTile>("b" + std::to_string(i), b, game.language(),
                                        [this, b] { OpenEncampmentBuilding(*game_, b); });
  }

  storage_ = &left.Add<StorageTab>("storageTab", game);
  auto& right = body.Add<ui::Column>("open", kit::kGap, ui::Cross::Stretch);
  // The whole right column is kept, so that the storage page can hide the hint and the open
  // building in one step.
  open_ = &right;
  pickHint_ = &right.Add<ui::Label>("hint", "", kit::Body(kit::colour::kQuietText));
  pickHint_->SetMinSize({kOpenBuildingWidth, 0});
  building_ = &right.Add<BuildingPanel>("building", game);
}

// The window hangs in the parent's tree and its callbacks hold this, so it must go with the panel;
// the parent therefore has to outlive it.
CampManagerPanel::~CampManagerPanel() { parent_.Remove(*window_); }

void CampManagerPanel::SetShown(bool shown) const { window_->SetVisible(shown); }

// With no camp or group it returns early and the widgets keep what they last showed. Labels are
// set again on every full pass, so that a change of language comes through.
void CampManagerPanel::Refresh() const {
  const Location* camp = PanelPlace(*game_);
  const CharacterGroup* group = PanelGroup(*game_);
  if (!camp || !group) return;
  const Language lang = game_->language();
  window_->SetTitle(kCampTitle.In(lang));
  // A refresh during typing would otherwise overwrite the half-typed name with the camp's present
  // one.
  if (!name_->IsEditing()) name_->SetText(camp->campName);
  packUp_->SetLabel(kPackUp.In(lang));
  packUp_->SetVisible(CanPackUp(*camp));
  for (std::size_t i = 0; i < stores_.size(); ++i)
    stores_[i]->SetText(std::to_string(camp->stored[static_cast<Resource>(i)]));
  defence_->SetText(console_line::Format(*game_, kDefence, {.n = GetEncampmentDefense(*camp)}));
  headCount_->SetText(
      console_line::Format(*game_, kSurvivorsHere, {.n = group->GetNumberOfAliveCharacters()}));
  const bool storage = game_->ui.isStorageTabShown;
  buildingsTab_->SetLabel(kBuildingsTab.In(lang));
  storageTab_->SetLabel(kStorageTab.In(lang));
  buildingsTab_->SetStyle(kit::ChoiceStyleFor(!storage));
  storageTab_->SetStyle(kit::ChoiceStyleFor(storage));
  buildings_->SetVisible(!storage);
  open_->SetVisible(!storage);
  storage_->SetVisible(storage);
  // The building side is hidden here, so its tiles and open panel are left stale; the first
  // refresh after the switch back brings them up to date.
  if (storage) {
    storage_->RefreshEncampmentStorageHolder(*camp, *group);
    return;
  }
  // A negative number means that no building is open. 0 is a building of its own, hence the
  // comparisons with 0 below instead of a plain truth test.
  const int open = game_->ui.currentEncampmentBuildingOpen;
  for (std::size_t i = 0; i < kBuildingCount; ++i)
    tiles_[i]->Refresh(*game_, *camp, *group, open == static_cast<int>(i));
  pickHint_->SetText(kPickABuilding.In(lang));
  pickHint_->SetVisible(open < 0);
  building_->SetVisible(open >= 0);
  if (open >= 0) building_->Refresh(*camp, *group, static_cast<Building>(open));
}

}  // namespace camp
