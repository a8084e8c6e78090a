#include "screen/game_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/app/app.h"
#include "engine/hex/hex_layout.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "rules/survivors/item_actions.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/panel_upkeep.h"
#include "screen/audio/game_audio.h"
#include "screen/camp/place_panels.h"
#include "screen/diplomacy/attack_or_talk_panel.h"
#include "screen/diplomacy/talk_panel.h"
#include "screen/diplomacy/trade_panel.h"
#include "screen/events/event_panel.h"
#include "screen/group/card_cues.h"
#include "screen/group/character_card.h"
#include "screen/group/group_panel.h"
#include "screen/group/split_join_panel.h"
#include "screen/hud/game_controls.h"
#include "screen/hud/game_hud.h"
#include "screen/hud/message_console.h"
#include "screen/hud/notification_bar.h"
#include "screen/hud/rescue_countdown.h"
#include "screen/hud/shortcuts.h"
#include "screen/hud/turn_hud.h"
#include "screen/inventory/equipment_slots.h"
#include "screen/inventory/inventory_panel.h"
#include "screen/kit/palette.h"
#include "screen/map/cell_pointer.h"
#include "screen/map/map_camera.h"
#include "screen/map/map_view.h"
#include "screen/options/in_game_options.h"
#include "screen/tutorial/tutorial_panel.h"
#include "texts/language/language.h"
#include "texts/language/localization.h"
#include "texts/language/speech_texts.h"

namespace {

// The zoom a new game opens at: a few cells around the first group.
constexpr float kStartZoom = 218;
constexpr float kSplitJoinTop = 200, kSplitJoinLeftOfMiddle = -180;
// The pointer marker, drawn with its centre on the pointer, is as large on the screen as a pointer
// is: this many pixels of a display 1080 pixels high, whatever the window's size or the scale.
constexpr float kMarkerSide = 56;

// Room left free over the notification icons for the buttons of the top right corner.
constexpr float kTopRightButtons = 64;
constexpr float kTalkTop = 96;  // the talk stands below the top of the screen
constexpr float kNotificationsWidth = NotificationBar::kIconsPerRow * NotificationBar::kIconSide +
                                      (NotificationBar::kIconsPerRow - 1) * kit::kGap;

}  // namespace

GameScreen::GameScreen(engine::App& app, WorldBuilder buildWorld)
    : kit::UiScreen(app),
      app_(app),
      buildWorld_(std::move(buildWorld)),
      game_(std::make_unique<GameManager>()) {
  camera_ = std::make_unique<mapview::MapCamera>(
      *game_, [&app](bool visible) { app.Inputs().SetPointerVisible(visible); });
  view_ = std::make_unique<mapview::MapView>(*game_, app.AssetsFolder() / "art");
  hud_ = &Interface().Top().Add<GameHud>("hud", *game_);
  cellPointer_ = std::make_unique<CellPointer>(*game_);
  texts_ = std::make_unique<LocalizationManager>(app.AssetsFolder() / "text");
  audio_ = std::make_unique<GameAudio>(app.Sound(), *game_);
}

void GameScreen::SetExitActions(ExitActions actions) { exitActions_ = std::move(actions); }

GameScreen::~GameScreen() {
  if (gestures_) app_.Inputs().Gestures().Remove(gestures_);
}

