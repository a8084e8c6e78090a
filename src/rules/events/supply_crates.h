// Supply crates: a crate of food and medicine falls now and then on the inner part of the map and
// waits on its cell until a player group takes it.
#pragma once

#include <optional>

#include "engine/hex/hex_point.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

struct GameManager;
struct MapGenerator;
struct WalkableNodeCell;

namespace crate_timing {
// The screen draws the fall from these; the rule waits for them.
inline constexpr engine::Seconds kFall{4.25};
inline constexpr engine::Seconds kFadeOut{0.5};
inline constexpr float kSwingDegrees = 10;
inline constexpr engine::Seconds kSwing{0.5};
inline constexpr int kSwingLoops = 4;
}  // namespace crate_timing

// The cell a crate would fall on: within width - 2 steps of the middle, not on it or beside it,
// two steps clear of every place and temporary place, no forest, mountain or crate; none after
// 499 refused draws.
std::optional<engine::HexPoint> ChooseSupplyCrateCell(GameManager& game);
// Chooses a cell and starts the fall there; nothing falls when no cell is found.
void GenerateSupplyCrate(GameManager& game);
// The crate is on the cell at once (flag, count and cell written); the picture falls and lands.
void SetSupplyCrateFalling(GameManager& game, WalkableNodeCell& cell);
engine::Routine CrateFallingAnimation(GameManager& game, int cellNumber);
// A player group took the crate.
void GrabSupplyCrate(MapGenerator& world, WalkableNodeCell& cell);
// The landed crate is drawn only while the cell still holds one and its fall is over; it shows
// as the falling one fades out.
bool IsSupplyCrateLanded(const WalkableNodeCell& cell, double now);
