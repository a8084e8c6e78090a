// Supply crates: a crate of food and medicine falls now and then on the inner part of the map and
// waits on its cell until a player group takes it.
#pragma once

#include <optional>

#include "engine/hex/hex_point.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

struct CharacterGroup;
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
// The crate is on the cell at once, counted and its cell held for the next save; the picture falls
// and lands.
void SetSupplyCrateFalling(GameManager& game, WalkableNodeCell& cell);
engine::Routine CrateFallingAnimation(GameManager& game, int cellNumber);
// The items a crate holds, as far as the inventory has room.
inline constexpr int kSuppliesInACrate = 9;
// A player group, on foot or in a car, came onto a cell with a crate: with a full inventory the
// crate stays; otherwise the group takes what fits and the crate is gone.
void TakeSupplyCrate(GameManager& game, CharacterGroup& group, WalkableNodeCell& cell);
// The crate leaves the cell and the count; both reach the file with the next save.
void GrabSupplyCrate(GameManager& game, WalkableNodeCell& cell);
// The count of supply crates on the map, kept within 0..kMaxSuppliesActive. It reaches the save
// file with the next save, together with the crates it counts: written at once, a kill before that
// save would leave a file whose count and crates disagree.
void IncreaseSuppliesDropped(MapGenerator& world);
void DecreaseSuppliesDropped(MapGenerator& world);

// The landed crate is drawn only while the cell still holds one and its fall is over; it shows
// as the falling one fades out.
bool IsSupplyCrateLanded(const WalkableNodeCell& cell, double now);
