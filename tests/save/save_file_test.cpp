/*
 * Runs saved games through real files on disk: a filled world is written with FullSave or
 * SaveEndOfTurn, and LoadGame reads the file back into a fresh GameManager. The fixture supplies a
 * folder, a game of map size 0 and a way to open another store on the same files. Some tests
 * compare loaded games and file text, some look at which keys a turn's save writes or removes, and
 * others feed LoadGame damaged, cut or older records. A load needs settings.mapSize set beforehand
 * to the size the save was made with.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "save/filled_world.h"
#include "save/load_game.h"
#include "save/pending_event_record.h"
#include "save/record_fields.h"
#include "save/save_file.h"
#include "save/settings_store.h"
#include "save/world_record.h"

namespace fs = std::filesystem;

namespace {

// The folder name joins the process id and the running test's name, so tests run in parallel
// processes do not write into one another's files.
struct SaveFile : testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("save_test_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  GameManager game;

  void SetUp() override {
    // A run that crashed can leave its folder behind, and process ids come round again. Tests that
    // expect no save at the start depend on the folder being gone.
    fs::remove_all(folder);
    filled_world::Fill(game, 0);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Returns the raw bytes, with no newline translation. A file that cannot be opened gives an
  // empty string and no failure, so two missing files would compare equal.
  std::string FileText(const fs::path& dir) const {
    std::ifstream in(dir / kSaveFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A store that reads the files as a new run of the game finds them.
  std::unique_ptr<engine::Store> Reopen(const fs::path& dir) const {
    return std::make_unique<engine::Store>(dir);
  }
  // Counts upward from 0 and stops at the first missing number: with tile17 gone, "tile" gives 17
  // however many tiles follow. A full count therefore also shows that the numbering has no gap.
  int CountKeys(engine::Store& store, std::string_view name) const {
    int n = 0;
    while (store.Exists(kSaveFile, fmt::format("{}{}", name, n))) ++n;
    return n;
  }
};

// The list can hold groups whose flag is off, so its size may be larger than the number of groups
// a save writes.
int ActiveGroups(const MapGenerator& world) {
  int n = 0;
  for (const CharacterGroup& g : world.listOfCharacterGroups) n += g.isCharacterGroupActive ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(SaveFile, AFullSaveLoadsBackIntoTheSameGame) {
  // Member 5 lies past the end of the last group, which has two members. The load has to bring the
  // index back into the group.
  game.world.pendingEvent = {
      .eventNumber = EventId::SurvivorFound,
      .group = game.world.listOfCharacterGroups[game.world.listOfCharacterGroups.size() - 1].Handle(),
      .memberIndex = 5};
  game.world.alreadyPlaneEmergencyRadio = true;
  game.world.planePlaneCrashTimer = 2;
  {
    // The inner scope ends the store before the file is read, so the text compared later is what a
    // finished run leaves on disk.
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    EXPECT_EQ(SettingsStore(store).LoadBool(settings_tag::hasSavedGame), true);
  }
  const std::string saved = FileText(folder);

  GameManager loaded;
  // Must equal the size given to Fill. A different size makes the load fail for missing cells.
  loaded.settings.mapSize = 0;
  auto store = Reopen(folder);
  const LoadResult result = LoadGame(loaded, *store);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(loaded.world.minDistanceFromLocationsOnSpawn, 3);
  // Inactive groups are not saved, so the loaded list is as long as the active count, which can be
  // less than the length of the list in memory.
  EXPECT_EQ(loaded.world.listOfCharacterGroups.size(), static_cast<std::size_t>(ActiveGroups(game.world)));
  // Occupancy has to agree with the groups after a load: the cell under group 0 must be marked as
  // taken.
  EXPECT_TRUE(loaded.world.Cell(loaded.world.listOfCharacterGroups[0].currentPositionCell)->isOccupied);
  EXPECT_EQ(loaded.world.weather.currentRainLevel, RainLevel::Medium);
  EXPECT_EQ(loaded.ui.cameraTarget, game.ui.cameraTarget);
  // The event waits on the last group again, on its last member, and would be saved once more.
  const CharacterGroup& last =
      loaded.world.listOfCharacterGroups[loaded.world.listOfCharacterGroups.size() - 1];
  EXPECT_EQ(loaded.world.pendingEvent.group, last.Handle());
  // The saved index 5 is cut down to 1, the last member of a group of two.
  EXPECT_EQ(loaded.world.pendingEvent.memberIndex, 1);
  // Reopening the event also selects its group. A load without a pending event leaves the
  // selection empty.
  EXPECT_EQ(loaded.ui.selectedGroup, last.Handle());
  ASSERT_TRUE(result.reopenedEvent);
  EXPECT_EQ(result.reopenedEvent->eventNumber, EventId::SurvivorFound);

  // Saved again, the loaded game is the very same file.
  loaded.world.pendingEvent.memberIndex = 5;
  // The load changed the index from 5 to 1, so it was put back to 5 above. Otherwise the two files
  // would differ in the event record alone.
  const fs::path again = folder / "again";
  {
    engine::Store second(again);
    ASSERT_EQ(FullSave(loaded, second), SaveResult::Saved);
  }
  // Comparing whole files covers every saved field at once: a value that the load drops or alters
  // would come out differently in the second save.
  EXPECT_EQ(FileText(again), saved);

  DeleteSavedGame(*store);
  // The deletion may still be queued when DeleteSavedGame returns, so the check on the disk has to
  // wait for it.
  store->WaitForWrites();
  EXPECT_FALSE(fs::exists(folder / kSaveFile));
  EXPECT_EQ(SettingsStore(*store).LoadBool(settings_tag::hasSavedGame), false);
}

TEST_F(SaveFile, EveryMapSizeRoundTrips) {
  // Size 0 is the fixture's own game and is loaded by the other tests, so the loop covers sizes 1
  // to 3.
  for (int size = 1; size < 4; ++size) {
    GameManager big;
    filled_world::Fill(big, size);
    // A folder for each size keeps one size's tiles from being read as another's.
    const fs::path dir = folder / std::to_string(size);
    {
      engine::Store store(dir);
      ASSERT_EQ(FullSave(big, store), SaveResult::Saved);
    }
    GameManager loaded;
    loaded.settings.mapSize = size;
    auto store = Reopen(dir);
    const LoadResult result = LoadGame(loaded, *store);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(loaded.world.CellCount(), big.world.CellCount());
    EXPECT_EQ(loaded.world.listOfLocations.size(), big.world.listOfLocations.size());
  }
}

TEST_F(SaveFile, TheEndOfTheFirstTurnWritesTheCellsAndLaterTurnsOnlyTheChangedOnes) {
  engine::Store store(folder);
  // The counter already stands at the turn to come, so 2 means that the first turn has just ended.
  game.world.turnCounter = 2;
  ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Saved);
  EXPECT_EQ(CountKeys(store, "tile"), game.world.CellCount());
  EXPECT_EQ(store.LoadInt(kSaveFile, "turnCounter"), 2);
  // This test sets neither a pending event nor the radio flag, and their keys are absent, while
  // the crash timer is written with its value of 5.
  EXPECT_FALSE(store.Exists(kSaveFile, "currentEventInfo"));
  EXPECT_FALSE(store.Exists(kSaveFile, "alreadyPlaneEmergencyRadio"));
  EXPECT_EQ(store.LoadInt(kSaveFile, "planePlaneCrashTimer"), 5);

  // Copies of the saved text, taken before the cells change, to tell an untouched record from a
  // rewritten one.
  const std::string tile20 = *store.LoadString(kSaveFile, "tile20");
  const std::string tile21 = *store.LoadString(kSaveFile, "tile21");
  // Flipped, not set to true, so that the cell differs from its saved text whatever Fill put
  // there.
  game.world.cells[20].hasProxMine = !game.world.cells[20].hasProxMine;  // a mine laid: held
  // Puts the cell in heldTileWrites until the next end of turn. The store keeps the old text in
  // the meantime, as the check on tile20 shows.
  SaveTileObject(game.world, 20);
  game.world.cells[21].hasSupplyCrate = true;  // changed without a write: stays as saved
  EXPECT_EQ(*store.LoadString(kSaveFile, "tile20"), tile20);

  game.world.cells[22].isUncovered = true;  // uncovered: at once, with nothing else of the cell
  game.world.cells[22].hasProxMine = !game.world.cells[22].hasProxMine;
  // Unlike SaveTileObject this reaches the store at once, but it changes just the uncovered field
  // of the saved record. The mine flipped one line earlier must not slip in with it.
  ASSERT_TRUE(SaveFogTile(game.world, store, 22));
  const std::string fogText = *store.LoadString(kSaveFile, "tile22");
  const auto fog = record::Split(fogText, ';');
  EXPECT_EQ(fog[5], "True");
  // Field 8 is the mine. Memory holds the flipped value, so the saved one must be its opposite.
  EXPECT_EQ(record::ParseBool(fog[8]), !game.world.cells[22].hasProxMine);

  game.world.turnCounter = 3;
  ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Saved);
  // The held cell is now written in full from its present state. Cell 21 was changed without a
  // call to SaveTileObject, so its record stays as it was.
  EXPECT_EQ(*store.LoadString(kSaveFile, "tile20"), record::GetObjectInSaveFormat(game.world.cells[20]));
  EXPECT_EQ(*store.LoadString(kSaveFile, "tile21"), tile21);
  // The held list is emptied by the save, so the next turn starts without leftovers.
  EXPECT_TRUE(game.world.heldTileWrites.empty());
}

TEST_F(SaveFile, GroupAndPlaceKeysDescribeWhatIsOnTheMapNow) {
  engine::Store store(folder);
  game.world.turnCounter = 2;
  ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Saved);
  const int active = ActiveGroups(game.world);
  EXPECT_EQ(CountKeys(store, "characterGroup"), active);
  EXPECT_TRUE(store.Exists(kSaveFile, "characterGroupInventory0"));
  EXPECT_FALSE(store.Exists(kSaveFile, "characterGroupInventory1"));  // a gang has none

  // The camp is packed up and a group leaves the map.
  game.world.listOfLocations.Remove(game.world.listOfLocations[0]);
  // Group 2 goes from the middle of the list, so the groups behind it have to move down in the
  // numbering of the keys.
  game.world.listOfCharacterGroups.Release(game.world.listOfCharacterGroups[2]);
  game.world.turnCounter = 3;
  ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Saved);
  EXPECT_EQ(CountKeys(store, "location"), static_cast<int>(game.world.listOfLocations.size()));
  // Keys run from 0 without gaps. If three places are left, location0 to location2 exist, and the
  // location3 of the turn before must have been deleted.
  EXPECT_FALSE(store.Exists(kSaveFile, fmt::format("location{}", game.world.listOfLocations.size())));
  // The loop includes the index equal to the size, because that was the last place's number before
  // the removal. The building and workshop records belonged to the camp and must not stay behind
  // under any of these numbers.
  for (int k = 0; k <= static_cast<int>(game.world.listOfLocations.size()); ++k) {
    EXPECT_FALSE(store.Exists(kSaveFile, fmt::format("locationHasThisBuilding{}", k)));
    EXPECT_FALSE(store.Exists(kSaveFile, fmt::format("locationWorkshop{}", k)));
  }
  EXPECT_EQ(CountKeys(store, "characterGroup"), active - 1);
  // With four groups before, numbers 0 to 2 remain in use. A members record left at 3 would
  // describe a group that is no longer there.
  EXPECT_FALSE(store.Exists(kSaveFile, fmt::format("characterGroupListOfChars{}", active - 1)));
}

TEST_F(SaveFile, ALostGameIsNeverSaved) {
  // Lost by the V.I.P., by the ending, or by the last group's death before the ending shows: a
  // save without a group of the player could never be continued.
  const std::vector<std::pair<const char*, std::function<void(GameManager&)>>> losses{
      {"the V.I.P. died", [](GameManager& g) { g.ui.hasVIPDied = true; }},
      {"the game is lost", [](GameManager& g) { g.ui.isGameLost = true; }},
      {"no group is left",
       [](GameManager& g) {
         // The groups stay in the list and neither loss flag is set, so the save can recognise
         // this loss only by looking at the groups themselves.
         for (CharacterGroup& group : g.world.listOfCharacterGroups) {
           if (group.isControllable) group.isCharacterGroupActive = false;
         }
       }},
  };
  for (const auto& [name, lose] : losses) {
    GameManager lost;
    filled_world::Fill(lost, 0);
    lose(lost);
    // Each case starts without files, so the HasFile check cannot be answered by what an earlier
    // case left.
    fs::remove_all(folder);
    engine::Store store(folder);
    EXPECT_EQ(FullSave(lost, store), SaveResult::GameLost) << name;
    EXPECT_EQ(SaveEndOfTurn(lost, store), SaveResult::GameLost) << name;
    // Both kinds of save must give up before they write anything; a half-made file would already
    // count as a failure here.
    EXPECT_FALSE(store.HasFile(kSaveFile)) << name;
    EXPECT_FALSE(SettingsStore(store).LoadBool(settings_tag::hasSavedGame)) << name;
  }
}

TEST_F(SaveFile, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  game.world.turnCounter = 2;
  {
    engine::Store store(folder);
    ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Saved);
  }
  const std::string before = FileText(folder);
  // A directory stands where the temporary file would be opened, and opening a directory for
  // writing fails. The child inside keeps it from being removed or replaced like an empty one.
  fs::create_directories(folder / "savegame.txt.tmp" / "blocked");  // the disk refuses the new file
  {
    engine::Store store(folder);
    // Set to false beforehand, so that a failed save which still announced a saved game would be
    // noticed.
    SettingsStore(store).WriteBool(settings_tag::hasSavedGame, false);
    game.world.turnCounter = 3;
    EXPECT_EQ(FullSave(game, store), SaveResult::Failed);
    EXPECT_EQ(SettingsStore(store).LoadBool(settings_tag::hasSavedGame), false);
    EXPECT_EQ(FileText(folder), before);
  }
  // Checked again after the store is gone, in case ending it writes anything.
  EXPECT_EQ(FileText(folder), before);
}

// The first turn's save, the one that writes the cells, fails on a full disk; the next turn's
// save, once there is room, writes them in its place, so that the game can be continued.
TEST_F(SaveFile, WhenTheFirstTurnsSaveFailsALaterOneWritesTheCells) {
  game.world.turnCounter = 2;
  fs::create_directories(folder / "savegame.txt.tmp" / "blocked");
  {
    // The failing store is dropped with its block. What has to survive until the next save is
    // therefore in the game or on the disk, not in this store.
    engine::Store store(folder);
    ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Failed);
  }
  fs::remove_all(folder / "savegame.txt.tmp");
  engine::Store store(folder);
  // Turn 3 would normally write just the changed cells. The save has to notice that the cells were
  // never stored and write all of them.
  game.world.turnCounter = 3;
  ASSERT_EQ(SaveEndOfTurn(game, store), SaveResult::Saved);
  EXPECT_EQ(CountKeys(store, "tile"), game.world.CellCount());
  GameManager loaded;
  loaded.settings.mapSize = 0;
  const LoadResult result = LoadGame(loaded, *Reopen(folder));
  EXPECT_TRUE(result.ok) << result.reason;
  // Loaded from a file of every cell, the next turn writes only the cells that changed.
  loaded.world.cells[5].isUncovered = !loaded.world.cells[5].isUncovered;
  engine::Store again(folder);
  loaded.world.turnCounter = 4;
  ASSERT_EQ(SaveEndOfTurn(loaded, again), SaveResult::Saved);
  // The flip was not passed to SaveTileObject, so the file must still hold the old text. Equal
  // texts would mean that the save had written every cell again.
  EXPECT_NE(*again.LoadString(kSaveFile, "tile5"), record::GetObjectInSaveFormat(loaded.world.cells[5]));
}

TEST_F(SaveFile, ADamagedSaveLoadsNothingAndIsLeftAlone) {
  {
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
  }
  const std::string good = FileText(folder);
  using Damage = std::function<void(engine::Store&)>;
  // The returned function captures key and value by copy, since the parameters are gone by the
  // time the damage is applied.
  auto replace = [](std::string key, std::string value) {
    return [=](engine::Store& s) { s.SaveString(kSaveFile, key, value); };
  };
  auto remove = [](std::string key) { return [=](engine::Store& s) { s.DeleteTag(kSaveFile, key); }; };
  // Each entry spoils one thing in an otherwise good file. The short tile, for example, has six
  // fields, so field 8, the mine, is missing; the site names cell 99999, far beyond the map.
  const std::vector<std::pair<const char*, Damage>> damages{
      {"no tile", remove("tile17")},
      {"short tile", replace("tile3", "True;False;False;False;False;True")},
      {"no turn", remove("turnCounter")},
      {"group off the map", replace("characterGroup0", "0;0;0;3;False;5000;7")},
      {"player without members", remove("characterGroupListOfChars0")},
      {"short member", replace("characterGroupListOfChars0", "1;Bob")},
      {"car out of range", replace("characterGroup0", "0;0;0;3;False;7;7;0;0;7;0;0;0;0;0;0;;True;77")},
      {"place off the map", replace("location2", "2;-3;False;False;0;0;0;0;0;0;1;2;3;4")},
      {"long building list",
       replace("locationCurrentTimesBuildings0", "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18")},
      {"short workshop", replace("locationWorkshop0", "1;2;3")},
      {"site off the map", replace("tempLocation0", "5;99999;40")},
      {"short car", replace("carPlace1", "2;50;10")},
      {"no player group",
       [&](engine::Store& s) {
         for (int n = 0; s.Exists(kSaveFile, fmt::format("characterGroup{}", n)); ++n) {
           // A record that starts with "0;" is a player's group. All of them are turned into
           // groups of another type, so the file still lists groups but none that the player could
           // lead.
           if (s.LoadString(kSaveFile, fmt::format("characterGroup{}", n))->starts_with("0;")) {
             s.SaveString(kSaveFile, fmt::format("characterGroup{}", n), "3;5;0;0;False;7;7");
           }
         }
       }},
  };
  for (const auto& [name, damage] : damages) {
    const fs::path dir = folder / "damaged";
    fs::remove_all(dir);
    {
      // The folder was just removed and an ofstream does not create folders, so a store is opened
      // first to make it. The next block opens a new store, which reads the good file from disk.
      engine::Store store(dir);
      std::ofstream(dir / kSaveFile, std::ios::binary) << good;
    }
    {
      engine::Store store(dir);
      damage(store);
      // Without the commit the damage might stay in memory, and the reopened store would read the
      // good file.
      ASSERT_TRUE(store.Commit(kSaveFile));
    }
    const std::string damaged = FileText(dir);
    GameManager fresh;
    fresh.settings.mapSize = 0;
    {
      auto store = Reopen(dir);
      const LoadResult result = LoadGame(fresh, *store);
      EXPECT_FALSE(result.ok) << name;
      EXPECT_FALSE(result.reason.empty()) << name;
    }
    // A load either fills the world or leaves it empty. Cells or groups read before the damage was
    // found must not remain.
    EXPECT_TRUE(fresh.world.cells.empty()) << name;
    EXPECT_EQ(fresh.world.listOfCharacterGroups.size(), 0u) << name;
    // A refused file is neither mended nor deleted, so the player still has it.
    EXPECT_EQ(FileText(dir), damaged) << name;
  }
}

TEST_F(SaveFile, AMissingOrCutOffFileLoadsNothing) {
  GameManager fresh;
  fresh.settings.mapSize = 0;
  {
    auto store = Reopen(folder);
    EXPECT_FALSE(LoadGame(fresh, *store).ok);
  }
  {
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
  }
  const std::string good = FileText(folder);
  // Half the file, all but its last three bytes, and ten bytes. The second is the hard one: nearly
  // every record is complete, and the cut still has to be noticed.
  for (const std::size_t length : {good.size() / 2, good.size() - 3, std::size_t{10}}) {
    std::ofstream(folder / kSaveFile, std::ios::binary | std::ios::trunc) << good.substr(0, length);
    auto store = Reopen(folder);
    // The same GameManager is used for all the tries, which works because a failed load leaves it
    // empty.
    EXPECT_FALSE(LoadGame(fresh, *store).ok) << length;
    EXPECT_TRUE(fresh.world.cells.empty());
  }
  // A settings map size that is not the save's leaves cells missing.
  std::ofstream(folder / kSaveFile, std::ios::binary | std::ios::trunc) << good;
  fresh.settings.mapSize = 1;
  auto store = Reopen(folder);
  EXPECT_FALSE(LoadGame(fresh, *store).ok);
}

TEST_F(SaveFile, PlacesWrittenWithADecimalCommaLoad) {
  {
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    for (int k = 0; store.Exists(kSaveFile, fmt::format("location{}", k)); ++k) {
      std::string text = *store.LoadString(kSaveFile, fmt::format("location{}", k));
      // Turns 12.5 into 12,5, as a system with a decimal comma would have written it. Fields are
      // parted by semicolons, so the comma does not split the record.
      std::replace(text.begin(), text.end(), '.', ',');
      store.SaveString(kSaveFile, fmt::format("location{}", k), text);
    }
    ASSERT_TRUE(store.Commit(kSaveFile));
  }
  GameManager loaded;
  loaded.settings.mapSize = 0;
  auto store = Reopen(folder);
  const LoadResult result = LoadGame(loaded, *store);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(loaded.world.listOfLocations[0].locationAreaExplored,
            game.world.listOfLocations[0].locationAreaExplored);
  // A value with a fraction is needed here: a reader that stopped at the comma would give 12, and
  // a whole number would hide that.
  EXPECT_EQ(loaded.world.listOfLocations[0].locationActionPercentage, 12.5f);
}

TEST_F(SaveFile, TheLoadMendsWhatAnOlderSaveLeftOut) {
  game.quests[QuestSlot::RescuePlane] = 1;  // saved while the plane was landing
  {
    engine::Store store(folder);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    // The key is taken out after the full save, so the load has to put in a value of its own.
    store.DeleteTag(kSaveFile, "currentSuppliesActive");
    // A farm whose cell was never marked.
    store.SaveString(kSaveFile, "tempLocation0", "5;300;40");
    ASSERT_TRUE(store.Commit(kSaveFile));
  }
  GameManager loaded;
  loaded.settings.mapSize = 0;
  // Given a known value before the load, since the missing key is seeded with 0 and the store is
  // checked for it below.
  loaded.world.currentSuppliesActive = 0;
  auto store = Reopen(folder);
  ASSERT_TRUE(LoadGame(loaded, *store).ok);
  // Saved as 1 and loaded as 2: the load moves a landing that was under way on to the next stage.
  EXPECT_EQ(loaded.quests[QuestSlot::RescuePlane], 2);
  EXPECT_EQ(store->LoadInt(kSaveFile, "currentSuppliesActive"), 0);
  // The 300 in the record is the cell. The load marks it from the site's record, although the
  // cell's own record says otherwise.
  EXPECT_TRUE(loaded.world.cells[300].isTempLocation);
  EXPECT_TRUE(loaded.world.pendingEvent.IsNone());
  EXPECT_TRUE(loaded.ui.selectedGroup.IsNone());
}

TEST_F(SaveFile, RandomlyDamagedRecordsEitherLoadOrGiveAReason) {
  engine::Store store(folder);
  ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
  // Some of these keys may be absent from the save. Such a round damages nothing and loads the
  // file as it is.
  std::vector<std::string> keys{"currentEventInfo", "turnCounter", "quest3", "currentRainLevel"};
  for (const char* name : {"tile", "characterGroup", "characterGroupInventory", "characterGroupListOfChars",
                           "location", "locationHasThisBuilding", "locationIsBuildingThisBuilding",
                           "locationInventory", "locationWorkshop", "tempLocation", "carPlace"}) {
    // At most 40 keys of a kind are taken, or the many tiles would crowd out the other records in
    // the random choice.
    for (int i = 0; store.Exists(kSaveFile, fmt::format("{}{}", name, i)) && i < 40; ++i) {
      keys.push_back(fmt::format("{}{}", name, i));
    }
  }
  const char* values[] = {"-1", "99999999", "-2147483648", "", "x", "True", "1e9", "3001,1"};
  engine::Random random;
  for (int round = 0; round < 600; ++round) {
    const std::string& key = keys[static_cast<std::size_t>(random.Range(0, static_cast<int>(keys.size())))];
    const auto original = store.LoadString(kSaveFile, key);
    if (original) {
      std::string text = *original;
      // The pieces are joined again with semicolons below, so a record split at colons also loses
      // its colons: "a:b" comes back as "a;b".
      auto fields = record::Split(text, random.Chance(0.5f) ? ';' : ':');
      std::vector<std::string> pieces(fields.begin(), fields.end());
      switch (random.Range(0, 3)) {
        case 0:
          // Range leaves out its upper end, hence the + 1: the new length runs from 0, an empty
          // record, to the full length, which changes nothing.
          text.resize(static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()) + 1)));
          break;
        case 1:
          pieces.erase(pieces.begin() + random.Range(0, static_cast<int>(pieces.size())));
          text = record::Join(pieces, ';');
          break;
        default:
          pieces[static_cast<std::size_t>(random.Range(0, static_cast<int>(pieces.size())))] =
              values[random.Range(0, static_cast<int>(std::size(values)))];
          text = record::Join(pieces, ';');
          break;
      }
      store.SaveString(kSaveFile, key, text);
    }
    GameManager fresh;
    fresh.settings.mapSize = 0;
    const LoadResult result = LoadGame(fresh, store);
    // Either result is accepted, since some damage still leaves a readable record. What must hold
    // is that a loaded group stands on a real cell, and that a refusal gives a reason and leaves
    // no cells.
    if (result.ok) {
      for (const CharacterGroup& group : fresh.world.listOfCharacterGroups) {
        EXPECT_TRUE(fresh.world.Cell(group.currentPositionCell)) << key;
      }
    } else {
      EXPECT_FALSE(result.reason.empty()) << key;
      EXPECT_TRUE(fresh.world.cells.empty()) << key;
    }
    // Restored after the load, so that the next round starts with this record whole again and a
    // failure can be traced to the key it prints.
    if (original) store.SaveString(kSaveFile, key, *original);
  }
}

TEST_F(SaveFile, APendingEventOpensOnlyOnAPlayerGroupThatCanTakeIt) {
  // The text is event, group and member. The cases have negative numbers, a missing field, a word,
  // a group out of play, and event 203 with no gang near enough.
  for (const char* text : {"-1;0;0", "4;-1;0", "4;0;-1", "4;0", "x;0;0", "4;1;0", "203;0;0"}) {
    game.world.pendingEvent = {};
    EXPECT_FALSE(record::CheckForLoadGameCurrentEvent(game, std::string(text)))
        << text;  // token 1 is out of play
    EXPECT_TRUE(game.world.pendingEvent.IsNone()) << text;
  }
  EXPECT_FALSE(record::CheckForLoadGameCurrentEvent(game, std::nullopt));

  // A gang two cells away is the one that begs for peace.
  CharacterGroup& gang = game.world.listOfCharacterGroups[2];
  ASSERT_TRUE(gang.IsGang());
  // Takes a neighbour of the player's cell and then a neighbour of that one, which puts the gang
  // two steps away.
  const engine::HexPoint next =
      game.world.grid.Neighbours(game.world.listOfCharacterGroups[0].currentPositionCell).points[0];
  gang.currentPositionCell = game.world.grid.Neighbours(next).points[0];
  // The same event and group were refused above. The gang's new position is what lets it open now.
  const auto opened = record::CheckForLoadGameCurrentEvent(game, std::string("203;0;9"));
  ASSERT_TRUE(opened);
  // Member 9 does not exist, so the index falls back to 5, the last of the group's six members.
  EXPECT_EQ(opened->memberIndex, 5);
  EXPECT_EQ(game.event.auxNpcGroupInEvent, gang.Handle());
}
