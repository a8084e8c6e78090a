#include "engine/hex/random.h"

#include <utility>

namespace engine {

std::uint64_t SystemSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int Random::Range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) return lo;
  // Work in 64 bits so that the whole int span fits.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  std::uniform_int_distribution<std::uint64_t> draw(0, span - 1);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw(engine_)));
}

float Random::Range(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) return lo;
  // A draw over the engine's whole output, both ends included.
  const double share = static_cast<double>(engine_()) / static_cast<double>(std::mt19937_64::max());
  const auto value = static_cast<float>(lo + (static_cast<double>(hi) - lo) * share);
  return value > hi ? hi : value;
}

bool Random::Chance(float probability) {
  if (probability <= 0) return false;
  if (probability >= 1) return true;
  return Range(0.0f, 1.0f) < probability;
}

}  // namespace engine
