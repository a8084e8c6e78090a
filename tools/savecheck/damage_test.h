// The damage test: saves and settings files cut short, with bytes flipped, fields dropped and
// numbers out of range, or damaged field by field as a file built to hurt is. Each must either
// load, play a turn and have its own saves load again, or be refused with a reason, leaving the
// save as it was; none may crash or hang.
#pragma once

#include <cstdint>
#include <filesystem>

namespace savecheck {

struct DamageRun {
  int files = 100;
  std::uint64_t seed = 1;
  std::filesystem::path folder;
};

// Returns the number of faults; prints one line for each and a summary.
int RunDamageTest(const DamageRun& run);

}  // namespace savecheck
