/*
 * Checks the text tables from two sides. The shipped JSON resources are compared with each other,
 * with the dog race names and with the keys scanned out of the sources; small resources written to
 * a temporary folder then drive the loader and the language setting through their edge cases. The
 * engine's error log is shared by all tests in a process, so it is cleared before errors are
 * counted.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "model/perk.h"
#include "save/settings_store.h"
#include "texts/language/language.h"
#include "texts/language/localization.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMissing = "Localized text not found";

fs::path Assets() {
  const char* assets = std::getenv("STRAGGLERS_ASSETS");
  return fs::path(assets) / "text";
}

struct OwnResources : testing::Test {
  // The process id and the test's name keep the folders apart when several test processes run at
  // once.
  fs::path folder =
      fs::temp_directory_path() / ("texts_test_" + std::to_string(::getpid()) + "_" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::create_directories(folder);
    engine::log::ClearErrors();
  }
  void TearDown() override {
    fs::remove_all(folder);
    engine::log::ClearErrors();
  }
  // Takes the name without its extension, as LoadLocalizedText does. The stream is a temporary, so
  // the file is closed and complete by the end of the statement, before a loader opens it.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / (name + ".json"), std::ios::binary) << text;
  }
};

// Parses the file directly, without LocalizationManager, so that the loader's count can be held
// against an independent one. Repeated keys and empty values are reported, but the reading goes
// on.
std::set<std::string> KeysOf(const fs::path& file) {
  std::ifstream in(file);
  const auto data = nlohmann::json::parse(in);
  std::set<std::string> keys;
  for (const auto& item : data["items"]) {
    EXPECT_TRUE(keys.insert(item["key"].get<std::string>()).second) << file << " repeats " << item["key"];
    EXPECT_FALSE(item["value"].get<std::string>().empty()) << file << " " << item["key"];
  }
  return keys;
}

}  // namespace

TEST(ShippedTexts, TheThreeLanguagesHoldTheSameKeysAndLoadWhole) {
  const auto english = KeysOf(Assets() / "localizedText_en.json");
  EXPECT_EQ(KeysOf(Assets() / "localizedText_es.json"), english);
  EXPECT_EQ(KeysOf(Assets() / "localizedText_pt.json"), english);
  for (int i = 0; i <= 16; ++i) {
    EXPECT_TRUE(english.contains("professionNameList" + std::to_string(i)));
    EXPECT_TRUE(english.contains("professionDescList" + std::to_string(i)));
  }

  // This test has no fixture to clear the log, and the count at its end must cover these two loads
  // only.
  engine::log::ClearErrors();
  LocalizationManager texts(Assets());
  texts.LoadLocalizedText("localizedText_pt");
  EXPECT_TRUE(texts.GetIsReady());
  // The loader stops at the first bad entry, so an equal count shows that it got through the whole
  // file.
  EXPECT_EQ(texts.Count(), english.size());
  EXPECT_EQ(texts.GetLocalizedValue("Yes"), "Sim");
  texts.LoadLocalizedText("localizedText_es");
  EXPECT_EQ(texts.GetLocalizedValue("Yes"), "Sí");
  EXPECT_EQ(engine::log::ErrorCount(), 0u);
}

// A dog is first called after its race; the name must be the one its card and tooltip show.
TEST(ShippedTexts, ADogsFirstNameIsItsRaceAsTheTextsNameIt) {
  LocalizationManager texts(Assets());
  const std::pair<Language, const char*> languages[] = {{Language::English, "localizedText_en"},
                                                        {Language::Spanish, "localizedText_es"},
                                                        {Language::Portuguese, "localizedText_pt"}};
  for (const auto& [language, file] : languages) {
    texts.LoadLocalizedText(file);
    // Races count from 0 in the table but from 1 in the keys: race 0 is compared with dogRace1.
    for (int race = 0; race < kDogRaceCount; ++race) {
      EXPECT_EQ(kDogRaceNames[static_cast<std::size_t>(race)].In(language),
                texts.GetLocalizedValue("dogRace" + std::to_string(race + 1)))
          << file << " " << race;
    }
  }
}

// The keys that the code of the layers that read texts looks up with a literal: calls of the lookups
// with a quoted key, and the entries of constant arrays named for their keys.
std::map<std::string, std::string> KeysLookedUpInTheCode() {
  const fs::path source = fs::path(std::getenv("STRAGGLERS_ASSETS")).parent_path() / "src";
  // The closing bracket must follow the quoted key, so text("Yes") is found, while a key built as
  // "rule" + number is not; such families are listed by hand in the test below.
  const std::regex call(R"re(\b(?:GetLocalizedValue|Localized|text|line)\(\s*"([A-Za-z0-9_]+)"\s*\))re");
  // Captures the body up to the first closing brace: kTabKeys[3] = {"a", "b"} yields "a", "b",
  // from which the quoted pattern then picks each key.
  const std::regex array(R"re(\bk\w*Keys\w*(?:\[\w*\])?\s*(?:=\s*)?\{([^}]*)\})re");
  const std::regex quoted(R"re("([A-Za-z0-9_]+)")re");
  // Maps each key to a file that uses it, for the failure message. emplace keeps the first file
  // met and ignores later ones.
  std::map<std::string, std::string> keys;
  for (const char* layer : {"texts", "rules", "screen", "frontend"}) {
    for (const auto& entry : fs::recursive_directory_iterator(source / layer)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::stringstream code;
      code << in.rdbuf();
      // The regex iterators point into this string, so it has to outlive the loops; the same goes
      // for the body below.
      const std::string text = code.str();
      const std::string where = entry.path().filename().string();
      for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m)
        keys.emplace((*m)[1], where);
      for (std::sregex_iterator m(text.begin(), text.end(), array), end; m != end; ++m) {
        const std::string body = (*m)[1];
        for (std::sregex_iterator q(body.begin(), body.end(), quoted); q != end; ++q)
          keys.emplace((*q)[1], where);
      }
    }
  }
  return keys;
}

TEST(ShippedTexts, EveryKeyTheGameAsksForHasItsText) {
  const auto english = KeysOf(Assets() / "localizedText_en.json");
  const auto looked = KeysLookedUpInTheCode();
  EXPECT_GT(looked.size(), 50u);  // the scan still finds the lookups
  for (const auto& [key, where] : looked) EXPECT_TRUE(english.contains(key)) << key << " in " << where;
  // The keys made from numbers: the speech lists, the dog races and the survival book's titles.
  const std::vector<std::pair<std::string, int>> families{
      {"philosopherSpeech", 8}, {"priestSpeech", 5},   {"restInPeace", 3}, {"hungerLowSpeech", 4},
      {"foundWeapon", 4},       {"politicianTalk", 3}, {"randomChat", 5}};
  // These lists count from 0, so restInPeace with 3 stands for restInPeace0 to restInPeace2; the
  // dog races and rules below count from 1.
  for (const auto& [stem, count] : families) {
    for (int i = 0; i < count; ++i) EXPECT_TRUE(english.contains(stem + std::to_string(i))) << stem << i;
  }
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(english.contains("dogRace" + std::to_string(i)));
    EXPECT_TRUE(english.contains("dogRaceDesc" + std::to_string(i)));
  }
  for (int i = 1; i <= 16; ++i) EXPECT_TRUE(english.contains("rule" + std::to_string(i))) << i;
}

TEST_F(OwnResources, LookupsAreExactAndALoadReplacesTheWholeTable) {
  Write("localizedText_en",
        R"({"items": [{"key": "Yes", "value": "Yes"}, {"key": "onlyEnglish", "value": "x"}]})");
  Write("localizedText_es", R"({"items": [{"key": "Yes", "value": "Sí"}]})");
  LocalizationManager texts(folder);
  EXPECT_FALSE(texts.GetIsReady());
  texts.LoadLocalizedText("localizedText_en");
  EXPECT_TRUE(texts.GetIsReady());
  EXPECT_EQ(texts.GetLocalizedValue("Yes"), "Yes");
  EXPECT_EQ(texts.GetLocalizedValue("yes"), kMissing);
  // Asked twice, because a failed lookup must not add the key to the table.
  EXPECT_EQ(texts.GetLocalizedValue("yes"), kMissing);
  texts.LoadLocalizedText("localizedText_es");
  EXPECT_EQ(texts.GetLocalizedValue("Yes"), "Sí");
  EXPECT_EQ(texts.GetLocalizedValue("onlyEnglish"), kMissing);
  EXPECT_EQ(engine::log::ErrorCount(), 0u);
}

// The ready flag tells only that some load has once succeeded. A manager whose first load fails
// stays unready, while one that loaded English before keeps the flag although its table is now
// empty.
TEST_F(OwnResources, AMissingResourceEmptiesTheTableAndKeepsTheReadyFlag) {
  Write("localizedText_en", R"({"items": [{"key": "Yes", "value": "Yes"}]})");
  LocalizationManager fresh(folder);
  fresh.LoadLocalizedText("localizedText_fr");
  EXPECT_FALSE(fresh.GetIsReady());
  EXPECT_EQ(engine::log::Errors(), std::vector<std::string>{"Cannot find file!"});
  engine::log::ClearErrors();

  LocalizationManager texts(folder);
  texts.LoadLocalizedText("localizedText_en");
  texts.LoadLocalizedText("localizedText_fr");
  EXPECT_TRUE(texts.GetIsReady());
  EXPECT_EQ(texts.Count(), 0u);
  EXPECT_EQ(texts.GetLocalizedValue("Yes"), kMissing);
}

TEST_F(OwnResources, MalformedResourcesStopTheLoadWhereTheyGoWrong) {
  struct Case {
    std::string json;
    std::size_t entries;
  };
  // The entries read before the fault stay in the table. In the first case "a" and "b" go in and
  // the second "a" stops the load, leaving 2; in the last, "b" has no value, leaving 1.
  const std::vector<Case> cases{
      {R"({"items": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"}, {"key": "a", "value": "3"}]})",
       2},
      {R"({"things": []})", 0},
      {R"(not json at all)", 0},
      {R"({"items": [{"key": "a", "value": "1"}, {"key": "b"}]})", 1},
  };
  for (const auto& c : cases) {
    Write("broken", c.json);
    // A new manager for each case, since a ready flag once raised would survive the failed load.
    LocalizationManager texts(folder);
    texts.LoadLocalizedText("broken");
    EXPECT_FALSE(texts.GetIsReady()) << c.json;
    EXPECT_EQ(texts.Count(), c.entries) << c.json;
    EXPECT_EQ(engine::log::ErrorCount(), 1u) << c.json;
    engine::log::ClearErrors();
  }
  // An empty list is a valid resource: the load succeeds with nothing in the table.
  Write("empty", R"({"items": []})");
  LocalizationManager texts(folder);
  texts.LoadLocalizedText("empty");
  EXPECT_TRUE(texts.GetIsReady());
  EXPECT_EQ(texts.Count(), 0u);
}

TEST(Language, ResourceByIndexAndTheFirstChoiceFromTheSystem) {
  EXPECT_EQ(LanguageResource(0), "localizedText_en");
  EXPECT_EQ(LanguageResource(1), "localizedText_es");
  EXPECT_EQ(LanguageResource(2), "localizedText_pt");
  // An index outside 0 to 2 falls back to English.
  EXPECT_EQ(LanguageResource(7), "localizedText_en");
  EXPECT_EQ(LanguageResource(-1), "localizedText_en");

  // Region and encoding suffixes are ignored after either separator, but two matching letters are
  // not enough: "esperanto" begins with "es" and still gives 0, as do unsupported languages and an
  // empty name.
  const std::vector<std::pair<std::string, int>> systems{
      {"es", 1},         {"es_MX.UTF-8", 1}, {"Spanish", 1}, {"pt_BR", 2}, {"pt-PT", 2},
      {"Portuguese", 2}, {"fr_FR", 0},       {"en", 0},      {"", 0},      {"esperanto", 0}};
  for (const auto& [system, index] : systems) EXPECT_EQ(LanguageForSystem(system), index) << system;
}

TEST_F(OwnResources, TheSystemLanguageCountsOnlyOnTheFirstStart) {
  {
    // The inner scope ends the first store and settings before the second pair opens the same
    // folder, which stands for a restart of the game.
    engine::Store store(folder);
    SettingsStore settings(store);
    EXPECT_EQ(ReadLanguage(settings, "pt_BR.UTF-8"), 2);
    EXPECT_EQ(settings.LoadInt(settings_tag::language), 2);
    settings.WriteInt(settings_tag::language, 1);
  }
  engine::Store store(folder);
  SettingsStore settings(store);
  // The stored 1 wins over the system's Portuguese.
  EXPECT_EQ(ReadLanguage(settings, "pt_BR.UTF-8"), 1);
  // With the settings file gone, the next read counts as a first start again and goes by the
  // system.
  store.DeleteFile(kSettingsFile);
  EXPECT_EQ(ReadLanguage(settings, "fr_FR"), 0);
  EXPECT_EQ(settings.LoadInt(settings_tag::language), 0);
}
