// The purely cosmetic side of a cell, which the model never stores: which ground, grass, trees,
// crack and cloud it shows, rolled from its index, and how its trees sway, its cloud pulses and
// its leaves fall, as functions of time and that index.
#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/painter.h"

namespace mapview {

inline constexpr int kPlainGroundVariants = 2;  // vegetation 0 and 1; 3..7 are cover patches
inline constexpr int kCoverVariants = 5;
inline constexpr int kForestGround = 2;
inline constexpr int kMaxTrees = 6;

// The tree layouts of a forest cell: where each of its trees stands, from the cell's centre in
// world units with y down. Layout 0 has four trees.
struct TreeLayout {
  std::array<engine::Vec2, kMaxTrees> trees;
  int count;
};
extern const std::array<TreeLayout, 3> kTreeLayouts;

struct CellLooks {
  int ground = 0;  // vegetation picture of open ground: 0 or 1
  int cover = -1;  // a patch over it (straw, mud, flowers, gravel, ash) 3..7, or none
  int grass = -1;  // grass tuft 0..4, or none (two cells in three)
  engine::Vec2 grassAt{};
  int treeLayout = 0;                  // 0..2
  std::array<int, kMaxTrees> pines{};  // pine picture 0..2 of each tree
  int cutForest = 0;                   // 0..1
  int crack = 0;                       // 0..2
  float crackTurn = 0;
  int cloud = 0;  // 0..3
  float cloudScale = 1;
  bool cloudMirror = false;
};

// A well-mixed 32-bit hash of a number and a salt.
std::uint32_t Mix(std::uint32_t value, std::uint32_t salt);

CellLooks LooksOf(int cellIndex);

// How a tree of a forest cell leans now, in degrees: a cycle of waiting, leaning one way, swaying
// to the other and back, coming upright and resting. Out of sight (`leftSightAt` is when it went)
// a tree finishes the cycle it was in and then stands still; `inSight` while it is seen.
float TreeSway(int cellIndex, int tree, double now, bool inSight, double leftSightAt);
inline constexpr float kMaxInclination = 1.75f;

// Whether a covered cell's cloud pulses: one in three does, the others keep still.
bool CloudPulses(int cellIndex);
// The pulse of a covered cell's cloud: a scale between its start and 1, or the start for the two
// clouds in three that keep still.
float CloudPulse(int cellIndex, double now, float startScale);
inline constexpr double kCloudFadeSeconds = 0.5;

// Falling leaves over a forest cell: how far through a fall it is (0..1), or below 0 when none
// falls now.
float LeavesFall(int cellIndex, double now);
inline constexpr double kLeavesSeconds = 3;

}  // namespace mapview
