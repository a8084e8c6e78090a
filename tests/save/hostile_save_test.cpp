// Saves built to hurt: numbers at the edges of their types, values that parse but make no sense,
// records missing from the middle of a run. Each must load into a game that can be saved and
// loaded again, or be refused with a reason; none may leave records behind that a later load
// brings back.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/store/store.h"
#include "save/filled_world.h"
#include "save/load_game.h"
#include "save/numbered_keys.h"
#include "save/record_fields.h"
#include "save/record_layout.h"
#include "save/save_file.h"
#include "save/survivor_record.h"
#include "save/world_record.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Gives each test a folder of its own, named after the process and the test, so tests running side
// by side don't touch each other's saves. Write makes a damaged save there, Load reads it into a
// game, and ExpectSavedAndLoadedAgain checks that what was loaded survives another round.
struct HostileSave : testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("hostile_save_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  // Clears the folder before the test too, in case a run that was killed left files under the same
  // process number.
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }

  fs::path Dir(std::string_view name) const { return folder / name; }

  // The small filled world saved whole into `dir`, then changed by `edit` as a hand would.
  void Write(const fs::path& dir, const std::function<void(engine::Store&)>& edit) const {
    // The edit runs after the full save because it changes records that must already exist, and
    // the flush comes last so that a store opened later on the folder finds the changes. The
    // ASSERT macros leave only this function, not the test that called it.
    GameManager game;
    filled_world::Fill(game, 0);
    engine::Store store(dir);
    ASSERT_EQ(FullSave(game, store), SaveResult::Saved);
    edit(store);
    ASSERT_TRUE(store.Flush());
  }

  LoadResult Load(const fs::path& dir, GameManager& game) const {
    // The filled world is always made with map size 0 here, so the loading game is set to the same
    // size before LoadGame runs.
    game.settings.mapSize = 0;
    engine::Store store(dir);
    return LoadGame(game, store);
  }

  // The loaded game saved whole and loaded once more, as the next Continue would.
  void ExpectSavedAndLoadedAgain(GameManager& loaded, const std::string& what) const {
    const fs::path again = folder / "again";
    // Tests call this once for each case in a loop, so the folder may still hold the previous
    // case's save.
    fs::remove_all(again);
    {
      // The inner block ends this store's life before Load opens another one on the same folder.
      engine::Store store(again);
      ASSERT_EQ(FullSave(loaded, store), SaveResult::Saved) << what;
    }
    GameManager second;
    const LoadResult result = Load(again, second);
    EXPECT_TRUE(result.ok) << what << ": " << result.reason;
  }
};

// A missing key reads as an empty text, the same as a key saved empty; a caller that must tell
// them apart has to ask Exists.
std::string SavedText(engine::Store& store, std::string_view key) {
  return store.LoadString(kSaveFile, key).value_or("");
}

// The record with one field set, by its position.
std::string WithField(std::string_view record, std::size_t field, std::string_view value,
                      char separator = ';') {
  auto parts = record::Split(record, separator);
  std::vector<std::string> pieces(parts.begin(), parts.end());
  // Using at makes a position beyond the record throw, so the test fails instead of writing past
  // the end. With the default separator, setting field 1 of "a;b;c" to "x" gives "a;x;c".
  pieces.at(field) = value;
  return record::Join(pieces, separator);
}

// The first member of the first group (the player's) with one of its fields set.
void SetMemberField(engine::Store& store, std::string_view name, std::string_view value) {
  // The list is nested: ':' parts the members and ';' the fields of one member. It is split on ':'
  // first, one field of member 0 is replaced, and the other members go back as they were.
  const std::string members = SavedText(store, "characterGroupListOfChars0");
  auto records = record::Split(members, ':');
  std::vector<std::string> pieces(records.begin(), records.end());
  pieces[0] = WithField(pieces[0], record::SurvivorRecordField(name), value);
  store.SaveString(kSaveFile, "characterGroupListOfChars0", record::Join(pieces, ':'));
}

// The save number of the first group whose record starts with these faction and type codes.
int GroupNumber(engine::Store& store, int faction, const std::vector<int>& types) {
  // Walks the numbers from 0 and stops at the first one missing, so it must run before a test
  // deletes a group.
  for (int n = 0; store.Exists(kSaveFile, fmt::format("characterGroup{}", n)); ++n) {
    const std::string text = SavedText(store, fmt::format("characterGroup{}", n));
    const auto f = record::Split(text, ';');
    // Field 2 holds the type and field 0 the faction. An unreadable type becomes -1, which is in
    // none of the callers' lists, and an unreadable faction equals no number, so such a record is
    // passed over.
    const int type = record::ParseInt(f[2]).value_or(-1);
    if (record::ParseInt(f[0]) == faction && std::find(types.begin(), types.end(), type) != types.end())
      return n;
  }
  // No group matched. Callers check for a number of at least 0 before they build a key from it.
  return -1;
}

