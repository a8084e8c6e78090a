// The game's one source of random numbers. Integer ranges exclude their upper bound; equal
// bounds give that bound and reversed bounds are swapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace engine {

// A seed from the system, different on every run. The application draws it once, when it is
// given none, and every generator of a run is seeded from there.
std::uint64_t SystemSeed();

class Random {
 public:
  // A fixed seed: a generator that nobody seeds plays the same numbers on every run.
  Random() = default;
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // A seed for another generator, drawn from this one, so that one seed plays a whole run.
  std::uint64_t NextSeed() { return engine_(); }

  // An integer in [lo, hi).
  int Range(int lo, int hi);
  // A real in [lo, hi], both ends included.
  float Range(float lo, float hi);
  // True with this probability, 0 to 1.
  bool Chance(float probability);

  // A uniform pick; a default value for an empty list.
  template <class List>
  auto Pick(const List& list) -> std::remove_cvref_t<decltype(*std::begin(list))> {
    const auto size = static_cast<int>(std::size(list));
    if (size == 0) return {};
    return *std::next(std::begin(list), Range(0, size));
  }

  // A uniform shuffle in place.
  template <class List>
  void Shuffle(List& list) {
    auto first = std::begin(list);
    for (auto i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      using std::swap;
      swap(*std::next(first, i), *std::next(first, Range(0, i + 1)));
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
