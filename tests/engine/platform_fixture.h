// A throw-away assets folder and a log that tests can read, for the platform's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/platform_log.h"

namespace engine::testing {

// Gives a test its own temporary folder and captures the platform log while it runs. SetUp makes
// the folder and installs the sink, and TearDown undoes both. A derived fixture that overrides
// them calls the base SetUp first and the base TearDown last.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    assets_ =
        std::filesystem::temp_directory_path() / (std::string("stragglers-") + info->test_suite_name() + "-" +
                                                  info->name() + "-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an interrupted run is cleared first.
    std::filesystem::remove_all(assets_);
    std::filesystem::create_directories(assets_ / "art");
    std::filesystem::create_directories(assets_ / "sound");
    // The sink holds this fixture's address, so TearDown must unset it before the fixture is
    // destroyed.
    SetPlatformLogSink([this](bool fault, std::string_view line) {
      log_.emplace_back(line);
      faults_ += fault;
    });
  }
  void TearDown() override {
    SetPlatformLogSink(nullptr);
    std::filesystem::remove_all(assets_);
  }

  void WriteFile(const std::filesystem::path& relative, const std::string& text) {
    std::filesystem::create_directories((assets_ / relative).parent_path());
    std::ofstream(assets_ / relative, std::ios::binary) << text;
  }
  // The name may hold folders: "flat/red" becomes art/flat/red.svg, its parent made by WriteFile.
  void WriteSvg(const std::string& name, const std::string& body, int size = 16) {
    const std::string side = std::to_string(size);
    WriteFile("art/" + name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side +
                                          "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side +
                                          "\">" + body + "</svg>");
  }
  // Counts lines, not occurrences: a line holding the word twice adds one.
  int LogLinesWith(const std::string& word) const {
    int count = 0;
    for (const auto& line : log_) count += line.find(word) != std::string::npos;
    return count;
  }

  std::filesystem::path assets_;
  std::vector<std::string> log_;
  int faults_ = 0;
};

}  // namespace engine::testing
