// The settings side of the kill test: a player changes options on the menu's pages, pressing its
// widgets, while the game raises its lifetime counts, and the process is killed at random moments.
// Each change is journalled before it is made and again once it is on the disk; after a kill the
// settings file must read whole, with every change that reached the disk, and for the change in
// hand either its old value or its new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store/store_format.h"

namespace savecheck {

// The killed process: changes settings in the data folder `folder` until it is killed, writing
// its journal to `journal`.
int RunChangingSettings(const std::filesystem::path& folder, const std::filesystem::path& journal,
                        std::uint64_t seed);

// What the settings file must hold, carried from kill to kill.
class SettingsExpectation {
 public:
  struct Verdict {
    std::string fault;  // empty when the file is sound
    bool checked = false;
    bool duringWrite = false;  // the kill came in the middle of a write
    int confirmed = 0;         // changes that the run saw reach the disk
  };
  // Reads the run's journal, then checks the folder's settings file against it.
  Verdict Check(const std::filesystem::path& folder, const std::filesystem::path& journal);

 private:
  engine::StoreTable expected_;
};

// One round of the kill test: the changing process started on the data folder `folder`, killed
// after `wait` seconds, and its settings file checked; `finished` tells that it ended by itself.
SettingsExpectation::Verdict KillWhileChangingSettings(const char* program,
                                                       const std::filesystem::path& folder,
                                                       SettingsExpectation& expectation, std::uint64_t seed,
                                                       double wait, bool& finished);

}  // namespace savecheck
