/*
 * Checks engine::Store against real files in a temporary folder. To prove that a value reached the
 * disk, a test reads it through a second Store opened on the same folder or as raw bytes. Saves
 * are written in the background, which is why a test calls Commit or WaitForWrites before it looks
 * there. Failures show in return values and in the error count of engine::log, which the fixture
 * clears before each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <bit>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/store/store_format.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Process id and test name together make the folder name, so test programs running side by side
// keep apart. The fixture does not create the folder, so a test that starts with a bare Store also
// covers its creation.
struct StoreFiles : testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("store_test_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    // A killed run skips TearDown and its process id can come round again, so old files are
    // cleared here too.
    fs::remove_all(folder);
    engine::log::ClearErrors();
  }
  void TearDown() override { fs::remove_all(folder); }

  // Reads past the Store, in binary so that line ends arrive unchanged. A file that is not there
  // gives an empty string, so a check that some text is absent means something only after a
  // successful Commit.
  std::string OnDisk(const std::string& file) const {
    std::ifstream in(folder / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The unnamed stream closes at the end of its statement, so the bytes are in the file before a
  // Store is opened on it.
  void WriteRaw(const std::string& file, const std::string& text) const {
    fs::create_directories(folder);
    std::ofstream(folder / file, std::ios::binary) << text;
  }
};

}  // namespace

TEST_F(StoreFiles, EveryTypeReadsBackExactlyFromTheDisk) {
  // 0.735, 0.1 and a third have no exact binary form; -2.5e-38 lies near the smallest normal float
  // and 3.4028235e38 is the largest. Too few printed digits or too narrow a range would lose bits.
  const std::vector<float> reals{0.735f, 0.1f, -2.5e-38f, 3.4028235e38f, 1.0f / 3.0f};
  // Holds tab, line feed and backslash, which the format itself uses, plus a control byte and a
  // two-byte UTF-8 letter. The backslash followed by a plain n must not come back as a line feed.
  const std::string text = "Ana;Bo:1,2\nsecond line\ttab \\ back\\nslash \x01 \xc3\xa1";
  {
    // The inner scope ends this store before the next one opens, so the values checked below have
    // to come from the file.
    engine::Store store(folder);
    store.SaveBool("settings.txt", "hasGrids", true);
    store.SaveInt("settings.txt", "low", INT_MIN);
    store.SaveInt("settings.txt", "language", 2);
    for (std::size_t i = 0; i < reals.size(); ++i)
      store.SaveFloat("settings.txt", "real" + std::to_string(i), reals[i]);
    store.SaveString("settings.txt", "customSurvivor", text);
    store.SaveString("settings.txt", "empty", "");
    // Tabs part the fields of a line, so a tab in a tag needs escaping just as one in a value
    // does.
    store.SaveString("settings.txt", "tag with\ttab", "x");
    EXPECT_TRUE(store.Commit("settings.txt"));
  }
  engine::Store store(folder);
  EXPECT_EQ(store.LoadBool("settings.txt", "hasGrids"), true);
  EXPECT_EQ(store.LoadInt("settings.txt", "low"), INT_MIN);
  EXPECT_EQ(store.LoadInt("settings.txt", "language"), 2);
  for (std::size_t i = 0; i < reals.size(); ++i) {
    const auto back = store.LoadFloat("settings.txt", "real" + std::to_string(i));
    ASSERT_TRUE(back);
    // Comparing bit patterns is stricter than comparing floats, for which 0 and -0 are equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(reals[i]));
  }
  EXPECT_EQ(store.LoadString("settings.txt", "customSurvivor"), text);
  EXPECT_EQ(store.LoadString("settings.txt", "empty"), "");
  EXPECT_EQ(store.LoadString("settings.txt", "tag with\ttab"), "x");
  // One value a line, readable.
  const std::string disk = OnDisk("settings.txt");
  EXPECT_NE(disk.find("language\tint\t2\n"), std::string::npos);
  EXPECT_NE(disk.find("real0\tfloat\t0.735\n"), std::string::npos);
  EXPECT_NE(disk.find("hasGrids\tbool\ttrue\n"), std::string::npos);
  EXPECT_EQ(engine::log::ErrorCount(), 0u);
}

TEST_F(StoreFiles, AMissingUnreadableOrMistypedTagLoadsAsNothing) {
  WriteRaw("settings.txt",
           "uiScale\tfloat\t0,75\n"  // a comma is not a decimal point here
           "language\tint\t1x\n"     // trailing junk
           "hasGrids\tbool\tTrue\n"  // not this store's spelling
           "broken line\n"           // no type
           "text\tstring\tbad\\q\n"  // an unknown escape
           "mapSize\tint\t3\r\n"     // a line end from another system is fine
           "isVSync\tbool\tfalse\n");
  engine::Store store(folder);
  EXPECT_EQ(store.LoadFloat("settings.txt", "uiScale"), std::nullopt);
  EXPECT_EQ(store.LoadInt("settings.txt", "language"), std::nullopt);
  EXPECT_EQ(store.LoadBool("settings.txt", "hasGrids"), std::nullopt);
  EXPECT_EQ(store.LoadString("settings.txt", "text"), std::nullopt);
  EXPECT_EQ(store.LoadInt("settings.txt", "mapSize"), 3);
  EXPECT_EQ(store.LoadBool("settings.txt", "isVSync"), false);
  EXPECT_EQ(store.LoadInt("settings.txt", "isVSync"), std::nullopt);  // another type
  // Exists asks for the tag alone, while the LoadInt above also wants the type to match.
  EXPECT_TRUE(store.Exists("settings.txt", "isVSync"));
  EXPECT_FALSE(store.Exists("settings.txt", "nothing"));
  EXPECT_FALSE(store.HasFile("savegame.txt"));
}

TEST_F(StoreFiles, EachChangeReachesTheDiskAtOnceWithoutACommit) {
  engine::Store store(folder);
  store.SaveInt("settings.txt", "language", 2);
  // Without this wait the second Store could open the folder before the save has arrived.
  store.WaitForWrites();
  // Another reader, as the game started again after a kill, finds it while this store still runs.
  EXPECT_EQ(engine::Store(folder).LoadInt("settings.txt", "language"), 2);
  store.DeleteTag("settings.txt", "language");
  store.WaitForWrites();
  EXPECT_FALSE(engine::Store(folder).Exists("settings.txt", "language"));

  // A slider dragged: many changes in a row, the last one on the disk, and never a torn file.
  for (int i = 0; i <= 500; ++i)
    store.SaveFloat("settings.txt", "musicFxVolume", static_cast<float>(i) / 500);
  store.WaitForWrites();
  // The last step is 500 / 500, exactly 1, so an older value left on the disk would show; the
  // nearest is 0.998.
  EXPECT_EQ(engine::Store(folder).LoadFloat("settings.txt", "musicFxVolume"), 1.0f);
  EXPECT_FALSE(fs::exists(folder / "settings.txt.tmp"));
  EXPECT_TRUE(store.Commit("settings.txt"));  // nothing more to write; the last write went well
}

TEST_F(StoreFiles, AFileThatIsNotAPlainFileIsNeitherReadNorWaitedFor) {
  // Each would block the reader for ever or never end: a pipe with no writer, an endless device
  // behind a link, a folder.
  const auto pipe = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
  const auto endless = [](const fs::path& path) { fs::create_symlink("/dev/zero", path); };
  // The child x keeps the folder from being empty, so even a plain remove could not clear the name
  // for the save.
  const auto folderInstead = [](const fs::path& path) { fs::create_directories(path / "x"); };
  for (const auto& make :
       {std::function<void(const fs::path&)>(pipe), std::function(endless), std::function(folderInstead)}) {
    // Removes the link itself from the round before and leaves /dev/zero alone.
    fs::remove_all(folder);
    fs::create_directories(folder);
    make(folder / "savegame.txt");
    // Cleared in each round, so the errors counted below belong to this kind of file.
    engine::log::ClearErrors();
    engine::Store store(folder);
    EXPECT_FALSE(store.HasFile("savegame.txt"));
    EXPECT_GT(engine::log::ErrorCount(), 0u);
    store.SaveInt("savegame.txt", "turn", 3);
    const bool written = store.Commit("savegame.txt");
    if (fs::is_directory(folder / "savegame.txt")) {
      EXPECT_FALSE(written);  // a folder is never replaced
    } else {
      EXPECT_TRUE(written);  // the save takes the name; what stood there is left alone
      // symlink_status looks at the name itself, so a link still standing there would not pass for
      // a regular file.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "savegame.txt")));
      EXPECT_EQ(engine::Store(folder).LoadInt("savegame.txt", "turn"), 3);
    }
  }
  engine::log::ClearErrors();
}

TEST_F(StoreFiles, TheTemporaryFileIsNeverWrittenThroughALink) {
  WriteRaw("precious.txt", "the player's own file");
  // Opening this name for writing would follow the link and empty precious.txt. Afterwards the
  // link must be gone and its target unchanged.
  fs::create_symlink(folder / "precious.txt", folder / "savegame.txt.tmp");
  WriteRaw("settings.txt.tmp", "half a file left by a kill");
  engine::Store store(folder);
  store.SaveInt("savegame.txt", "turn", 4);
  EXPECT_TRUE(store.Commit("savegame.txt"));
  store.SaveInt("settings.txt", "language", 1);
  EXPECT_TRUE(store.Commit("settings.txt"));
  EXPECT_EQ(OnDisk("precious.txt"), "the player's own file");
  EXPECT_NE(OnDisk("savegame.txt").find("turn\tint\t4"), std::string::npos);
  EXPECT_NE(OnDisk("settings.txt").find("language\tint\t1"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "savegame.txt.tmp")));
  EXPECT_FALSE(fs::exists(folder / "settings.txt.tmp"));
}

TEST_F(StoreFiles, DeletingTagsAndFiles) {
  engine::Store store(folder);
  store.SaveInt("savegame.txt", "turn", 4);
  store.SaveInt("savegame.txt", "rain", 1);
  store.DeleteTag("savegame.txt", "rain");
  ASSERT_TRUE(store.Commit("savegame.txt"));
  EXPECT_EQ(OnDisk("savegame.txt").find("rain"), std::string::npos);
  store.DeleteFile("savegame.txt");
  // The deletion shows in memory at once. The Commit after it makes the disk follow, and succeeds
  // though there is no content left to write.
  EXPECT_FALSE(store.Exists("savegame.txt", "turn"));
  EXPECT_TRUE(store.Commit("savegame.txt"));
  EXPECT_FALSE(fs::exists(folder / "savegame.txt"));
  store.SaveInt("savegame.txt", "turn", 1);  // a file begins again after its deletion
  EXPECT_TRUE(store.Commit("savegame.txt"));
  EXPECT_EQ(engine::Store(folder).LoadInt("savegame.txt", "turn"), 1);
}

TEST_F(StoreFiles, ABatchChangesItsFileOnlyWhenCommitted) {
  engine::Store store(folder);
  store.SaveInt("savegame.txt", "old", 1);
  {
    auto batch = store.Batch("savegame.txt");
    batch.SaveInt("turn", 5);
    // This tag exists, so a batch that applied its changes early would be caught by the load of
    // old below.
    batch.DeleteTag("old");
  }  // released without its commit
  EXPECT_EQ(store.LoadInt("savegame.txt", "old"), 1);
  EXPECT_FALSE(store.Exists("savegame.txt", "turn"));

  auto batch = store.Batch("savegame.txt");
  batch.SaveInt("turn", 5);
  batch.SaveString("name", "Ana");
  batch.DeleteTag("old");
  EXPECT_TRUE(batch.Commit());
  // Opened without WaitForWrites: once batch.Commit has returned true, the changes are already in
  // the file.
  engine::Store reread(folder);
  EXPECT_EQ(reread.LoadInt("savegame.txt", "turn"), 5);
  EXPECT_EQ(reread.LoadString("savegame.txt", "name"), "Ana");
  EXPECT_FALSE(reread.Exists("savegame.txt", "old"));
}

TEST_F(StoreFiles, AFailedWriteIsReportedAndTheNameStaysInItsFolder) {
  WriteRaw("blocker", "a file where the folder should be");
  {
    // blocker is a plain file, so no folder can be made beneath it and the write has to fail
    // whatever rights the user has.
    engine::Store store(folder / "blocker" / "data");
    store.SaveInt("settings.txt", "language", 1);
    EXPECT_FALSE(store.Commit("settings.txt"));
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.LoadInt("settings.txt", "language"), 1);  // still held in memory
  }
  EXPECT_GT(engine::log::ErrorCount(), 0u);
  engine::log::ClearErrors();

  engine::Store store(folder);
  // The name climbs out of the folder and is refused. The two errors counted below arise between
  // this save and the Commit after it.
  store.SaveInt("../escape.txt", "x", 1);
  EXPECT_FALSE(store.Commit("../escape.txt"));
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.txt"));
  EXPECT_EQ(engine::log::ErrorCount(), 2u);
  engine::log::ClearErrors();
}
