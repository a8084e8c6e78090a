#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/log.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The log sits in the data folder; a link put there in its place must not make the game
// overwrite the file that it points at.
TEST(LogFile, IsNeverWrittenThroughALink) {
  const fs::path folder = fs::temp_directory_path() / ("log_file_test_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "precious.txt") << "the player's own file";
  fs::create_symlink(folder / "precious.txt", folder / "log.txt");
  EXPECT_FALSE(engine::log::SetFile(folder / "log.txt"));
  engine::log::Info("a line");
  EXPECT_EQ(Text(folder / "precious.txt"), "the player's own file");

  fs::remove(folder / "log.txt");
  std::ofstream(folder / "log.txt") << "last run's log";
  EXPECT_TRUE(engine::log::SetFile(folder / "log.txt"));
  engine::log::Info("this run");
  EXPECT_EQ(Text(folder / "log.txt").find("last run"), std::string::npos);
  EXPECT_NE(Text(folder / "log.txt").find("this run"), std::string::npos);
  engine::log::SetFile({});
  fs::remove_all(folder);
}

}  // namespace