// Indexes without a check, so it may be used only after a load that succeeded and brought back the
// player's group.
const CharacterStats& FirstMember(const GameManager& game) {
  return game.world.listOfCharacterGroups[0].listOfCharacters[0];
}

}  // namespace

TEST_F(HostileSave, ACameraThatIsNotAFiniteNumberStartsOverTheMap) {
  // The last two are finite, close to the largest float of about 3.4e38. A test for finite numbers
  // alone lets them through, so they also need the limit at the map's edge.
  const float cases[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 3e38f, -3e38f};
  for (const float x : cases) {
    const fs::path dir = Dir(fmt::format("camera{}", &x - cases));
    Write(dir, [x](engine::Store& store) {
      store.SaveFloat(kSaveFile, "cameraPositionX", x);
      store.SaveFloat(kSaveFile, "cameraPositionY", x);
    });
    GameManager game;
    ASSERT_TRUE(Load(dir, game).ok) << x;
    const engine::WorldPoint camera = game.ui.cameraTarget;
    EXPECT_TRUE(std::isfinite(camera.x) && std::isfinite(camera.y)) << x;
    // No further from the centre than the map reaches.
    EXPECT_LE(std::abs(camera.x), 18 * 80.0f) << x;
    EXPECT_LE(std::abs(camera.y), 18 * 70.0f) << x;
    // A huge number is brought to the map's edge; nan and the infinities start at the centre.
    EXPECT_EQ(camera.x == 0, !std::isfinite(x)) << x;
  }
}

TEST_F(HostileSave, CountersAtTheEdgesOfAnIntComeBackWhereTheGameCanCountOn) {
  // One row of the table: the edit puts a value into the saved file, the reader fetches the same
  // value from the loaded game, and expected is what it must have become. The text in what also
  // names the row's folder, so it has to be unique and usable as a file name.
  struct Case {
    const char* what;
    std::function<void(engine::Store&)> edit;
    std::function<int(const GameManager&)> loaded;
    int expected;
  };
  // The extreme values still fit an int, so reading them succeeds and only the limits applied
  // afterwards can bring them down. The limits differ by field: base endurance stops at 1000 and
  // morale at kMinMorale, while the other extremes stop at plus or minus kCounterLimit.
  const Case cases[] = {
      {"a doctor's timer", [](engine::Store& s) { SetMemberField(s, "doctorTimer", "2147483647"); },
       [](const GameManager& g) { return FirstMember(g).doctorTimer; }, record::kCounterLimit},
      {"hunger", [](engine::Store& s) { SetMemberField(s, "hungryLevel", "-2147483648"); },
       [](const GameManager& g) { return FirstMember(g).hungryLevel; }, -record::kCounterLimit},
      {"base endurance", [](engine::Store& s) { SetMemberField(s, "baseEndurance", "2147483647"); },
       [](const GameManager& g) { return FirstMember(g).baseEndurance; }, 1000},
      {"morale", [](engine::Store& s) { SetMemberField(s, "morale", "-2147483648"); },
       [](const GameManager& g) { return FirstMember(g).morale; }, kMinMorale},
      // Values far from the edges stay as they are.
      {"the runway's zone", [](engine::Store& s) { SetMemberField(s, "currentLocationZoneExploring", "4"); },
       [](const GameManager& g) { return FirstMember(g).currentLocationZoneExploring; }, 4},
      {"a long game's damage to brutes",
       [](engine::Store& s) { SetMemberField(s, "totalDmgToBrute", "5000000"); },
       [](const GameManager& g) { return FirstMember(g).totalDmgToBrute; }, 5000000},
      {"the turns until rain", [](engine::Store& s) { s.SaveInt(kSaveFile, "turnsUntilRain", kMin); },
       [](const GameManager& g) { return g.world.weather.turnsUntilRain; }, -record::kCounterLimit},
      {"the turn", [](engine::Store& s) { s.SaveInt(kSaveFile, "turnCounter", kMax); },
       [](const GameManager& g) { return g.world.turnCounter; }, record::kCounterLimit},
      {"a quest's counter", [](engine::Store& s) { s.SaveInt(kSaveFile, "quest4", kMax); },
       [](const GameManager& g) { return g.quests.questList[4]; }, record::kCounterLimit},
      {"a site's loot counter",
       [](engine::Store& s) {
         // Fields of sites, places and cars are addressed by bare position, unlike survivor
         // fields, which are looked up by name. A change in the order of such a record must be
         // followed here.
         s.SaveString(kSaveFile, "tempLocation0", WithField(SavedText(s, "tempLocation0"), 2, "2147483647"));
       },
       [](const GameManager& g) { return g.world.listOfTempLocations[0].readyToBeLooted; },
       record::kCounterLimit},
      {"a place's pillage counter",
       [](engine::Store& s) {
         s.SaveString(kSaveFile, "location1", WithField(SavedText(s, "location1"), 16, "2147483647"));
       },
       [](const GameManager& g) { return g.world.listOfLocations[1].pillageCounter; }, record::kCounterLimit},
      {"a car's loot counter",
       [](engine::Store& s) {
         s.SaveString(kSaveFile, "carPlace0", WithField(SavedText(s, "carPlace0"), 4, "-2147483648"));
       },
       [](const GameManager& g) { return g.world.listOfUsableCars[0].readyToBeLooted; },
       -record::kCounterLimit},
  };
  for (const Case& c : cases) {
    const fs::path dir = Dir(c.what);
    Write(dir, c.edit);
    GameManager game;
    const LoadResult result = Load(dir, game);
    ASSERT_TRUE(result.ok) << c.what << ": " << result.reason;
    EXPECT_EQ(c.loaded(game), c.expected) << c.what;
    // A value that was accepted once must also be written in a form that the next load accepts.
    ExpectSavedAndLoadedAgain(game, c.what);
  }
  // Stats computed from a clamped endurance stay far from the edge.
  const fs::path dir = Dir("base endurance");
  // Opens the folder that the loop wrote for the row of the same name, so the two texts must stay
  // equal. The file still holds 2147483647, which the load brings down to 1000.
  GameManager game;
  ASSERT_TRUE(Load(dir, game).ok);
  // A sum that ran over the int range could come out negative, and this would catch it.
  EXPECT_GT(FirstMember(game).maxHealth, 0);
}