void GameScreen::Enter() {
  if (buildWorld_) buildWorld_(*game_);
  texts_->LoadLocalizedText(LanguageResource(game_->settings.language));
  LoadSpeeches();
  AddNotificationBar();
  countdown_ = std::make_unique<RescueCountdown>(*game_, Interface().Top());
  ui::Node& column = AddRightColumn();
  AddInventory();
  AddMessageConsole(column);
  placePanels_ = std::make_unique<camp::PlacePanels>(*game_, Interface().Top());
  AddTutorial();
  AddEventPanel();
  options_ = std::make_unique<InGameOptions>(*game_, app_, *texts_, Interface().Top());
  options_->SetExitActions(exitActions_);
  options_->SetAudio(audio_.get());
  options_->SetCameraSize([this](float size) { camera_->SetZoom(size); });
  AddControls();
  KeepTooltipsOffTheTurnAndTheConsole();
  MountTalkAndEnding();  // the ending cover lies over everything
  RefreshMessagesAndEvents();
  camera_->SetZoom(kStartZoom);
  // A continued game opens where its view was saved; a new one on its first group.
  if (game_->ui.cameraTarget != engine::WorldPoint{}) {
    camera_->CentreOn({game_->ui.cameraTarget.x, game_->ui.cameraTarget.y});
  } else {
    CentreOnFirstGroup();
  }
  followed_ = game_->ui.cameraTarget;
  gestures_ = app_.Inputs().Gestures().Add({
      .drag = [this](engine::Vec2 movement) { camera_->OnDrag(movement, frameSeconds_); },
      .dragEnd = [this] { camera_->OnDragEnd(); },
      .swipe = [this](engine::Vec2 movement) { camera_->OnSwipe(movement, frameSeconds_); },
      .swipeEnd = [this] { camera_->OnSwipeEnd(); },
      .pinch = [this](float change) { camera_->OnPinch(change, frameSeconds_); },
  });
  if (overlayEntered_) overlayEntered_();
}

// A tooltip never hides the newest console line, often the answer to the press that raised it
// ("Not enough action points"), nor the control that ends the turn.
void GameScreen::KeepTooltipsOffTheTurnAndTheConsole() {
  std::vector<const ui::Node*> clear;
  for (const char* path : {"console", "hud/turn/nextTurn"}) {
    if (const ui::Node* node = Interface().Top().Find(path)) clear.push_back(node);
  }
  Interface().SetTooltipKeepClear(std::move(clear));
}

void GameScreen::LoadSpeeches() { FillSpeechLists(*texts_, game_->speeches); }

ui::Node& GameScreen::AddRightColumn() {
  // Unnamed, so that its panels are found by their own names.
  auto& column = Interface().Top().Add<ui::Column>("", kit::kGap, ui::Cross::End);
  rightColumn_ = &column;
  KeepRightColumnClear();
  return column;
}

void GameScreen::KeepRightColumnClear() {
  const float bottom = kit::kPad + TurnHud::kNextTurnHeight + kit::kGap;
  const ui::Rect screen = Interface().Top().Bounds();
  const ui::Size size = rightColumn_->Measured();
  const ui::Rect resting{screen.x + screen.w - kit::kPad - size.w, screen.y + screen.h - bottom - size.h,
                         size.w, size.h};
  const float rise = hud_->Group().RiseToClear(resting);
  rightColumn_->SetAnchor(ui::Anchor::BottomRight, {-kit::kPad, -(bottom + rise)});
  // The character card and the inventory hang from the top right; on a small screen the console
  // shortens to stay clear below them, down to a few lines.
  if (!console_ || !side_ || size.h <= 0 || !game_->console.isOpen) return;
  const float columnBottom = resting.y + resting.h - rise;
  float lowest = -1;
  for (const auto& panel : side_->Children()) {
    const ui::Rect r = panel->Bounds();
    if (panel->IsShown() && r.h > 0 && r.x < resting.x + resting.w && resting.x < r.x + r.w)
      lowest = std::max(lowest, r.y + r.h);
  }
  const float chrome = size.h - console_->LinesHeight();
  console_->SetLinesHeight(lowest < 0 ? MessageConsole::kHeight
                                      : columnBottom - (lowest + kit::kGap) - chrome);
}

