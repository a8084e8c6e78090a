// The bytes of a save are what players' files hold: a full save of a fixed game must stay the
// file stored beside this test, byte for byte. Set STRAGGLERS_WRITE_STORED_SAVE=1 to write the
// stored copy again, after a change that is meant to change the file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/store.h"
#include "save/filled_world.h"
#include "save/save_file.h"
#include "save/world_record.h"

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A game with one of every record the file holds: the filled world, a screamer, a dog, a
// pending event and the plane's keys.
void FillGame(GameManager& game) {
  filled_world::Fill(game, 0);
  MapGenerator& world = game.world;
  filled_world::AddZombies(world, 500, GroupType::Screamer, 1);
  CharacterGroup& players = world.listOfCharacterGroups[0];
  CharacterStats dog = CharacterStats::NewGameSurvivor(41, "Rex", Profession::Soldier, 1, 2, 3, 4, 5);
  dog.isDog = true;
  dog.currentJob = Job::Repairing;
  dog.currentBuildingWorking = 4;
  players.listOfCharacters.push_back(dog);
  players.isChoppingWood = true;
  players.isInsideCar = true;
  players.currentIndexOfCarDriving = 1;
  world.alreadyPlaneEmergencyRadio = true;
  world.planePlaneCrashTimer = 3;
  world.pendingEvent = {.eventNumber = EventId::SurvivorFound, .group = players.Handle(), .memberIndex = 2};
}

}  // namespace

TEST(StoredSave, AFullSaveOfAFixedGameIsTheStoredFileByteForByte) {
  const fs::path stored = fs::path(STRAGGLERS_TEST_DATA) / "stored" / kSaveFile;
  const fs::path folder = fs::temp_directory_path() / ("stored_save_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  GameManager game;
  FillGame(game);
  {
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
  }
  const std::string written = FileText(folder / kSaveFile);
  fs::remove_all(folder);
  if (const char* again = std::getenv("STRAGGLERS_WRITE_STORED_SAVE"); again && std::string(again) == "1") {
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << written;
  }
  ASSERT_TRUE(fs::exists(stored));
  const std::string expected = FileText(stored);
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected) << "the first difference is at byte "
                                   << std::mismatch(written.begin(), written.end(), expected.begin()).first -
                                          written.begin();
}
