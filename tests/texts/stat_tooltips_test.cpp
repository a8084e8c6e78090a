/*
 * Asks for tooltips by number while the tests change a member's limbs, gear and perks step by
 * step, and compares the resulting text. Stat and damage lines take their words from a small table
 * the fixture writes, while body parts and fixed labels are worded without it. Each request goes
 * through Tip, which refreshes the member's stats and then calls TooltipText.
 */
#include "texts/tooltips/stat_tooltips.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/character_stats.h"
#include "texts/language/localization.h"

namespace fs = std::filesystem;

namespace {

// Carries its own line breaks at both ends, so it goes straight between a heading and its first
// line.
constexpr std::string_view kRule = "\n-------------------------------------\n";

// A resource whose texts are short names of their keys, so that the lines read plainly.
struct Tooltips : testing::Test {
  fs::path folder = fs::temp_directory_path() / ("stat_tooltips_" + std::to_string(::getpid()));
  // Must be declared after folder, which it is built from. The file is read only in SetUp, once it
  // has been written.
  LocalizationManager texts{folder};
  CharacterStats member = CharacterStats::NewGameSurvivor(0, "Ana", Profession::Police, 3, 3, 3, 3, 3);

  void SetUp() override {
    fs::create_directories(folder);
    // The keys must match the lookups letter for letter, basetrength and bonuspeed included, or a
    // line would show the not-found text.
    std::ofstream(folder / "short.json") << R"({"items": [
      {"key": "strengthinfo", "value": "STR"}, {"key": "basetrength", "value": "base"},
      {"key": "bonustrength", "value": "bonus"}, {"key": "speedinfo", "value": "SPD"},
      {"key": "basespeed", "value": "base"}, {"key": "bonuspeed", "value": "bonus"},
      {"key": "fromamp", "value": "amp"}, {"key": "daminfo", "value": "DMG"},
      {"key": "fromweapon", "value": "weapon"}, {"key": "fromstats", "value": "stats"},
      {"key": "fromperks", "value": "perks"}, {"key": "frommods", "value": "mods"},
      {"key": "fromfist", "value": "fist"}]})";
    texts.LoadLocalizedText("short");
    member.perks.clear();  // no profession's damage in the perk line
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Tip(int number, Language language = Language::English, RainLevel rain = RainLevel::Dry) {
    // The tests set limbs, items and perks directly, so the figures derived from them have to be
    // worked out anew before each tooltip.
    member.RefreshStats();
    return TooltipText({language, &texts, &member, rain}, number).value_or("<none>");
  }
};

TEST_F(Tooltips, ABodyPartShowsItsWorstStateAndAProsthesisOnlyForAMissingLimb) {
  EXPECT_EQ(Tip(tip::kLeftArm), "Left Arm");
  member.infectedInTheLeftArm = true;
  EXPECT_EQ(Tip(tip::kLeftArm), "Infected Left Arm");
  // The infection flag stays set, which shows that a missing arm outranks an infected one; the
  // prosthesis then outranks both.
  member.hasLeftArm = false;
  EXPECT_EQ(Tip(tip::kLeftArm), "Amputated Left Arm\n-2 STRENGTH");
  member.equipmentUtilityItem2 = Item(ItemId::ProstheticArm);
  EXPECT_EQ(Tip(tip::kLeftArm), "Prosthetic Arm\nNegates amputation negative bonus");
  // The whole right arm is not the one the prosthesis replaces.
  EXPECT_EQ(Tip(tip::kRightArm), "Right Arm");
  member.hasRightLeg = false;
  EXPECT_EQ(Tip(tip::kRightLeg, Language::Portuguese), "Perna Direita Amputada\n-2 RAPIDEZ");
  member.infectedInTheTorso = true;
  EXPECT_EQ(Tip(tip::kTorso, Language::Spanish), "Torso infectado");
}

