/*
 * Builds a fixed set of widgets once, then copies the current game state into them on each
 * Refresh. The constructor and BuildCorner create the corner, the member cards and the action
 * buttons and keep plain pointers to them, which the refresh methods rewrite, show or hide.
 * Presses go the other way: they are handed to rules functions that work on the game, with a
 * card's index or an action's enum value telling which was pressed. No group is remembered between
 * calls; it is looked up again from the selection each time. BindTooltips needs the finished
 * widgets and the loaded texts, so it runs after construction.
 */
#include "screen/group/group_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/locations/camp_manager.h"
#include "rules/locations/farm_panels.h"
#include "rules/locations/farms.h"
#include "rules/locations/founding.h"
#include "rules/locations/job_assignment.h"
#include "rules/locations/raids.h"
#include "rules/survivors/cars.h"
#include "rules/survivors/group.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/character_card.h"
#include "rules/turns/group_redraw.h"
#include "rules/turns/group_switches.h"
#include "rules/turns/mines.h"
#include "rules/turns/previews.h"
#include "rules/turns/shortcut_actions.h"
#include "rules/turns/weapon_swap.h"
#include "rules/world/map_queries.h"
#include "screen/group/car_panel.h"
#include "screen/group/card_effects.h"
#include "screen/group/member_card.h"
#include "screen/group/portrait_picture.h"
#include "screen/hud/item_icons.h"
#include "screen/kit/icon_button.h"
#include "screen/kit/palette.h"
#include "screen/kit/tooltip.h"
#include "screen/tooltips/button_tooltip.h"
#include "texts/hud/hud_texts.h"
#include "texts/language/localization.h"
#include "texts/tooltips/small_tooltips.h"

namespace {

// Indexed by the numeric value of GroupAction, as are kActionPictures, kTips in BindTooltips and
// actionButtons_. A new or moved enumerator has to be matched in all of them: an entry too few
// still compiles and leaves an empty one at the end.
constexpr std::array<std::string_view, kGroupActionCount> kActionNames{
    "pushCar", "enterCar",  "exitCar",    "proxMine",  "pillageCamp", "razeCamp",
    "farm",    "buildHere", "manageCamp", "buildCamp", "enterPlace",  "collectWood"};
constexpr std::array<std::string_view, kGroupActionCount> kActionPictures{
    "buttons/push_car",     "buttons/drive",      "buttons/exit_car",       "buttons/lay_mine",
    "buttons/pillage_camp", "buttons/raze_camp",  "buttons/manage_farm",    "buttons/buy_farm",
    "buttons/manage_camp",  "buttons/build_camp", "buttons/enter_location", "buttons/collect_wood"};

// Caps the width of the horde or gang name, so that a long one grows downwards in lines.
constexpr float kCornerWidth = 260;

// The actions that the Q key also takes.
bool IsQuickAction(GroupAction action) {
  // The answer only picks the key text passed to the action's button in the constructor: "Q" for
  // these five and an empty string for the rest.
  return action == GroupAction::ManageEncampment || action == GroupAction::EnterLocation ||
         action == GroupAction::CollectWood || action == GroupAction::BuildEncampment ||
         action == GroupAction::PushCar;
}

// Adds an icon and a number in a row and returns the number's label, not the row. Callers that
// need the whole row reach it by its name with Find, or by the label's Parent, so both the name
// and this one level of nesting matter to them.
ui::Label& Figure(ui::Node& parent, std::string_view name, std::string_view picture) {
  auto& row = parent.Add<ui::Row>(name, 8.0f);
  auto& icon = row.Add<ui::Image>("icon", picture, ui::Size{32, 32});
  icon.SetAspect(1);
  return row.Add<ui::Label>("value", "0", kit::Title(kit::colour::kText, kit::kBigText));
}

}  // namespace

