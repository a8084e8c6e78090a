#include "rules/turns/character_card.h"

#include <gtest/gtest.h>

#include "save/record_fields.h"
#include "save/survivor_record.h"
#include "turn_fixture.h"

namespace {

// A name typed on the card is stored without the separators of the save record, so the survivor
// reads back whole with the name as it was shown.
TEST(RenameCharacter, TypedSeparatorsNeverReachTheSavedRecord) {
  auto game = BareMap(4);
  CharacterStats& member = StandGroup(*game, Faction::Survivor, {0, 0}, 1).listOfCharacters.front();
  game->ui.isNameEditing = true;

  RenameCharacter(*game, member, "Ann;7,2:3\tLee");

  EXPECT_EQ(member.characterName, "Ann723Lee");
  EXPECT_FALSE(game->ui.isNameEditing);
  const std::string saved = record::GetCharInfoInSaveFormat(member);
  const auto read = record::ReadSurvivorRecord(record::Split(saved, ';'));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->characterName, "Ann723Lee");
  EXPECT_EQ(read->characterID, member.characterID);
}

}  // namespace
