/*
 * Checks the text form of one group member: a survivor as 62 fields parted by semicolons, a
 * special zombie as two. Most tests write or alter a record, read it back and compare the fields,
 * and some write it once more to compare the text. They also fix the line between damage that
 * rejects a whole record and damage that costs a single value, and the shorter form with 43 fields
 * that must still load.
 */
#include <gtest/gtest.h>

#include "save/filled_world.h"
#include "save/record_fields.h"
#include "save/survivor_record.h"

namespace {

// The fields are split from the caller's text, and the survivor is built from them. The result is
// empty when the record cannot be used at all.
std::optional<CharacterStats> Read(const std::string& text) {
  const auto fields = record::Split(text, ';');
  return record::ReadSurvivorRecord(fields);
}

// The example record of a woman with an upgraded firearm, on watch, with two perks.
constexpr std::string_view kRosa =
    "7;Rosa;14;3001,1,0,0;4003;5000,0;3;2;4;5;1;True;True;True;True;False;False;False;False;False;False;"
    "False;0;"
    "320;12;3;-1;-1;-1;8;-1;380;250;500;720;200;False;0;15;40;2;0;51,21;0;25;True;False;0;0;12;0;5;0;1;3;0;0;"
    "0;0;0;False;False";

}  // namespace

TEST(SurvivorRecord, TheExampleRecordReadsAndWritesBackUnchanged) {
  const auto rosa = Read(std::string(kRosa));
  ASSERT_TRUE(rosa);
  EXPECT_EQ(rosa->characterName, "Rosa");
  EXPECT_EQ(rosa->equipmentWeaponItem->itemID, ItemId::SubmachineGun);
  // Field 3 is "3001,1,0,0": the item's number first, then its three mods.
  EXPECT_EQ(rosa->equipmentWeaponItem->mods, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(rosa->currentJob, Job::Watching);
  EXPECT_EQ(rosa->perks, (std::vector<int>{51, 21}));
  EXPECT_EQ(rosa->typeOfLocationExploring, -1);
  EXPECT_TRUE(rosa->isFemale);
  // The checks above name a few fields. Comparing the text covers the others too.
  EXPECT_EQ(record::GetCharInfoInSaveFormat(*rosa), kRosa);
}

TEST(SurvivorRecord, EveryFieldRoundTripsWithSixtyTwoFields) {
  // The name contains the characters that part records, fields and values, and a line break. The
  // writer drops them, or the name would split the record in the wrong places.
  const CharacterStats member = filled_world::Survivor(12, "Jo; \"Big\": Jo,\n");
  const std::string text = record::GetCharInfoInSaveFormat(member);
  EXPECT_EQ(record::Split(text, ';').size(), 62u);
  EXPECT_EQ(text.find(':'), std::string::npos);
  const auto back = Read(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->characterName, "Jo \"Big\" Jo");
  EXPECT_EQ(back->equipmentWeaponSecondaryItem->mods, (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(back->totalZombieKills, 99);
  EXPECT_EQ(back->tempBlinded, 1);
  EXPECT_TRUE(back->isVIP);
  EXPECT_EQ(back->currentJob, Job::Resting);
  // Compared with the first text, not with the member: the name lost its separators in the first
  // write and has nothing more to lose in the second.
  EXPECT_EQ(record::GetCharInfoInSaveFormat(*back), text);
}

TEST(SurvivorRecord, AnEmptyMemberWritesZeroSlotsAndNoPerks) {
  CharacterStats member;
  const std::string text = record::GetCharInfoInSaveFormat(member);
  const auto f = record::Split(text, ';');
  EXPECT_EQ(f[3], "0");
  // The two utility slots share one field, so two empty slots are "0,0" and not "0".
  EXPECT_EQ(f[5], "0,0");
  EXPECT_EQ(f[42], "");
  EXPECT_EQ(f[47], "0");
  EXPECT_EQ(f[48], "0");
  const auto back = Read(text);
  ASSERT_TRUE(back);
  // A stored 0 must come back as an empty slot, not as an item with the number 0.
  EXPECT_FALSE(back->equipmentWeaponItem || back->equipmentUtilityItem1 ||
               back->equipmentWeaponSecondaryItem);
  // An empty field means no perks; it must not be read as a list with one entry.
  EXPECT_TRUE(back->perks.empty());
}

TEST(SurvivorRecord, JobsAreSavedUnderTheirOwnCodes) {
  struct Case {
    Job job;
    int code;
    // Kept apart from job because the way back is not always the same: Lumberer is saved as 0, and
    // 0 reads as None.
    Job back;
  };
  for (const Case c : {Case{Job::Lumberer, 0, Job::None}, Case{Job::Resting, 11, Job::Resting},
                       Case{Job::Repairing, 12, Job::Repairing}, Case{Job::Farming, 10, Job::Farming}}) {
    EXPECT_EQ(record::JobSaveCode(c.job), c.code);
    EXPECT_EQ(record::JobFromSaveCode(c.code), c.back);
  }
  // Codes outside the known ones give None and do not make the record fail.
  EXPECT_EQ(record::JobFromSaveCode(13), Job::None);
  EXPECT_EQ(record::JobFromSaveCode(-1), Job::None);
}

TEST(SurvivorRecord, AnOldRecordOfFortyThreeFieldsTakesTheDefaultsForItsTail) {
  const auto f = record::Split(kRosa, ';');
  // Keeps fields 0 to 42, so the perks are the last field left.
  std::string shortText = record::Join(std::vector<std::string>(f.begin(), f.begin() + 43), ';');
  const auto back = Read(shortText);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->recoveringLevel, 25);
  // Rosa's full record says she is female. False here shows that the default was taken for the
  // missing tail.
  EXPECT_FALSE(back->isFemale || back->isVIP || back->isDog || back->equipmentHelmetItem);
}

TEST(SurvivorRecord, OnlyADogPortraitMakesADog) {
  std::string text(kRosa);
  // Replaces the last five characters, the "False" of the closing dog flag.
  text.replace(text.size() - 5, 5, "True");
  EXPECT_FALSE(Read(text)->isDog);
  // Turns the portrait in field 0 from 7 into 41. Flag and portrait must both say dog.
  text.replace(0, 1, "41");
  EXPECT_TRUE(Read(text)->isDog);
}

TEST(SurvivorRecord, DamagedRecordsCannotBeRead) {
  const std::string good(kRosa);
  // Rebuilds the good record with one field changed, so a refusal can be put down to that field.
  auto replaceField = [&](std::size_t index, std::string_view value) {
    auto f = record::Split(good, ';');
    std::vector<std::string> pieces(f.begin(), f.end());
    pieces[index] = value;
    return record::Join(pieces, ';');
  };
  const std::string cases[] = {
      good.substr(0, good.find(";51,21")),  // cut before the perks
      replaceField(5, "5000"),              // one utility slot
      replaceField(3, "3001,1,0"),          // a firearm with two mods
      replaceField(48, "3001,1"),           // the same in the secondary slot
      "",
  };
  // The first case ends after 42 fields, one short of the 43 that an old record has. The slot
  // cases fail for their number of parts, which rejects the whole record.
  for (const std::string& text : cases) EXPECT_FALSE(Read(text)) << text;
  // Unreadable numbers leave the defaults and the rest still loads.
  const auto words = Read(replaceField(26, "many"));
  ASSERT_TRUE(words);
  EXPECT_EQ(words->typeOfLocationExploring, -1);
  // The number of parts is right here, so the record loads. An item number that is a word or
  // unknown merely leaves the slot empty.
  EXPECT_EQ(Read(replaceField(3, "banana,1,1,1"))->equipmentWeaponItem, std::nullopt);
  EXPECT_EQ(Read(replaceField(4, "999999"))->equipmentClothItem, std::nullopt);
}

TEST(SurvivorRecord, ASpecialZombieIsItsTwoHealthValues) {
  CharacterStats brute;
  brute.maxHealth = 2000;
  brute.currentHealth = 1350;
  EXPECT_EQ(record::GetCharZombieInSaveFormat(brute), "2000;1350");
  const auto fields = record::Split("2000;1350", ';');
  const auto back = record::ReadZombieMemberRecord(fields);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->maxHealth, 2000);
  EXPECT_EQ(back->currentHealth, 1350);
  // Read back, it stays a zombie: its stats do not cut its health down to a person's.
  CharacterStats loaded = *back;
  // Recomputing the stats is the step that could bring 2000 down to a survivor's maximum.
  loaded.RefreshStats();
  EXPECT_EQ(loaded.maxHealth, 2000);
  EXPECT_EQ(loaded.currentHealth, 1350);
  const auto one = record::Split("2000", ';');
  // With one value the current health is missing, and the record is refused instead of guessed at.
  EXPECT_FALSE(record::ReadZombieMemberRecord(one));
}