void GameScreen::AddInventory() {
  // The inventory and the character card hang from the top right, under its buttons and clear
  // of the notification icons beside them; the console keeps the corner below.
  auto& side = Interface().Top().Add<ui::Row>("side", 16.0f, ui::Cross::Start);
  side_ = &side;
  side.SetAnchor(ui::Anchor::TopRight, {-kit::kPad, kit::kPad + kTopRightButtons + kit::kPad});
  KeepSideClearOfNotifications();
  AddGroupPanels(side);
  inventory_ = std::make_unique<inventory::InventoryPanel>(*game_, *texts_, side);
  inventory_->SetEquipment(&card_->Equipment());
  inventory_->Refresh();
}

// The card and the inventory keep the icons' room beside them whenever it leaves the tutorial's
// column at the top left clear. Whether it does depends on the screen, on the tutorial and on which
// of the two are open, never on the icons themselves, so that no panel moves under the pointer
// because an icon appeared. Where all of them do not fit, the panels lie over the icons until they
// close.
void GameScreen::KeepSideClearOfNotifications() {
  const TutorialState& t = game_->ui.tutorial;
  const bool tutorialColumn = (t.isBasicsPanelShown && t.basicsEntriesShown > 0) || t.boxShown > 1;
  const float left = tutorialColumn ? tutorial::kTextWidth + 3 * kit::kPad + kit::kGap : kit::kPad;
  const float room = kNotificationsWidth + kit::kGap;
  const float screen = Interface().Top().Bounds().w;
  const float panels = side_->Measure(Interface().Measurer(), screen).w;
  const float right = screen - kit::kPad - panels - room >= left ? room : 0;
  if (right == sideRoom_) return;
  // Kept in the anchor rather than as padding, so that a window dragged to the edge reaches it; a
  // dragged row keeps where the player left it, moved by the change.
  const ui::Vec2 at = side_->AnchorOffset();
  side_->SetAnchor(side_->GetAnchor(), {at.x - (right - sideRoom_), at.y});
  sideRoom_ = right;
}

void GameScreen::AddMessageConsole(ui::Node& column) {
  auto& messages = column.Add<ui::Column>("", kit::kGap, ui::Cross::End);
  console_ = std::make_unique<MessageConsole>(*game_, messages);
}

void GameScreen::AddNotificationBar() {
  auto& corner = Interface().Top().Add<ui::Column>("", 0.0f, ui::Cross::End);
  corner.SetAnchor(ui::Anchor::TopRight, {-kit::kPad, kit::kPad + kTopRightButtons + kit::kPad});
  notifications_ = std::make_unique<NotificationBar>(*game_, corner, [this](engine::HexPoint cell) {
    const auto at = engine::HexToWorld(cell);
    camera_->SetTarget({at.x, at.y + cue::kLookAtRaise});
  });
}

// It keeps itself over the heads-up display and the panels that it covers and explains.
void GameScreen::AddTutorial() {
  tutorial_ = std::make_unique<tutorial::TutorialPanel>(*game_, *texts_, Interface().Top());
}

void GameScreen::AddEventPanel() {
  // Last, so that it lies over the rest of the interface.
  auto& middle = Interface().Top().Add<ui::Column>("", 0.0f, ui::Cross::Center);
  middle.SetAnchor(ui::Anchor::Center);
  event_ = std::make_unique<EventPanel>(*game_, middle);
}

void GameScreen::RefreshMessagesAndEvents() {
  if (console_) console_->Refresh();
  if (notifications_) notifications_->Refresh();
  if (countdown_) countdown_->Refresh();
  if (event_) event_->Refresh();
}

void GameScreen::CentreOnFirstGroup() {
  for (const CharacterGroup& group : game_->world.listOfCharacterGroups) {
    if (!group.IsFree() && group.IsPlayerGroup()) {
      const auto at = engine::HexToWorld(group.currentPositionCell);
      camera_->CentreOn({at.x, at.y});
      return;
    }
  }
  camera_->CentreOn({0, 0});
}

// Routines are walks, blows, fades and the turn itself; a held key pans the camera.
bool GameScreen::IsBusy() const {
  const engine::Input& keys = app_.Inputs();
  return game_->routines.Count() > 0 || keys.Axis("Horizontal") != 0 || keys.Axis("Vertical") != 0;
}

