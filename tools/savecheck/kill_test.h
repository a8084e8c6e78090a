// The kill test: a game that saves after every turn is killed outright at random moments, and
// after each kill the save in its folder must load and be, byte for byte, the game of one whole
// turn as it was when that save began.
#pragma once

#include <cstdint>
#include <filesystem>

namespace savecheck {

struct KillRun {
  int kills = 10;
  std::uint64_t seed = 1;
  int size = 0;
  double longestWait = 3.0;  // seconds between a start and its kill, at most
  std::filesystem::path folder;
};

// Returns the number of faults; prints one line for each and a summary.
int RunKillTest(const KillRun& run, const char* program);

// The killed process: plays and saves into `saves` until it is killed, writing before each save
// the file that save must leave into `expected`/<turn>.
int RunSavingGame(const std::filesystem::path& saves, const std::filesystem::path& expected, int size,
                  std::uint64_t seed);

}  // namespace savecheck
