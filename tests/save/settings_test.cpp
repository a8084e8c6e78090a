/*
 * Checks how settings are read from the settings file and how missing or unusable values are
 * replaced. The loading screen, the menu and the game screen read through one SettingsStore; a tag
 * that cannot be read is written with a seed, so the order in which the screens run decides whose
 * seed the later ones find. The tests start without a file, and some close the store, append
 * damaged lines and open it again. The interface scale has its own rules, by screen width and by
 * range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/store.h"
#include "save/settings.h"
#include "save/settings_store.h"

namespace fs = std::filesystem;
namespace tag = settings_tag;

namespace {

struct SettingsFile : testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  // Starting without a folder is what makes a test a first start, with no tag stored yet.
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }
};

}  // namespace

TEST_F(SettingsFile, AFirstStartSeedsTheLoadingScreenThenTheMenuTags) {
  engine::Store store(folder);
  SettingsStore settings(store);
  Settings loading;
  ReadLoadingScreenSettings(settings, loading);
  EXPECT_TRUE(loading.isFullScreen);
  EXPECT_EQ(settings.LoadBool(tag::isFullScreen), true);
  EXPECT_EQ(settings.LoadInt(tag::currentResolution), 0);
  EXPECT_EQ(settings.LoadBool(tag::isVSync), false);
  // The loading screen seeds just its own tags. Had it written the menu's as well, the menu would
  // find them and its own seeds would not be used.
  EXPECT_FALSE(store.Exists(kSettingsFile, tag::hasFastAnimation));

  // The menu starts from its own values, not from those of a plain Settings: planeDrops is true
  // here and false there.
  Settings menu = MenuSettings();
  ReadMenuSettings(settings, menu);
  EXPECT_EQ(settings.LoadBool(tag::hasFastAnimation), true);
  EXPECT_EQ(settings.LoadBool(tag::hasGrids), false);
  EXPECT_EQ(settings.LoadFloat(tag::soundFxVolume), 1.0f);
  EXPECT_EQ(settings.LoadFloat(tag::ambientFxVolume), 1.0f);
  EXPECT_EQ(settings.LoadFloat(tag::musicFxVolume), 0.2f);
  EXPECT_EQ(settings.LoadInt(tag::npcSurvivorEncampments), 6);
  EXPECT_EQ(settings.LoadBool(tag::npcRespawn), true);
  EXPECT_EQ(settings.LoadBool(tag::planeDrops), true);
  EXPECT_EQ(settings.LoadInt(tag::itemQuantity), 1);
  EXPECT_EQ(settings.LoadInt(tag::zombieQuantity), 0);
  EXPECT_EQ(settings.LoadInt(tag::mapSize), 1);
  EXPECT_EQ(settings.LoadBool(tag::isNightOn), true);
  EXPECT_EQ(settings.LoadBool(tag::isChallengeMode), false);
  EXPECT_EQ(settings.LoadInt(tag::zombieBruteInvasionValue), 2);
  EXPECT_EQ(settings.LoadBool(tag::survivorsGetInfected), true);
  EXPECT_EQ(settings.LoadBool(tag::forcePlayerSetEncampment), false);

  // The game screen then finds the menu's values, not its own seeds.
  Settings game;
  LifetimeTotals totals;
  ReadGameScreenSettings(settings, game, totals);
  // A game screen that runs first reads planeDrops as false, so true shows that the menu's stored
  // value was found.
  EXPECT_TRUE(game.planeDrops);
  EXPECT_TRUE(game.isNightOn);
  EXPECT_TRUE(game.isFullScreen);
  EXPECT_FLOAT_EQ(game.musicFxVolume, 0.2f);
  EXPECT_EQ(settings.LoadBool(tag::scrapConfirmation), true);
  EXPECT_EQ(settings.LoadInt(tag::autoFeedTrigger), 1);
  EXPECT_EQ(settings.LoadInt(tag::totalWoodCollected), 0);
  EXPECT_EQ(settings.LoadInt(tag::totalZombiePukersKilled), 0);  // seeded like the other totals
}

TEST_F(SettingsFile, TheGameScreenAloneKeepsItsOwnMusicVolumeWhileSeedingTheQuietOne) {
  engine::Store store(folder);
  SettingsStore settings(store);
  Settings game;
  LifetimeTotals totals;
  ReadGameScreenSettings(settings, game, totals);
  // The field in memory and the seed in the file differ on purpose in this check: this run plays
  // at 1.0, while a later read of the tag finds 0.2.
  EXPECT_FLOAT_EQ(game.musicFxVolume, 1.0f);
  EXPECT_EQ(settings.LoadFloat(tag::musicFxVolume), 0.2f);
  EXPECT_FALSE(game.planeDrops);
}

TEST_F(SettingsFile, InterfaceScaleByScreenWidth) {
  // The widths come in pairs around each limit. The limit itself belongs to the lower band: 1500
  // gives 0.735 and 1501 gives 0.75.
  const std::vector<std::pair<int, float>> cases{{800, 0.735f}, {1500, 0.735f}, {1501, 0.75f}, {1800, 0.75f},
                                                 {1801, 0.98f}, {1920, 0.98f},  {1921, 1.0f},  {2220, 1.0f},
                                                 {2221, 1.2f},  {3840, 1.2f}};
  for (const auto& [width, scale] : cases) EXPECT_FLOAT_EQ(UiScaleForScreenWidth(width), scale) << width;

  engine::Store store(folder);
  SettingsStore settings(store);
  settings.WriteFloat(tag::uiScale, 1.1f);
  // A stored scale within the range is returned as it is.
  EXPECT_EQ(LoadUiScale(settings), 1.1f);

  // The game screen reads it by the same rule: into the slider's range, a non-number seeded.
  for (const auto& [stored, read] : std::vector<std::pair<float, float>>{
           {0.001f, 0.5f}, {40.0f, 1.5f}, {std::numeric_limits<float>::infinity(), 1.0f}}) {
    settings.WriteFloat(tag::uiScale, stored);
    Settings game;
    LifetimeTotals totals;
    ReadGameScreenSettings(settings, game, totals);
    // 0.001 is raised to 0.5 and 40 lowered to 1.5. Infinity is not pulled down to 1.5 but treated
    // as unreadable, which gives 1.0.
    EXPECT_FLOAT_EQ(game.uiScale, read) << stored;
  }
}

TEST_F(SettingsFile, AWrittenValueSurvivesARestartAndADamagedTagIsSeededAgain) {
  {
    engine::Store store(folder);
    SettingsStore settings(store);
    settings.WriteBool(tag::hasSavedGame, true);
    settings.WriteInt(tag::mapSize, 3);
    settings.WriteText(tag::customSurvivor, "Ana;1;2");
    // Committed before the block ends, because the lines below are appended to the file on disk.
    EXPECT_TRUE(settings.Commit());
  }
  {
    // A hand-edited or damaged file: the language is no number, the grid a number.
    std::ofstream(folder / "settings.txt", std::ios::app) << "language\tint\tpt\nhasGrids\tint\t1\n";
  }
  // Opened after the lines were appended, so that it reads them along with the values written
  // before.
  engine::Store store(folder);
  SettingsStore settings(store);
  EXPECT_EQ(settings.LoadBool(tag::hasSavedGame), true);
  // The semicolons inside the text come back unchanged.
  EXPECT_EQ(settings.LoadText(tag::customSurvivor), "Ana;1;2");
  Settings game;
  LifetimeTotals totals;
  // Differs from the seed 0, so the checks can tell a field that kept its value from one that was
  // overwritten.
  game.language = 2;
  ReadGameScreenSettings(settings, game, totals);
  EXPECT_EQ(game.mapSize, 3);
  EXPECT_EQ(game.language, 2);  // unreadable: the field keeps its value and the seed is written
  EXPECT_EQ(settings.LoadInt(tag::language), 0);
  // A 1 stored as an int is not taken for true. The tag counts as unreadable and gets its seed,
  // false.
  EXPECT_EQ(settings.LoadBool(tag::hasGrids), false);
}

// A volume or a scale that is no finite number would reach the mixer or the layout as it is.
TEST_F(SettingsFile, AVolumeOrScaleThatIsNoFiniteNumberIsSeededAgain) {
  {
    engine::Store store(folder);
    SettingsStore settings(store);
    // A good value goes in first, so the file later holds this tag twice.
    settings.WriteFloat(tag::soundFxVolume, 0.5f);
    EXPECT_TRUE(settings.Commit());
  }
  std::ofstream(folder / "settings.txt", std::ios::app)
      << "soundFxVolume\tfloat\tnan\nmusicFxVolume\tfloat\tinf\nuiScale\tfloat\t-nan\n";
  engine::Store store(folder);
  SettingsStore settings(store);
  // The appended nan comes after 0.5 and replaces it. The result is no value at all, not a return
  // to the earlier line.
  EXPECT_EQ(settings.LoadFloat(tag::soundFxVolume), std::nullopt);
  EXPECT_EQ(LoadUiScale(settings), std::nullopt);
  Settings menu = MenuSettings();
  ReadMenuSettings(settings, menu);
  // Checks the fields in memory as well as the file: the menu must not pass on what it refused to
  // store.
  EXPECT_TRUE(std::isfinite(menu.soundFxVolume));
  EXPECT_TRUE(std::isfinite(menu.musicFxVolume));
  // The seeds written in their place.
  EXPECT_EQ(settings.LoadFloat(tag::soundFxVolume), 1.0f);
  EXPECT_EQ(settings.LoadFloat(tag::musicFxVolume), 0.2f);
}