// The three parts are added from left to right: corner, cards, actions. They are the panel's
// direct children, which RiseToClear measures one by one.
GroupPanel::GroupPanel(GameManager& game) : ui::Row(kit::kGap, ui::Cross::End), game_(game), tips_(game) {
  BuildCorner(*this);
  cardRow_ = &Add<ui::Row>("cards", kit::kGap, ui::Cross::End);
  for (int i = 0; i < kCharacterMaxLimit; ++i) {
    // One card is made for every possible member and starts hidden, so Refresh only has to toggle
    // and refill cards when members join or leave. Card i stands for place i in the group, and
    // that number is what its presses report back.
    auto& card = cardRow_->Add<MemberCard>(
        fmt::format("card{}", i), i, [this](int index) { PressCard(index); },
        [this](int index) { RightPressCard(index); });
    card.SetVisible(false);
    tips_.Bind(*card.Find("health"), small_tip::kHealth);
    tips_.Bind(*card.Find("hunger"), small_tip::kHunger);
    // Under a camp or place panel a card is dragged onto a job; its portrait goes along.
    card.onDragBegin = [this, &card] {
      // The captured card is itself a reference to the widget, so the callback stays bound to that
      // widget after the loop has moved on. The root is looked up when the drag begins, and
      // without one, or when the rules refuse the drag, no ghost is made.
      ui::Root* root = card.GetRoot();
      if (root && CanDragCharacterCard(*game_, card.Index()))
        root->DragLayer().Add<ui::Image>("ghost", card.Portrait().Picture(), ui::Size{96, 96}).SetAspect(1);
    };
    // Pushed in index order, because Card and Refresh take cards_[i] to be the card of member i.
    cards_.push_back(&card);
  }
  actions_ = &Add<ui::Column>("actions", kit::kGap);
  for (int i = 0; i < kGroupActionCount; ++i) {
    // A copy per pass, captured by value, so each button keeps its own action. The cast relies on
    // the enum running from 0 to kGroupActionCount - 1 without gaps.
    const auto action = static_cast<GroupAction>(i);
    actionButtons_[static_cast<std::size_t>(i)] = &actions_->Add<kit::IconButton>(
        kActionNames[static_cast<std::size_t>(i)], kActionPictures[static_cast<std::size_t>(i)],
        [this, action] { PressAction(action); }, IsQuickAction(action) ? "Q" : "");
  }
  // The seats of the car under the group, on the button that enters it.
  carSeats_ = &actionButtons_[static_cast<std::size_t>(GroupAction::EnterCar)]->Add<ui::Label>(
      "seats", "", kit::Body(kit::colour::kText, kit::kSmallText));
  carSeats_->SetAnchor(ui::Anchor::TopRight, {2, 2});
}