void GameScreen::Update(double seconds) {
  kit::UiScreen::Update(seconds);
  frameSeconds_ = static_cast<float>(seconds);
  const engine::Seconds gameBefore = game_->clock.GameNow();
  game_->clock.Advance(engine::Seconds(seconds));
  game_->routines.Update();
  PlayCues();
  audio_->Update(seconds, (game_->clock.GameNow() - gameBefore).count());
  UpdateCellPointer(seconds);
  // What the panels show is settled in the game first; then they only read it.
  KeepOpenPanelsInStep(*game_);
  hud_->Refresh();
  // What moves out of another's way reads where the panels stand now, as the refresh left them.
  LayOut();
  if (rightColumn_) KeepRightColumnClear();
  if (tutorial_) tutorial_->Refresh();
  RefreshPanels();
  // Once the card and the inventory are shown or hidden, so that they open where they stay.
  if (side_) KeepSideClearOfNotifications();
  if (placePanels_) placePanels_->Update();
  RefreshMessagesAndEvents();
  // A scene or an event that looks at a place moves the view there.
  if (game_->ui.cameraTarget != followed_) {
    followed_ = game_->ui.cameraTarget;
    camera_->SetTarget({followed_.x, followed_.y});
  }
  const engine::Input& keys = app_.Inputs();
  camera_->Update(keys.Axis("Horizontal"), keys.Axis("Vertical"), frameSeconds_);
  // What the view follows now, panned or dragged, is what the save keeps.
  const engine::Vec2 target = camera_->Target();
  followed_ = game_->ui.cameraTarget = {target.x, target.y};
  RunKeys();
  if (overlayFrame_) overlayFrame_();
  HideInterfaceForScenes();
  // Last, so that the map has seen all that changed in the frame before it is drawn.
  view_->Update(game_->clock.RealNow().count());
  for (const std::string& sound : view_->TakeSounds()) audio_->Play(sound);
  // A turn makes and lets go of much on the way (the hordes' paths, the save's text); what it
  // let go of goes back once the player has the control again, rather than turn after turn
  // leaving more of it held between what the game still keeps.
  if (turnRunning_ && !game_->ui.isTurnRunning) app_.ReturnFreeMemory();
  turnRunning_ = game_->ui.isTurnRunning;
}

void GameScreen::HideInterfaceForScenes() {
  const auto& top = Interface().Top().Children();
  if (!game_->ui.isGameInterfaceHidden) {
    // A panel closed during the scene has gone from the screen; only those still there return.
    for (const auto& child : top) {
      if (std::find(hiddenForScene_.begin(), hiddenForScene_.end(), child.get()) != hiddenForScene_.end())
        child->SetVisible(true);
    }
    hiddenForScene_.clear();
    return;
  }
  for (const auto& child : top) {
    ui::Node* node = child.get();
    // The covers of the endings and the intros stay; the scenes lead into them.
    if (!node->IsVisible() || node->Name() == "ending" || node->Name() == "introCurtain") continue;
    node->SetVisible(false);
    hiddenForScene_.push_back(node);
  }
}

void GameScreen::RunKeys() {
  RunShortcuts(*game_, app_.Inputs(),
               {.isOptionsOpen = [this] { return options_->IsOpen(); },
                .openOptions = [this] { options_->PressPauseButton(); },
                .closeOptions = [this] { options_->PressClosePausePanel(); },
                // The whole interface goes, panels and tooltips with it, and the map stays.
                .switchHud =
                    [this] {
                      Interface().HideTooltip();
                      Interface().Top().SetVisible(!Interface().Top().IsVisible());
                    },
                .hideTooltips = [this] { Interface().HideTooltip(); },
                .isGroupPanelShown = [this] { return hud_->Group().IsShown(); }});
}

