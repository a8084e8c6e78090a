// The pointer on the map's cells: the outline of the cell under it, the marker that tells what a
// release would do there, the attack preview, the numbered path after the button has been held
// a moment, and the release that gives an order. A release counts only when the press began on
// the same cell and the pointer stayed on it, off the interface, without dragging the map.
#pragma once

#include <optional>
#include <string>

#include "engine/hex/hex_point.h"
#include "rules/turns/cell_orders.h"
#include "screen/kit/game_ref.h"

struct GameManager;

// What the map shows of the pointer in one frame, as the screen sees it.
struct PointerFrame {
  std::optional<engine::HexPoint> cell;  // the cell under the pointer; none off the map
  bool overInterface = false;            // a widget is under the pointer or holds the focus
  bool swiping = false;                  // a drag or swipe moves the map
  bool pressed = false;                  // the primary button went down this frame
  bool released = false;                 // it came up this frame
  bool held = false;                     // it is down
};

class CellPointer {
 public:
  explicit CellPointer(GameManager& game) : game_(game) {}

  void Update(double seconds, const PointerFrame& frame);

  std::optional<engine::HexPoint> Outlined() const { return outlined_; }
  bool AttackTint() const { return attackTint_; }
  // The marker by the pointer, none for the system pointer.
  std::optional<PointerMarkerKind> Marker() const { return marker_; }
  static std::string MarkerPicture(PointerMarkerKind marker);

 private:
  void Hover(engine::HexPoint p);
  void Release(engine::HexPoint p);
  void ResetPointer();
  bool ReleasesCount() const;

  kit::GameRef game_;
  std::optional<engine::HexPoint> outlined_;
  std::optional<engine::HexPoint> pressedOn_;
  std::optional<PointerMarkerKind> marker_;
  bool attackTint_ = false;
};