// Fills the pointers that RefreshCorner and RefreshBattle write through, so it has to run before
// any refresh. The order of the Add calls is the order from top to bottom.
void GroupPanel::BuildCorner(ui::Node& parent) {
  auto& corner = parent.Add<ui::Column>("", kit::kGap);
  car_ = &corner.Add<CarPanel>("carPanel", *game_);
  battle_ = &corner.Add<ui::Column>("battle", kit::kGap / 2, ui::Cross::Start);
  battle_->SetPadding(ui::Insets::Symmetric(kit::kGap * 1.5f, kit::kGap));
  battle_->SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  battleOwnCaption_ =
      &battle_->Add<ui::Label>("ownCaption", "", kit::Body(kit::colour::kText, kit::kSmallText));
  battleOwn_ = &Figure(*battle_, "own", "hud/power_attack");
  battleReturnCaption_ =
      &battle_->Add<ui::Label>("returnCaption", "", kit::Body(kit::colour::kText, kit::kSmallText));
  battleReturn_ = &Figure(*battle_, "return", "hud/health");
  // Figure gives its labels the big text size; these two are set again in the title size.
  battleOwn_->SetStyle(kit::Title(kit::colour::kText, kit::kTitleText));
  battleReturn_->SetStyle(kit::Title(kit::colour::kText, kit::kTitleText));
  viewName_ = &corner.Add<ui::Label>("viewName", "", kit::Title(kit::colour::kText, kit::kTitleText));
  viewName_->SetWrap(true);  // a long gang name wraps over the corner rather than widening it
  viewName_->SetMaxWidth(kCornerWidth);
  auto& buttons = corner.Add<ui::Row>("", kit::kGap);
  playerButtons_ = &buttons;
  guard_ = &buttons.Add<kit::IconButton>("guard", "buttons/guard", [this] { PressGuardMode(*game_); });
  throw_ = &buttons.Add<kit::IconButton>("throw", "buttons/throw", [this] { OnClick_ThrowableItem(*game_); });
  swapThrowable_ = &buttons.Add<kit::IconButton>("swapThrowable", "items/grenade",
                                                 [this] { OnClick_SwapThrowable(*game_); });
  auto& swapAll = buttons.Add<kit::IconButton>("swapAll", "buttons/swap_weapons",
                                               [this] { PressSwapAllToAlternativeWeapon(*game_); });
  tips_.Bind(swapAll, small_tip::kSwapAllWeapons);
  // The tip is a function that reads the language when it runs, so the text follows a later change
  // of language instead of being fixed here.
  kit::SetTooltip(*guard_, [this] { return std::string(kGuardTip.In(game_->language())); });
  kit::SetTooltip(*throw_, [this] { return std::string(kThrowTip.In(game_->language())); });
  kit::SetTooltip(*swapThrowable_, [this] { return std::string(kSwapThrowableTip.In(game_->language())); });

  auto& box = corner.Add<ui::Row>("", kit::kPad, ui::Cross::Start);
  box.SetPadding(ui::Insets::All(kit::kGap));
  box.SetBackground({kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  frontPortrait_ = &box.Add<ui::Image>("portrait", "", ui::Size{128, 176});
  frontPortrait_->SetBackground({kit::colour::kRaised, std::nullopt, 0, kit::kRadius});
  auto& figures = box.Add<ui::Column>("", kit::kGap, ui::Cross::Start);
  // 176 is the portrait's height too, so the column stays at least as tall as the picture while
  // the throwables and car rows are hidden.
  figures.SetMinSize({96, 176});
  attackPower_ = &Figure(figures, "attackPower", "hud/power_attack");
  actionPoints_ = &Figure(figures, "actionPoints", "hud/action_points");
  // Found by the row's name, so that the tip covers the icon as well as the number.
  kit::SetTooltip(*figures.Find("attackPower"),
                  [this] { return std::string(kAttackPowerTip.In(game_->language())); });
  kit::SetTooltip(*figures.Find("actionPoints"),
                  [this] { return std::string(kActionPointsTip.In(game_->language())); });
  auto& throwables = figures.Add<ui::Row>("throwables", kit::kGap);
  throwables_ = &throwables;
  throwableIcon_ = &throwables.Add<ui::Image>("icon", "items/grenade", ui::Size{32, 32});
  throwableIcon_->SetAspect(1);
  throwableCount_ = &throwables.Add<ui::Label>("count", "0", kit::Title(kit::colour::kText, kit::kTitleText));
  auto& car = figures.Add<ui::Row>("car", kit::kGap);
  carPoints_ = &car;
  car.Add<ui::Image>("icon", "hud/car_points", ui::Size{32, 32}).SetAspect(1);
  carPointsText_ = &car.Add<ui::Label>("value", "0", kit::Title(kit::colour::kText, kit::kTitleText));
  members_ = &figures.Add<ui::Label>("members", "", kit::Body(kit::colour::kQuietText, kit::kSmallText));
  kit::SetTooltip(*members_, [this] { return std::string(kMembersTip.In(game_->language())); });
}

// Takes one of three ways: a selected player group fills the whole strip, another active group on
// view shows only what is known of it, and otherwise the panel hides. The method is const, yet it
// can change the panel's own visibility because self_ is a constant pointer to a node that is not
// const.
void GroupPanel::Refresh() const {
  const CharacterGroup* group = SelectedPlayerGroup(*game_);
  const CharacterGroup* token = game_->world.Group(game_->ui.selectedGroup);
  // A player group takes precedence. The token may be null or no longer active, and either way
  // nothing is on view.
  const bool onView = !group && token && token->isCharacterGroupActive && !token->IsPlayerGroup();
  self_->SetVisible(group != nullptr || onView);
  // Stands before the early returns so that the car panel also hears, through a null group, that
  // no player group is selected.
  car_->RefreshCarPanel(group);
  if (onView) {
    ShowPlayerCorner(false);
    if (token->IsZombieGroup()) SetShowZombieCharacterInfo(*token);
    if (token->IsGang()) SetShowNPCSurvivorCharacterInfo(*token);
    return;
  }
  if (!group) return;
  ShowPlayerCorner(true);
  const bool cardOpen = game_->ui.panels.characterCard;
  CardLook look{.language = game_->language(),
                .isChallengeMode = game_->settings.isChallengeMode,
                .now = game_->clock.RealNow().count()};
  const bool onRunway = IsInLocationAirport(game_->world, *group);
  // Two clocks are in use: the cards' look gets the real time, while their bubbles and marks
  // advance on game time.
  const double now = game_->clock.GameNow().count();
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    MemberCard& card = *cards_[i];
    // The bubbles and marks belong to the card's place, and run on whoever stands there now.
    card.Effects().SetSpeech(game_->ui.speech.Find(static_cast<int>(i)));
    card.Effects().Update(now);
    // The effects above are updated before this test, so those of an empty place keep advancing
    // too. With three members, cards 0 to 2 are shown and the others hidden.
    const bool hasMember = i < group->listOfCharacters.size();
    card.SetVisible(hasMember);
    if (!hasMember) continue;
    const CharacterStats& member = group->listOfCharacters[i];
    // One look is shared by all the cards, so each field that depends on the member must be
    // assigned on every pass; one set only under a condition would carry over to the next card.
    look.isCardOpen = cardOpen && game_->ui.currentSelectedCharacterIndex == static_cast<int>(i);
    look.isExploringAirportRunway = onRunway && member.currentLocationZoneExploring == 4;
    const auto& marked = game_->ui.attackPreview.memberMarked;
    // The list of marks may be shorter than the group, and a member beyond its end counts as
    // unmarked.
    look.isAttackMarked = i < marked.size() && marked[i];
    card.Refresh(member, look);
  }
  RefreshCorner(*group);
  RefreshBattle();
  RefreshActions(*group);
}

// Works on laid-out bounds with y growing downwards, and returns a distance to subtract from the
// box's y. A hidden panel, hidden parts and parts without a size ask for no rise.
float GroupPanel::RiseToClear(ui::Rect box) const {
  if (!IsShown()) return 0;
  float rise = 0;
  for (const auto& part : Children()) {
    if (!part->IsShown()) continue;
    const ui::Rect r = part->Bounds();
    // The box's bottom edge must end kGap above the part's top. A box at y 600 with height 200
    // over a part that starts at 750 gives 800 - (750 - kGap), so 50 + kGap; the largest such
    // value clears every overlapped part. A box that overlaps nothing stays put, even if it is
    // nearer than kGap.
    if (r.w > 0 && r.h > 0 && r.Overlaps(box)) rise = std::max(rise, box.y + box.h - (r.y - kit::kGap));
  }
  return rise;
}

void GroupPanel::RefreshBattle() const {
  const AttackPreview& preview = game_->ui.attackPreview;
  battle_->SetVisible(preview.isShown);
  if (!preview.isShown) return;
  // A preview with ownMin 1 and ownMax 3 reads "1-3". The return damage below has a fixed lower
  // end of 0, so a returnMax of 2 reads "0-2".
  battleOwn_->SetText(fmt::format("<color=#FFA300>{}-{}</color>", preview.ownMin, preview.ownMax));
  battleReturn_->SetText(fmt::format("<color=#D90000>0-{}</color>", preview.returnMax));
  // Hides the row rather than battleReturn_, which is just the number inside it; otherwise the
  // icon would remain.
  battle_->Find("return")->SetVisible(preview.isReturnShown);
  battleReturnCaption_->SetVisible(preview.isReturnShown);
}

void GroupPanel::RefreshCorner(const CharacterGroup& group) const {
  const auto& members = group.listOfCharacters;
  const int front = GetIDOfFrontCharacter(group);
  SetCorrectPortrait(front, *frontPortrait_);
  attackPower_->SetLiteral(std::to_string(GetPowerAttack(group)));
  actionPoints_->SetLiteral(std::to_string(group.actionPoints));
  members_->SetLiteral(fmt::format("{}/{}", members.size(), kCharacterMaxLimit));

  // The counts of both kinds decide only whether swapping makes sense. With two grenades and no
  // molotov the throw button is enabled, but the swap button is hidden.
  const int grenades = CountItemsWithId(group, ItemId::Grenade);
  const int molotovs = CountItemsWithId(group, ItemId::CocktailMolotov);
  const bool molotov = game_->ui.currentThrowableSelected == Throwable::Molotov;
  const bool anyThrowable = HasAnyThrowableItem(group);
  throwables_->SetVisible(anyThrowable);
  // Both this icon and the swap button show the kind selected now, not the one a swap would bring.
  throwableIcon_->SetPicture(molotov ? "items/molotov" : "items/grenade");
  throwableCount_->SetLiteral(std::to_string(GetNumberOfThrowablesSelected(*game_, group)));
  swapThrowable_->SetIcon(molotov ? "items/molotov" : "items/grenade");
  swapThrowable_->SetVisible(grenades > 0 && molotovs > 0);
  throw_->SetEnabled(anyThrowable);
  throw_->SetActive(game_->ui.mapMode == MapMode::Throw);
  guard_->SetActive(group.isGuardMode);

  carPoints_->SetVisible(group.isInsideCar);
  // The index points into the world's list of cars, so it is checked at both ends before use. When
  // it is out of range the label keeps its previous text.
  if (group.isInsideCar && group.currentIndexOfCarDriving >= 0 &&
      group.currentIndexOfCarDriving < static_cast<int>(game_->world.listOfUsableCars.size())) {
    // The car the group drives, not whichever stands first on its cell.
    const CarScript& car =
        game_->world.listOfUsableCars[static_cast<std::size_t>(group.currentIndexOfCarDriving)];
    carPointsText_->SetLiteral(std::to_string(car.actionPoints));
  }
}

// Expects the result of AvailableGroupActions to be indexed like actionButtons_ and to be no
// longer than it.
void GroupPanel::RefreshActions(const CharacterGroup& group) const {
  const auto shown = AvailableGroupActions(*game_, group);
  bool any = false;
  // The button stays lit while the map waits in push-car mode.
  actionButtons_[static_cast<std::size_t>(GroupAction::PushCar)]->SetActive(game_->ui.mapMode ==
                                                                            MapMode::PushCar);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    actionButtons_[i]->SetVisible(shown[i]);
    any = any || shown[i];
  }
  if (shown[static_cast<std::size_t>(GroupAction::EnterCar)]) {
    if (const CarScript* car = GetCarPlaceWithThePoint(game_->world, group.currentPositionCell))
      carSeats_->SetLiteral(std::to_string(car->maxCarryCapacity));
  }
  // With no action on offer the whole column is hidden, which also takes it out of RiseToClear.
  actions_->SetVisible(any);
}