TEST_F(HostileSave, ASpecialZombieWithNoHealthOrAnUnreadableOneLoadsAliveAndSavesAgain) {
  for (const std::string_view health : {"0", "200;0", "0;0", "x;5", "-5;-5", "2147483647;2147483647"}) {
    const fs::path dir = Dir(fmt::format("zombie {}", health));
    // Filled in by the edit, which Write runs before it returns, and used again below to find the
    // same group in the loaded game.
    int number = -1;
    Write(dir, [&](engine::Store& s) {
      // Takes the first group of faction 3 with one of the special zombies' type codes. Hordes
      // share the faction but hold a different kind of member list.
      number = GroupNumber(s, 3, {4, 5, 10});
      ASSERT_GE(number, 0);
      // Replaces the whole member list, since for a special zombie that is just the pair of health
      // numbers.
      s.SaveString(kSaveFile, fmt::format("characterGroupListOfChars{}", number), health);
    });
    GameManager game;
    const LoadResult result = Load(dir, game);
    if (health == "0") {
      // One number is not the two a special zombie's record holds.
      EXPECT_FALSE(result.ok);
      EXPECT_FALSE(result.reason.empty());
      continue;
    }
    ASSERT_TRUE(result.ok) << health << ": " << result.reason;
    const CharacterStats& zombie =
        game.world.listOfCharacterGroups[static_cast<std::size_t>(number)].listOfCharacters.at(0);
    // Together the three checks ask for 1 <= current <= maximum <= kCounterLimit, whichever of the
    // two numbers was unusable.
    EXPECT_GE(zombie.currentHealth, 1) << health;
    EXPECT_LE(zombie.currentHealth, zombie.maxHealth) << health;
    EXPECT_LE(zombie.maxHealth, record::kCounterLimit) << health;
    ExpectSavedAndLoadedAgain(game, std::string(health));
  }
}

TEST_F(HostileSave, AGangCarryingAZombiesTypeCodeIsRefused) {
  // None of these codes is among 6 to 9, by which the gang is found below.
  for (const int code : {0, 4, 5, 10}) {
    const fs::path dir = Dir(fmt::format("gang {}", code));
    Write(dir, [code](engine::Store& s) {
      const int gang = GroupNumber(s, 2, {6, 7, 8, 9});
      ASSERT_GE(gang, 0);
      const std::string key = fmt::format("characterGroup{}", gang);
      // Only the type in field 2 changes. Field 0 still says faction 2, so the record contradicts
      // itself and the load must refuse it rather than pick a side.
      s.SaveString(kSaveFile, key, WithField(SavedText(s, key), 2, std::to_string(code)));
    });
    GameManager game;
    const LoadResult result = Load(dir, game);
    EXPECT_FALSE(result.ok) << code;
    EXPECT_EQ(result.reason, "a gang carries the type code of no gang") << code;
  }
}

