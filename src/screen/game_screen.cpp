#include "screen/game_screen.h"

#include <array>
#include <string_view>

#include "engine/app/app.h"
#include "engine/hex/hex_layout.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/root.h"
#include "model/game_manager.h"
#include "screen/hud/game_hud.h"
#include "screen/hud/shortcuts.h"
#include "screen/inventory/equipment_slots.h"
#include "screen/inventory/inventory_panel.h"
#include "screen/kit/palette.h"
#include "screen/map/cell_pointer.h"
#include "screen/map/map_camera.h"
#include "screen/map/map_view.h"
#include "screen/options/in_game_options.h"
#include "texts/language/localization.h"

namespace {

// The zoom a new game opens at: a few cells around the first group.
constexpr float kStartZoom = 340;
constexpr float kMarkerSide = 56;  // the pointer marker, drawn with its centre on the pointer

constexpr std::array<std::string_view, 3> kTextResources{"localizedText_en", "localizedText_es",
                                                         "localizedText_pt"};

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
}

void GameScreen::SetExitActions(ExitActions actions) { exitActions_ = std::move(actions); }

GameScreen::~GameScreen() {
  if (gestures_) app_.Inputs().Gestures().Remove(gestures_);
}

void GameScreen::Enter() {
  if (buildWorld_) buildWorld_(*game_);
  texts_->LoadLocalizedText(kTextResources[static_cast<std::size_t>(game_->language())]);
  // The inventory keeps to the right of the map, over the console, as a player looks for it.
  auto& side = Interface().Top().Add<ui::Row>("side", 16.0f, ui::Cross::Start);
  side.SetAnchor(ui::Anchor::Right, {-24, 0});
  // TODO: RefreshCharacterStats
  equipment_ = std::make_unique<inventory::EquipmentSlots>(*game_, side, [this] { RefreshPanels(); });
  // Until the character card holds them, the equipment slots stand on a panel of their own.
  equipment_->Root().SetBackground(
      {kit::colour::kPanel, kit::colour::kBorder, kit::kBorderWidth, kit::kRadius});
  equipment_->Root().SetPadding(ui::Insets::All(kit::kPad));
  equipment_->Root().SetVisible(false);
  inventory_ = std::make_unique<inventory::InventoryPanel>(*game_, *texts_, side);
  inventory_->SetEquipment(equipment_.get());
  inventory_->Refresh();
  options_ = std::make_unique<InGameOptions>(*game_, app_, *texts_, Interface().Top());
  options_->SetExitActions(exitActions_);
  camera_->SetZoom(kStartZoom);
  CentreOnFirstGroup();
  gestures_ = app_.Inputs().Gestures().Add({
      .drag = [this](engine::Vec2 movement) { camera_->OnDrag(movement, frameSeconds_); },
      .dragEnd = [this] { camera_->OnDragEnd(); },
      .swipe = [this](engine::Vec2 movement) { camera_->OnSwipe(movement, frameSeconds_); },
      .swipeEnd = [this] { camera_->OnSwipeEnd(); },
      .pinch = [this](float change) { camera_->OnPinch(change, frameSeconds_); },
  });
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

void GameScreen::Update(double seconds) {
  kit::UiScreen::Update(seconds);
  frameSeconds_ = static_cast<float>(seconds);
  game_->clock.Advance(engine::Seconds(seconds));
  game_->routines.Update();
  view_->Update(game_->clock.RealNow().count());
  PlayCues();
  UpdateCellPointer(seconds);
  hud_->Refresh();
  RefreshPanels();
  const engine::Input& keys = app_.Inputs();
  camera_->Update(keys.Axis("Horizontal"), keys.Axis("Vertical"), frameSeconds_);
  RunKeys();
}

void GameScreen::RunKeys() {
  RunShortcuts(*game_, app_.Inputs(),
               {.isOptionsOpen = [this] { return options_->IsOpen(); },
                .openOptions = [this] { options_->PressPauseButton(); },
                .closeOptions = [this] { options_->PressClosePausePanel(); },
                .switchHud = [this] { hud_->SetVisible(!hud_->IsVisible()); }});
}

void GameScreen::RefreshPanels() {
  // A drag shows its ghost in place of its slot's picture until it ends.
  if (!inventory_ || Interface().IsDragging()) return;
  inventory_->Refresh();
  equipment_->Root().SetVisible(game_->ui.panels.groupInventory && game_->ui.panels.characterCard);
}

void GameScreen::PlayCues() {
  // The map plays what it shows; the sounds, hops, blows, cards and floating numbers belong to
  // the panels and tokens that are still to come, so for now they pass unplayed.
  while (!game_->cues.Empty()) {
    const Cue cue = game_->cues.Pop();
    if (const auto* noise = std::get_if<cue::NoiseFlash>(&cue)) {
      view_->FlashNoise(noise->cell, game_->clock.RealNow().count());
    } else if (const auto* effect = std::get_if<cue::Effect>(&cue)) {
      view_->PlayEffect(effect->kind, effect->cell, game_->clock.RealNow().count());
    } else if (const auto* focus = std::get_if<cue::FocusCamera>(&cue)) {
      const auto at = engine::HexToWorld(focus->cell);
      camera_->SetTarget({at.x, at.y});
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
  view_->SetHoveredCell(cellPointer_->Outlined());
  // The marker stands in for the system pointer while it shows.
  const bool marker = cellPointer_->Marker().has_value();
  if (marker != markerShown_) app_.Inputs().SetPointerVisible(!marker);
  markerShown_ = marker;
}

void GameScreen::DrawBehind(engine::Painter& painter) {
  const engine::Vec2 canvas = app_.CanvasSize();
  camera_->SetViewport({0, 0, canvas.x, canvas.y});
  view_->Draw(painter, camera_->View(), game_->clock.RealNow().count());
  if (const auto marker = cellPointer_->Marker()) {
    painter.Image(CellPointer::MarkerPicture(*marker),
                  {pointerAt_.x - kMarkerSide / 2, pointerAt_.y - kMarkerSide / 2, kMarkerSide, kMarkerSide});
  }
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
  if (event.button == engine::PointerButton::Primary) {
    if (event.kind == engine::PointerEvent::Kind::Down) {
      pressed_ = held_ = true;
    } else if (event.kind == engine::PointerEvent::Kind::Up) {
      released_ = true;
      held_ = false;
    }
  }
  return kit::UiScreen::OnPointer(event);
}

void GameScreen::Leave() {
  game_->routines.StopAll();
  if (gestures_) app_.Inputs().Gestures().Remove(gestures_);
  gestures_ = 0;
}
