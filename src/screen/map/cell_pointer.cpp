/*
 * Update takes each frame's pointer state, settles the outlined cell, lets Hover refresh the
 * marker, attack preview and path, and passes a finished click to Release. Hover and Release both
 * look the selected group up anew, so no group pointer is kept between frames. The marker and its
 * tint do carry over until ResetPointer clears them or Hover sets others.
 */
#include "screen/map/cell_pointer.h"

#include "model/game_manager.h"
#include "rules/turns/attack_orders.h"
#include "rules/turns/previews.h"
#include "rules/world/map_queries.h"

namespace {
// The tutorial boxes during which the map takes releases though the next-turn control is hidden.
constexpr int kTutorialBoxesTakingReleases[] = {3, 11, 12, 14};
}  // namespace

std::string CellPointer::MarkerPicture(PointerMarkerKind marker) {
  switch (marker) {
    case PointerMarkerKind::Attack: return "pointers/attack";
    case PointerMarkerKind::NoAction: return "pointers/no_action";
    case PointerMarkerKind::SniperShot: return "pointers/sniper_shot";
    case PointerMarkerKind::Talk: return "pointers/talk";
    case PointerMarkerKind::Car: return "pointers/car_ram";
    case PointerMarkerKind::Reset:
    case PointerMarkerKind::Keep: break;
  }
  return {};
}

void CellPointer::Update(double seconds, const PointerFrame& frame) {
  InterfaceState& ui = game_->ui;
  if (frame.cell != outlined_) {
    // The pointer left the cell: a press begun there no longer counts.
    pressedOn_.reset();
    ResetPointer();
  }
  // Cleared ahead of the early returns, so frames off the map or over the interface outline
  // nothing, and coming back to a cell counts as entering it anew.
  outlined_.reset();
  if (!frame.cell) {
    if (frame.released) ui.timeMouseDown = 0;
    if (frame.held) ui.timeMouseDown += static_cast<float>(seconds);
    return;
  }
  ui.isSwiping = frame.swiping;
  if (frame.overInterface || frame.swiping) {
    pressedOn_.reset();
    HideAllAvailableMovePoints(game_->world);
    ResetPointer();
    return;
  }
  const engine::HexPoint p = *frame.cell;
  outlined_ = p;
  Hover(p);
  // Comes after Hover, which may just have laid the path that this takes away.
  if (frame.released) {
    ui.timeMouseDown = 0;
    HideAllAvailableMovePoints(game_->world);
  }
  // Set before the release is tested, so a press and release within one frame can still count.
  if (frame.pressed) pressedOn_ = p;
  if (frame.held) ui.timeMouseDown += static_cast<float>(seconds);
  if (frame.released && pressedOn_ == p && ReleasesCount()) Release(p);
}

void CellPointer::Hover(engine::HexPoint p) {
  CharacterGroup* selected = game_->world.Group(game_->ui.selectedGroup);
  if (!selected) {
    ResetPointer();
    return;
  }
  const PointerMarker marker = PointerMarkerForCell(*game_, selected, p);
  switch (marker.marker) {
    case PointerMarkerKind::Reset: ResetPointer(); break;
    case PointerMarkerKind::Keep: break;
    default:
      marker_ = marker.marker;
      attackTint_ = marker.attackTint;
      break;
  }
  CharacterGroup* target = ReturnCharacterGroupIn(game_->world, p);
  switch (marker.preview) {
    case AttackPreviewCall::Leave: break;
    case AttackPreviewCall::Hide: HideAllCharactersThatCanAttackSignal(*game_); break;
    case AttackPreviewCall::Near:
    case AttackPreviewCall::Ranged:
      if (target)
        SetCharactersThatCanAttack(*game_, marker.preview == AttackPreviewCall::Near, *selected, *target);
      break;
  }
  // Hidden before it is laid again, so no path to an earlier cell lingers.
  HideAllAvailableMovePoints(game_->world);
  if (marker.showPath) ShowAvailableMovesTo(*game_, *selected, p, selected->isInsideCar);
}

// An open menu refuses the release before anything else is asked. With the next-turn button
// hidden, tutorial box 12 lets it through and box 4 does not.
bool CellPointer::ReleasesCount() const {
  if (game_->ui.panels.HasAnyMenuOpen()) return false;
  if (game_->ui.isNextTurnButtonShown) return true;
  for (const int box : kTutorialBoxesTakingReleases) {
    if (game_->ui.tutorial.boxShown == box) return true;
  }
  return false;
}

void CellPointer::Release(engine::HexPoint p) {
  // May be null: unlike hovering, a release with no group selected still asks for an order.
  CharacterGroup* selected = game_->world.Group(game_->ui.selectedGroup);
  GiveCellOrder(*game_, selected, OrderForCellRelease(*game_, selected, p));
}

void CellPointer::ResetPointer() {
  marker_.reset();
  attackTint_ = false;
}
