/*
 * Two clusters of buttons are built here, a column at the lower left and a row at the top right. A
 * press either calls a rule function on the game or runs a callback that the screen handed in. The
 * constructor builds both clusters and keeps pointers to the children whose look changes later.
 * SetGroupPanelHeight must be called as well, since building the column does not anchor it.
 * Refresh then copies the model's state onto the buttons, so a press changes the model first and
 * its button at the next refresh.
 */
#include "screen/hud/hud_buttons.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "model/game_manager.h"
#include "rules/survivors/item_actions.h"
#include "rules/survivors/split_join.h"
#include "rules/turns/previews.h"
#include "rules/turns/shortcut_actions.h"
#include "rules/world/map_queries.h"
#include "screen/kit/icon_button.h"
#include "screen/kit/palette.h"
#include "screen/tooltips/button_tooltip.h"
#include "screen/tooltips/small_tooltips.h"
#include "texts/hud/hud_texts.h"
#include "texts/tooltips/small_tooltips.h"

namespace {}  // namespace

HudButtons::HudButtons(GameManager& game, const LocalizationManager& texts, HudButtonTargets targets)
    : game_(game),
      targets_(std::move(targets)),
      small_(std::make_unique<tooltips::SmallTooltips>(game)),
      questFlash_(kit::IconButton::RingColour(), kit::colour::kAccent) {
  // Filling the parent gives the two clusters the whole area to anchor their corners against.
  SetAnchor(ui::Anchor::Fill);
  BuildColumn(texts);
  BuildCorner();
}

// Defined here, where SmallTooltips is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
HudButtons::~HudButtons() = default;

void HudButtons::BuildColumn(const LocalizationManager& texts) {
  auto& column = Add<ui::Column>("groupButtons", kit::kGap, ui::Cross::Start);
  column_ = &column;
  auto& members = column.Add<ui::Row>("members", kit::kGap);
  auto& previous = members.Add<kit::IconButton>(
      "previous", "buttons/arrow_left", [this] { PressPreviousPortrait(*game_); }, "C");
  auto& next = members.Add<kit::IconButton>(
      "next", "buttons/arrow_right", [this] { PressNextPortrait(*game_); }, "V");
  small_->Bind(previous, small_tip::kPreviousSurvivor);
  small_->Bind(next, small_tip::kNextSurvivor);
  splitJoin_ = &column.Add<kit::IconButton>(
      "splitJoin", "buttons/split", [this] { OnPressSplitJoinGroup(*game_); }, "Z");
  tooltips::BindButtonTooltip(*splitJoin_, *game_, texts, ButtonTip::SplitJoin);
  auto& inventory = column.Add<kit::IconButton>(
      "inventory", "buttons/inventory", [this] { OnClick_OpenInventory(*game_, true); }, "E");
  tooltips::BindButtonTooltip(inventory, *game_, texts, ButtonTip::Inventory);
}

void HudButtons::BuildCorner() {
  auto& corner = Add<ui::Row>("corner", kit::kGap);
  corner.SetAnchor(ui::Anchor::TopRight, {-kit::kPad, kit::kPad});
  grid_ = &corner.Add<kit::IconButton>("grid", "buttons/show_grid", [this] {
    // A target may be left empty, and calling an empty std::function throws, so the press then
    // does nothing.
    if (targets_.showGrids) targets_.showGrids();
  });
  small_->Bind(*grid_, small_tip::kShowGrids);
  // The label is a child of its button and starts blank; Refresh writes the on or off text.
  gridState_ = &grid_->Add<ui::Label>("state", "", kit::Body(kit::colour::kQuietText, kit::kSmallText));
  gridState_->SetAnchor(ui::Anchor::BottomRight, {2, 6});
  follow_ = &corner.Add<kit::IconButton>("followCamera", "buttons/follow_camera",
                                         [this] { CameraFollowsGroup(*game_); });
  small_->Bind(*follow_, small_tip::kCameraFollows);
  followState_ = &follow_->Add<ui::Label>("state", "", kit::Body(kit::colour::kQuietText, kit::kSmallText));
  followState_->SetAnchor(ui::Anchor::BottomRight, {2, 6});
  auto& nextGroup = corner.Add<kit::IconButton>(
      "nextGroup", "buttons/next_group", [this] { SelectNextPlayerGroup(*game_); }, "X");
  small_->Bind(nextGroup, small_tip::kNextGroup);
  home_ = &corner.Add<kit::IconButton>("home", "buttons/find_home", [this] { SelectHomePoint(*game_); });
  small_->Bind(*home_, small_tip::kHomeCamp);
  information_ = &corner.Add<kit::IconButton>("information", "buttons/quests", [this] {
    if (targets_.openInformation) targets_.openInformation();
  });
  small_->Bind(*information_, small_tip::kObjectives);
  corner.Add<kit::IconButton>("options", "buttons/menu", [this] {
    if (targets_.openOptions) targets_.openOptions();
  });
}

void HudButtons::SetGroupPanelHeight(float height) {
  // The negative offset lifts the column from the bottom edge: a panel 200 high raises it by 200
  // plus one pad and one gap.
  column_->SetAnchor(ui::Anchor::BottomLeft, {kit::kPad, -(kit::kPad + height + kit::kGap)});
}

void HudButtons::Refresh() const {
  // Only the column depends on a selected player group; the corner row stays in view without one.
  column_->SetVisible(HasSelectedAPlayerGroup(*game_));
  splitJoin_->SetActive(game_->ui.mapMode == MapMode::SplitJoin);
  grid_->SetActive(game_->settings.hasGrids);
  gridState_->SetLiteral(game_->settings.hasGrids ? kGridOn : kGridOff);
  follow_->SetActive(game_->ui.isFollowCamera);
  followState_->SetLiteral(game_->ui.isFollowCamera ? kGridOn : kGridOff);
  // There is a home to find once the camp stands.
  home_->SetVisible(GetPlayerEncampment(game_->world) != nullptr);
  // News of a quest: the button's ring flashes until the panel opens.
  if (game_->ui.questButtonFlashedAt >= 0) {
    // A negative time means no news. The stored start time is passed on, not the current one, so
    // repeated refreshes describe the same flash.
    questFlash_.StartFlashingColor(game_->ui.questButtonFlashedAt);
  } else {
    questFlash_.StopFlashingColor();
  }
  // The ring is read after the start or stop above, so that a change shows in this same refresh.
  information_->SetRing(questFlash_.At(game_->clock.RealNow().count()));
}