TEST_F(HostileSave, ARecordMissingFromTheMiddleOfARunRefusesTheFileAndNamesIt) {
  // Each key has a later record of its kind in the smallest filled world, such as carPlace2 after
  // carPlace1. Without one the loss would look like a shorter run.
  for (const std::string_view key : {"characterGroup1", "location2", "tempLocation1", "carPlace1", "tile5"}) {
    const fs::path dir = Dir(key);
    Write(dir, [key](engine::Store& s) { s.DeleteTag(kSaveFile, key); });
    GameManager game;
    const LoadResult result = Load(dir, game);
    EXPECT_FALSE(result.ok) << key;
    EXPECT_EQ(result.reason, fmt::format("the saved game has no {} but holds records after it", key));
  }
  // The last record of a run may go: the run is just shorter.
  const fs::path dir = Dir("last car");
  // The smallest world has four cars, numbered 0 to 3, so this is the last. If Fill adds a
  // different number of cars, the key and the count below must change with it.
  Write(dir, [](engine::Store& s) { s.DeleteTag(kSaveFile, "carPlace3"); });
  GameManager game;
  EXPECT_TRUE(Load(dir, game).ok);
  EXPECT_EQ(game.world.listOfUsableCars.size(), 3u);
}

TEST_F(HostileSave, ASaveLeavesNoRecordOfAnEarlierLongerGameBehind) {
  // A bigger game's file, with a record missing from its middle; a smaller game saved over it.
  const fs::path dir = Dir("over");
  {
    GameManager big;
    // Both games start from the same small world, and this one then gets five more groups, cars
    // and places, so its runs reach further: cars 0 to 8 against 0 to 3.
    filled_world::Fill(big, 0);
    for (int i = 0; i < 5; ++i) {
      filled_world::AddZombies(big.world, 600 + i, GroupType::Horde, 3);
      CarScript car;
      car.locationPosition = 700 + i;
      big.world.listOfUsableCars.push_back(car);
      Location place;
      // The extra places are camps because camps have a workshop, which makes the workshop run
      // longer too.
      place.typeOfLocation = LocationKind::PlayerCamp;
      place.locationPosition = 800 + i;
      big.world.listOfLocations.Add(std::move(place));
    }
    engine::Store store(dir);
    ASSERT_EQ(FullSave(big, store), SaveResult::Saved);
    // The hole matters for the clean-up: one that counted up from 0 and stopped at the first
    // missing group would leave all the groups after number 3 behind.
    store.DeleteTag(kSaveFile, "characterGroup3");
    ASSERT_TRUE(store.Flush());
  }
  GameManager small;
  filled_world::Fill(small, 0);
  // The full save goes first, over the longer game's file. The end-of-turn save then runs over
  // that result and must keep the runs just as exact.
  for (const bool endOfTurn : {false, true}) {
    engine::Store store(dir);
    ASSERT_EQ(endOfTurn ? SaveEndOfTurn(small, store) : FullSave(small, store), SaveResult::Saved);
    int groups = 0;
    // The pool also holds the token that Fill released, so only active groups are counted; they
    // are the ones that get save numbers.
    for (const CharacterGroup& g : small.world.listOfCharacterGroups)
      groups += g.isCharacterGroupActive ? 1 : 0;
    const std::pair<std::string_view, int> runs[] = {
        {"characterGroup", groups},
        {"location", static_cast<int>(small.world.listOfLocations.size())},
        {"locationWorkshop", 1},  // only the camp, the first place, has one
        {"carPlace", static_cast<int>(small.world.listOfUsableCars.size())},
    };
    for (const auto& [name, count] : runs) {
      const auto numbers = record::KeyNumbers(store, name);
      // Must stop the test here, as back on an empty list is undefined.
      ASSERT_FALSE(numbers.empty()) << name;
      // Numbers start at 0, so four cars must end at carPlace3; a higher number would be a record
      // left from the longer game.
      EXPECT_EQ(numbers.back(), count - 1)
          << name << (endOfTurn ? " after the end of a turn" : " after a full save");
      // The last number alone would not show a hole further down the run.
      EXPECT_FALSE(record::GapInRun(store, name)) << name;
    }
    // Member lists are numbered by their group, so a number at or above the group count belongs to
    // a group that no longer exists.
    for (const int n : record::KeyNumbers(store, "characterGroupListOfChars")) EXPECT_LT(n, groups);
  }
  GameManager loaded;
  const LoadResult result = Load(dir, loaded);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(loaded.world.listOfUsableCars.size(), small.world.listOfUsableCars.size());
}
