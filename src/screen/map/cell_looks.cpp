#include "screen/map/cell_looks.h"

#include <cmath>

namespace mapview {
namespace {

// A number in [0, 1) from a hash.
float Unit(std::uint32_t h) { return static_cast<float>(h >> 8) / static_cast<float>(1u << 24); }

float Between(std::uint32_t h, float low, float high) { return low + (high - low) * Unit(h); }

int Pick(std::uint32_t h, int count) { return static_cast<int>(h % static_cast<std::uint32_t>(count)); }

float Ease(float t) { return t * t * (3 - 2 * t); }

// The pulse of a cloud moves in steps of this share of its size.
constexpr float kPulseSteps = 200;
// A tree's lean moves in steps of this much of a degree, well under a pixel at its top.
constexpr float kSwaySteps = 20;

// The parts of one sway cycle, in seconds.
constexpr double kLean = 1.5, kSwing = 3, kUpright = 1, kRest = 2;

}  // namespace

const std::array<TreeLayout, 3> kTreeLayouts{{
    {{{{5.7f, -23.5f}, {-29.6f, -5.5f}, {-8.5f, 17.2f}, {31.8f, 2.8f}, {}, {}}}, 4},
    {{{{17.8f, -37.8f}, {-18.9f, -30.3f}, {6.7f, -1.6f}, {32.4f, 3}, {-30.4f, 9.5f}, {1.4f, 21.4f}}}, 6},
    {{{{9.8f, -41.1f}, {-10.1f, -30.9f}, {25.6f, -10.7f}, {-31.2f, 2.7f}, {5.6f, 10.1f}, {-9, 21.1f}}}, 6},
}};

std::uint32_t Mix(std::uint32_t value, std::uint32_t salt) {
  std::uint32_t h = value * 0x9E3779B1u ^ (salt + 0x7F4A7C15u + (value << 6) + (value >> 2));
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

CellLooks LooksOf(int cellIndex) {
  const auto i = static_cast<std::uint32_t>(cellIndex);
  CellLooks looks;
  // Mostly plain grass of two kinds, now and then a patch of straw, mud, flowers, gravel or ash.
  looks.ground = Pick(Mix(i, 3), kPlainGroundVariants);
  if (Pick(Mix(i, 1), 7) == 0) looks.cover = 3 + Pick(Mix(i, 2), kCoverVariants);
  if (Pick(Mix(i, 4), 3) == 0) {
    looks.grass = Pick(Mix(i, 5), 5);
    looks.grassAt = {Between(Mix(i, 6), -22, 22), Between(Mix(i, 7), -16, 22)};
  }
  looks.treeLayout = Pick(Mix(i, 8), 3);
  for (int t = 0; t < kMaxTrees; ++t) looks.pines[t] = Pick(Mix(i * 8 + static_cast<std::uint32_t>(t), 9), 3);
  looks.cutForest = Pick(Mix(i, 10), 2);
  looks.crack = Pick(Mix(i, 11), 3);
  looks.crackTurn = static_cast<float>(Pick(Mix(i, 12), 2)) * 180;
  looks.cloud = Pick(Mix(i, 13), 4);
  looks.cloudScale = Between(Mix(i, 14), 0.9f, 1.15f);
  looks.cloudMirror = Pick(Mix(i, 15), 2) == 0;
  return looks;
}

float TreeSway(int cellIndex, int tree, double now, bool inSight, double leftSightAt) {
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(cellIndex * kMaxTrees + tree), 20);
  const double wait = Between(h, 0.1f, 5);
  const double period = wait + kLean + kSwing + kUpright + kRest;
  const double phase = Between(Mix(h, 21), 0, static_cast<float>(period));
  const double cycle = std::floor((now + phase) / period);
  if (!inSight) {
    const double cycleLeft = std::floor((leftSightAt + phase) / period);
    if (cycle > cycleLeft) return 0;
  }
  double t = now + phase - cycle * period - wait;
  if (t < 0) return 0;
  const auto lean = [](double from, double to, double f) {
    return std::round(static_cast<float>(from + (to - from) * Ease(static_cast<float>(f))) * kSwaySteps) /
           kSwaySteps;
  };
  if (t < kLean) return lean(0, kMaxInclination, t / kLean);
  t -= kLean;
  if (t < kSwing) {
    // To the other side and back, as a ping-pong of two loops.
    const double half = kSwing / 2;
    return t < half ? lean(kMaxInclination, -kMaxInclination, t / half)
                    : lean(-kMaxInclination, kMaxInclination, (t - half) / half);
  }
  t -= kSwing;
  if (t < kUpright) return lean(kMaxInclination, 0, t / kUpright);
  return 0;
}

bool CloudPulses(int cellIndex) { return Pick(Mix(static_cast<std::uint32_t>(cellIndex), 30), 3) == 0; }

float CloudPulse(int cellIndex, double now, float startScale) {
  const auto i = static_cast<std::uint32_t>(cellIndex);
  if (!CloudPulses(cellIndex)) return startScale;
  const double delay = Between(Mix(i, 31), 0, 4);
  const double half = Between(Mix(i, 32), 2, 4);
  if (now < delay) return startScale;
  const double t = std::fmod(now - delay, 2 * half) / half;  // 0..2, there and back
  const float f = Ease(static_cast<float>(t < 1 ? t : 2 - t));
  // In steps of half a hundredth, each a pixel or two on the screen, so that a cloud looks the
  // same, and the frame need not be drawn again, until it has grown or shrunk by one.
  return std::round((startScale + (1 - startScale) * f) * kPulseSteps) / kPulseSteps;
}

float LeavesFall(int cellIndex, double now) {
  // Every 7 to 13 seconds a forest has one chance in two of letting leaves fall.
  const auto i = static_cast<std::uint32_t>(cellIndex);
  const double period = 7 + Pick(Mix(i, 40), 7);
  const double shifted = now + Between(Mix(i, 41), 0, static_cast<float>(period));
  const auto round = static_cast<std::uint32_t>(std::floor(shifted / period));
  if (Pick(Mix(i * 131u + round, 42), 2) != 0) return -1;
  const double t = shifted - round * period;
  return t < kLeavesSeconds ? static_cast<float>(t / kLeavesSeconds) : -1;
}

}  // namespace mapview
