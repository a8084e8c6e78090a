// A player group's walk along a path: one action point a cell, a hop and a rest on every cell,
// and what the cell holds on arrival. The next turn waits while any group walks or drives.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "engine/time/routine.h"
#include "model/group_handle.h"
#include "rules/locations/group_arrival.h"

struct CharacterGroup;
struct GameManager;
struct InterfaceState;
struct WalkableNodeCell;

// The next turn is held back while any group walks or drives; the last to end lets it go.
class TurnBlock {
 public:
  explicit TurnBlock(InterfaceState& ui);
  ~TurnBlock();
  TurnBlock(const TurnBlock&) = delete;
  TurnBlock& operator=(const TurnBlock&) = delete;

 private:
  InterfaceState& ui_;
};

inline constexpr char kWalkRoutine[] = "MoveCharacter";

// Takes every member off its job and starts the walk, a routine of the group's token. The path
// begins with the group's own cell.
void MoveCharacterGroup(GameManager& game, CharacterGroup& group, std::vector<engine::HexPoint> path);
engine::Routine MoveCharacter(GameManager& game, GroupHandle group, std::vector<engine::HexPoint> path);
