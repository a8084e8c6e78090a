/*
 * Checks that the dismiss button either opens a question, storing its type, group and member in
 * the ui state, or returns false and opens none. The steps share one game, so each block first
 * clears what made the previous one refuse.
 */
#include "rules/turns/dismissal.h"

#include <gtest/gtest.h>

#include "rules/turns/question.h"
#include "turn_fixture.h"

namespace {

// The dismiss button asks about the card's member, and not while an event or a talk is open.
TEST(AskToDismiss, AsksAboutTheCardMemberUnlessAnEventOrTalkIsOpen) {
  auto game = BareMap(4);
  CharacterGroup& group = StandGroup(*game, Faction::Survivor, {0, 0}, 2);
  game->ui.selectedGroup = group.Handle();
  game->ui.currentSelectedCharacterIndex = 1;

  game->ui.panels.event = true;
  EXPECT_FALSE(OnClick_DismissSurvivor(*game));
  EXPECT_FALSE(game->ui.panels.question);
  EXPECT_FALSE(game->console.parts.empty()) << "the player is told why";

  game->ui.panels.event = false;
  // The group has two members, at 0 and 1, so 2 is one past the end.
  game->ui.currentSelectedCharacterIndex = 2;
  EXPECT_FALSE(OnClick_DismissSurvivor(*game)) << "no such member";

  game->ui.currentSelectedCharacterIndex = 1;
  ASSERT_TRUE(OnClick_DismissSurvivor(*game));
  EXPECT_TRUE(game->ui.panels.question);
  EXPECT_EQ(game->ui.questionType, kQuestionDismiss);
  EXPECT_EQ(game->ui.questionGroup, group.Handle());
  EXPECT_EQ(game->ui.questionMember, 1);
}

}  // namespace