TEST_F(Tooltips, AStatListsItsBaseItsBonusAndAnUncancelledAmputation) {
  EXPECT_EQ(Tip(tip::kStrength), "STR" + std::string(kRule) + "base -> 3");
  // Each missing arm costs 2 strength, hence -4.
  member.hasLeftArm = member.hasRightArm = false;
  EXPECT_EQ(Tip(tip::kStrength), "STR" + std::string(kRule) + "base -> 3\namp -> -4");
  // One prosthetic arm removes the whole amputation line. It sits in the first utility slot here
  // and in the second in the test above, so either slot counts.
  member.equipmentUtilityItem1 = Item(ItemId::ProstheticArm);
  EXPECT_EQ(Tip(tip::kStrength), "STR" + std::string(kRule) + "base -> 3");
  member.hasLeftLeg = false;
  member.equipmentClothItem = Item(ItemId::SportsOutfit);  // +2 speed
  // Speed's number follows strength's. The prosthetic arm still worn does nothing for the leg, so
  // its -2 stays.
  EXPECT_EQ(Tip(tip::kStrength + 1), "SPD" + std::string(kRule) + "base -> 3\nbonus -> 2\namp -> -2");
}

TEST_F(Tooltips, TheDamageSplitsIntoWeaponStatsPerksAndMods) {
  // Ranges read minimum-maximum, and a source that adds nothing has no line: with empty hands and
  // no perks only the stats remain.
  EXPECT_EQ(Tip(tip::kDamage), "DMG" + std::string(kRule) + "stats -> 3-3");
  member.perks = {ToInt(Perk::Adaptive)};
  EXPECT_EQ(Tip(tip::kDamage), "DMG" + std::string(kRule) + "stats -> 3-3\nfist -> 3-3");
  // A guard dog's bite counts with its perks.
  member.perks = {ToInt(DogRace::Rottweiler), ToInt(Perk::GuardDogI)};
  EXPECT_EQ(Tip(tip::kDamage), "DMG" + std::string(kRule) + "stats -> 3-3\nperks -> 5-10");

  member.perks = {ToInt(Perk::SavageII)};
  member.equipmentWeaponItem = Item(ItemId::Axe);
  EXPECT_EQ(Tip(tip::kDamage), "DMG" + std::string(kRule) + "weapon -> 10-15\nstats -> 3-3\nperks -> 4-0");
  // The perk line tells both ends: Savage I and Sharpshooter I raise only the maximum.
  member.perks = {ToInt(Perk::SavageI)};
  EXPECT_EQ(Tip(tip::kDamage), "DMG" + std::string(kRule) + "weapon -> 10-15\nstats -> 3-3\nperks -> 0-4");
  member.perks = {ToInt(Perk::SharpshooterI), ToInt(Perk::SharpshooterII)};
  member.equipmentWeaponItem = Item(ItemId::Handgun);
  member.equipmentWeaponItem->SetMod(WeaponMod::Sight);
  EXPECT_EQ(Tip(tip::kDamage),
            "DMG" + std::string(kRule) + "weapon -> 8-13\nstats -> 3-3\nperks -> 2-4\nmods -> 0-4");
  // Replaces the sight: the two together would have read 4-8.
  member.equipmentWeaponItem->SetMod(WeaponMod::Grip);
  EXPECT_TRUE(Tip(tip::kDamage).ends_with("\nmods -> 4-4"));

  // A thrown weapon takes nothing from the stats or the perks.
  member.equipmentWeaponItem = Item(ItemId::Grenade);
  EXPECT_EQ(Tip(tip::kDamage).find("stats"), std::string::npos);
  EXPECT_EQ(Tip(tip::kDamage).find("perks"), std::string::npos);
}

TEST_F(Tooltips, FixedLabelsRainAndNumbersWithoutText) {
  EXPECT_EQ(Tip(tip::kMeleeWeapons, Language::Portuguese), "Armas Brancas");
  // Two different quest action numbers share one text.
  EXPECT_EQ(Tip(tip::kFirstQuestAction + 2), Tip(tip::kFirstQuestAction + 6));
  EXPECT_EQ(Tip(tip::kNight, Language::Spanish), "Noche\n-1 línea de visión");
  EXPECT_EQ(Tip(tip::kRain, Language::English, RainLevel::Medium),
            "Medium Rain\n-10% melee damage\n-10% firearm damage");
  for (const int number : {26, 39, 44, 49, 60, -1}) EXPECT_EQ(Tip(number), "<none>") << number;
  // Tip assumes dry weather unless told otherwise, and then the rain has no tooltip.
  EXPECT_EQ(Tip(tip::kRain), "<none>");
  // Without a member even a body part gives an empty result.
  EXPECT_FALSE(TooltipText({Language::English, &texts, nullptr, RainLevel::Dry}, tip::kHead));
}

}  // namespace