// There is no default case, so a compiler that checks switches over enums can point out an action
// that was added but not handled here.
void GroupPanel::PressAction(GroupAction action) {
  switch (action) {
    case GroupAction::BuildEncampment: OnClick_SetEncampment(*game_); break;
    case GroupAction::PushCar: PushCarButton(*game_); break;
    case GroupAction::EnterCar:
      // Entering and leaving a car are followed by a redraw of the group's info from here; the
      // other cases just call their rule.
      EnterCarButton(*game_);
      ShowAndRefreshCharacterGroupInfo(*game_);
      break;
    case GroupAction::ExitCar:
      ExitCarButton(*game_);
      ShowAndRefreshCharacterGroupInfo(*game_);
      break;
    case GroupAction::CollectWood: PressCollectWood(*game_); break;
    case GroupAction::ProxMine: PressProximityMine(*game_); break;
    case GroupAction::PillageEncampment:
      // The button knows its action but no group, so the selection is read at the moment of the
      // press, and nothing happens if no player group is selected by then.
      if (CharacterGroup* group = SelectedPlayerGroup(*game_)) PressPillageEncampment(*game_, *group);
      break;
    case GroupAction::RazeEncampment:
      if (CharacterGroup* group = SelectedPlayerGroup(*game_)) PressRazeEncampment(*game_, *group);
      break;
    case GroupAction::ManageEncampment: OnClick_ManageEncampment(*game_); break;
    case GroupAction::EnterLocation: OnClick_EnterLocation(*game_); break;
    case GroupAction::BuildStuff: OnClick_BuildStuff(*game_); break;
    case GroupAction::ManageEncampmentExtension: OnClick_ManageEncampmentExtension(*game_); break;
  }
}