void GameScreen::AddControls() {
  controls_ = std::make_unique<GameControls>(
      *game_, *texts_, Interface().Top(), *hud_, hud_->Group(),
      HudButtonTargets{.showGrids = [this] { options_->PressShowGrids(); },
                       .openOptions = [this] { options_->PressPauseButton(); }});
}

void GameScreen::RefreshPanels() {
  RefreshTalkAndEnding();
  if (controls_) controls_->Refresh();
  // A drag shows its ghost in place of its slot's picture until it ends.
  if (!inventory_ || Interface().IsDragging()) return;
  inventory_->Refresh();
  RefreshGroupPanels();
}

// The character card and the split/join panel, which keep to the left of the inventory.
void GameScreen::AddGroupPanels(ui::Node& side) {
  card_ = std::make_unique<group::CharacterCard>(*game_, *texts_, side, [this] { inventory_->Refresh(); });
  // Hung from the top, so that its top stays put as it grows or shrinks with the portraits moved,
  // and a little left of the middle, clear of the console on the right.
  auto& splitJoin = Interface().Top().Add<ui::Column>("splitJoinLayer", 0.0f, ui::Cross::Start);
  splitJoin.SetAnchor(ui::Anchor::Top, {kSplitJoinLeftOfMiddle, kSplitJoinTop});
  splitJoin_ = std::make_unique<group::SplitJoinPanel>(*game_, splitJoin, [this] { RefreshPanels(); });
}

void GameScreen::RefreshGroupPanels() {
  card_->RefreshCharacterStats();
  splitJoin_->Refresh();
}

// The talk, its trades and the attack-or-talk choice stand over the top of the map, clear of the
// group panel and the inventory that a gift is picked from; the ending covers everything.
void GameScreen::MountTalkAndEnding() {
  auto& diplomacy = Interface().Top().Add<ui::Row>("diplomacy", 16.0f, ui::Cross::Start);
  diplomacy.SetAnchor(ui::Anchor::Top, {0, kTalkTop});
  diplomacy_ = &diplomacy;
  attackOrTalk_ = std::make_unique<AttackOrTalkPanel>(*game_, Interface().Top());
  talk_ = std::make_unique<TalkPanel>(*game_, diplomacy);
  trade_ = std::make_unique<TradeWindow>(*game_, diplomacy);
  ui::Node& cover = Interface().Top();
  ending_ = std::make_unique<EndingPanel>(
      *game_, cover, makeEndingHooks_ ? makeEndingHooks_(*game_, cover) : EndingPanelHooks{});
}

void GameScreen::RefreshTalkAndEnding() {
  if (!talk_) return;
  attackOrTalk_->Refresh();
  // While a gift is picked the talk steps to the left, leaving the inventory at the right clear.
  if (game_->diplomacy.talk.isOfferPanelOpen) {
    diplomacy_->SetAnchor(ui::Anchor::TopLeft, {kit::kPad, kTalkTop});
  } else {
    diplomacy_->SetAnchor(ui::Anchor::Top, {0, kTalkTop});
  }
  talk_->Refresh();
  trade_->Refresh();
  ending_->Refresh();
}

void GameScreen::PlayCues() {
  // The map plays what it shows, the cards theirs, and the sounds are heard.
  while (!game_->cues.Empty()) {
    const Cue cue = game_->cues.Pop();
    if (PlayCardCue(*game_, hud_->Group(), cue)) continue;
    if (view_->PlayCue(cue, game_->clock.RealNow().count())) continue;
    if (const auto* sound = std::get_if<cue::Sound>(&cue)) {
      audio_->Play(sound->name);
    } else if (const auto* focus = std::get_if<cue::FocusCamera>(&cue)) {
      const auto at = engine::HexToWorld(focus->cell);
      camera_->SetTarget({at.x, at.y + focus->raise});
    }
  }
}

void GameScreen::UpdateCellPointer(double seconds) {
  PointerFrame frame{.cell = std::nullopt,
                     .overInterface = Interface().IsPointerOverInterface(),
                     .swiping = camera_->IsSwiping(),
                     .pressed = pressed_,
                     .released = released_,
                     .held = held_};
  if (pointerSeen_) {
    const engine::Vec2 world = camera_->View().CanvasToWorld(pointerAt_);
    const engine::HexPoint cell = engine::WorldToHex({world.x, world.y});
    if (game_->world.Cell(cell)) frame.cell = cell;
  }
  pressed_ = released_ = false;
  cellPointer_->Update(seconds, frame);
  view_->SetHoveredCell(cellPointer_->Outlined(), cellPointer_->AttackTint());
  // The marker stands in for the system pointer while it shows.
  const bool marker = cellPointer_->Marker().has_value();
  if (marker != markerShown_) app_.Inputs().SetPointerVisible(!marker);
  markerShown_ = marker;
}

void GameScreen::DrawBehind(engine::Painter& painter) {
  const engine::Vec2 canvas = app_.CanvasSize();
  camera_->SetViewport({0, 0, canvas.x, canvas.y});
  view_->Draw(painter, camera_->View(), game_->clock.RealNow().count());
  // Dusk and night darken the whole map in a deep blue; the interface stays clear of it.
  if (game_->ui.nightTint > 0) {
    painter.FillRect({0, 0, canvas.x, canvas.y},
                     engine::Color{0, 0, 32.0f / 255, game_->ui.nightTint / 255.0f});
  }
  // The grain lies on the map alone; the interface stays clear of it.
  if (game_->settings.hasGrainEffect) painter.LayFilmGrain({0, 0, canvas.x, canvas.y});
  if (const auto marker = cellPointer_->Marker()) {
    const float side = MarkerSide();
    painter.Image(CellPointer::MarkerPicture(*marker),
                  {pointerAt_.x - side / 2, pointerAt_.y - side / 2, side, side});
  }
}

float GameScreen::MarkerSide() const {
  const float display = static_cast<float>(app_.DisplaySize().height);
  return kMarkerSide * display / 1080 * app_.CanvasUnitsPerScreenPixel();
}

std::optional<engine::Vec2> GameScreen::CellOnCanvas(engine::HexPoint cell) {
  if (!game_->world.Cell(cell)) return std::nullopt;
  const auto world = engine::HexToWorld(cell);
  const engine::Vec2 at = camera_->View().WorldToCanvas({world.x, world.y});
  if (!camera_->View().viewport.Contains(at)) return std::nullopt;
  return at;
}

bool GameScreen::OnPointer(const engine::PointerEvent& event) {
  // The cells read the pointer once a frame; a press on a widget is seen there as over the
  // interface and orders nothing.
  pointerAt_ = event.position;
  pointerSeen_ = true;
  if (event.kind == engine::PointerEvent::Kind::Down) {
    const engine::Input& keys = app_.Inputs();
    game_->ui.pressKeys = {.leftAlt = keys.IsHeld("Left Alt"),
                           .leftControl = keys.IsHeld("Left Ctrl"),
                           .leftShift = keys.IsHeld("Left Shift")};
  }
  const bool taken = kit::UiScreen::OnPointer(event);
  if (event.button == engine::PointerButton::Primary) {
    if (event.kind == engine::PointerEvent::Kind::Down) {
      // A press that a widget took is no press on the map, even when its panel is gone by the
      // time the cells read the pointer (a quick click that closes the panel in one frame).
      pressed_ = !taken;
      held_ = true;
    } else if (event.kind == engine::PointerEvent::Kind::Up) {
      released_ = true;
      held_ = false;
    }
  }
  return taken;
}

void GameScreen::Leave() {
  game_->routines.StopAll();
  audio_->StopAll();
  if (gestures_) app_.Inputs().Gestures().Remove(gestures_);
  gestures_ = 0;
}