void GroupPanel::BindTooltips(const LocalizationManager& texts) {
  // In the order of GroupAction, since entry i goes to actionButtons_[i].
  constexpr std::array<ButtonTip, kGroupActionCount> kTips{
      ButtonTip::PushCar,    ButtonTip::EnterCar,  ButtonTip::ExitCar,         ButtonTip::PlantMine,
      ButtonTip::RaidCamp,   ButtonTip::RazeCamp,  ButtonTip::ManageExtension, ButtonTip::BuildStructures,
      ButtonTip::ManageCamp, ButtonTip::BuildCamp, ButtonTip::EnterLocation,   ButtonTip::CollectWood};
  for (std::size_t i = 0; i < kTips.size(); ++i)
    tooltips::BindButtonTooltip(*actionButtons_[i], *game_, texts, kTips[i]);
  tooltips::BindButtonTooltip(*guard_, *game_, texts, ButtonTip::GuardMode);
  tooltips::BindButtonTooltip(*throw_, *game_, texts, ButtonTip::Throw);
  // The label's parent is the row made by Figure, so hovering over the icon counts as well.
  tooltips::BindButtonTooltip(*attackPower_->Parent(), *game_, texts, ButtonTip::AttackPower);
  tooltips::BindButtonTooltip(*actionPoints_->Parent(), *game_, texts, ButtonTip::ActionPoints);
  tooltips::BindButtonTooltip(*carPoints_, *game_, texts, ButtonTip::CarActionPoints);
  // The captions are empty until this runs, and RefreshBattle never rewrites them, so they keep
  // the language of the last call.
  battleOwnCaption_->SetText(texts.GetLocalizedValue("possibleKills"));
  battleReturnCaption_->SetText(texts.GetLocalizedValue("possibleDMG"));
}

void GroupPanel::PressCard(int index) {
  // Under the camp manager or the location panel a card gives its member the open building's or
  // the chosen area's job.
  if (game_->ui.panels.camp || game_->ui.panels.location) {
    // Returning here keeps the same click from also reaching the character card.
    AssignByClick(*game_, index);
    return;
  }
  OnClick_CharacterCard(*game_, index);
}

// Unlike a left press, this does the same whichever panel is open.
void GroupPanel::RightPressCard(int index) { SetDisableAttackThisCharCard(*game_, index); }
