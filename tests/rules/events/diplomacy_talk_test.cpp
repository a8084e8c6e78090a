/*
 * Follows a diplomatic talk from the attack-or-talk choice to the panel's closing. Pressing talk
 * spends an action point and may open the panel, whose lit options and buttons depend on the
 * gang's stance, behaviour and mood. The player then leaves, takes an option, or answers a demand,
 * and the tests read the outcome from the gang, the player's group and the shared talk state. A
 * hostile raider's demand has to be accepted or refused, while other talks can be left with
 * continue.
 */
#include "rules/events/diplomacy_talk.h"

#include <gtest/gtest.h>

#include "../turns/gang_fixture.h"
#include "rules/events/diplomacy_options.h"
#include "rules/events/trade_deals.h"
#include "rules/survivors/inventory.h"
#include "rules/turns/character_card.h"
#include "rules/turns/previews.h"

namespace {

using engine::HexPoint;

// True when no option is lit, whatever the number of options, as the array takes its size from
// kDiplomacyOptions.
bool AllDimmed(const std::array<bool, kDiplomacyOptions>& lit) {
  return std::none_of(lit.begin(), lit.end(), [](bool b) { return b; });
}

// The gang pointer stays null until Gang() is called, so a test calls Gang() before Talk() or
// before using the pointer. The player's group is created on the map above it and needs that order
// of members.
struct TalkFixture {
  std::unique_ptr<GameManager> game = BareMap(5);
  CharacterGroup& player = StandPlayer(*game, {0, 0}, 4);
  CharacterGroup* gang = nullptr;

  CharacterGroup& Gang(GroupBehavior behaviour, GangMood mood, int reputation, int counter = 0) {
    gang = &StandGang(*game, {1, 0}, 2, behaviour, mood, reputation);
    gang->counterUntilTurnHostile = counter;
    return *gang;
  }
  // The player presses talk on the attack-or-talk choice.
  void Talk() {
    game->ui.selectedGroup = player.Handle();
    // The target is given as a cell, not as a group, so it must be the cell on which Gang() stands
    // its members.
    game->ui.auxPointOfAttackDialogOption = {1, 0};
    game->ui.panels.attackOrTalk = true;
    PressDialogueFromChoice(*game);
  }
};

TEST(DiplomacyTalk, TheOpeningFollowsStanceBehaviourAndMood) {
  struct Row {
    GroupBehavior behaviour;
    GangMood mood;
    int reputation;
    int counter;
    bool opens;
    bool continueShown;
    bool acceptShown;
    bool tradesLit;
    bool giftLit;
  };
  // Neighbouring rows differ in little, to show what each condition decides. An appeased raider
  // gets continue where a calm one demands an answer, a counter of 1 dims the gift that 0 leaves
  // lit, and a raider at 40 does not talk although one at 30 does. Trades are lit only in the row
  // with reputation 85.
  const Row rows[] = {
      {GroupBehavior::Defender, GangMood::Calm, 30, 0, true, true, false, false, true},
      {GroupBehavior::Raider, GangMood::Calm, 30, 0, true, false, true, false, false},
      {GroupBehavior::Raider, GangMood::Appeased, 30, 0, true, true, false, false, false},
      {GroupBehavior::Defender, GangMood::Calm, 50, 0, true, true, false, false, true},
      {GroupBehavior::Defender, GangMood::Calm, 50, 1, true, true, false, false, false},
      {GroupBehavior::Scavenge, GangMood::Calm, 85, 0, true, true, false, true, true},
      {GroupBehavior::Raider, GangMood::Calm, 40, 0, false, false, false, false, false},
      {GroupBehavior::Guard, GangMood::Calm, 10, 0, false, false, false, false, false},
  };
  for (const Row& r : rows) {
    TalkFixture f;
    f.Gang(r.behaviour, r.mood, r.reputation, r.counter);
    f.Talk();
    const DiplomaticTalk& talk = f.game->diplomacy.talk;
    const auto tag = testing::Message() << static_cast<int>(r.behaviour) << "/" << r.reputation;
    EXPECT_EQ(f.player.actionPoints, 1) << tag;  // spent even when nothing opens
    EXPECT_FALSE(f.game->ui.panels.attackOrTalk) << tag;
    EXPECT_EQ(f.game->ui.panels.talk, r.opens) << tag;
    // When nothing opens, the talk's fields were not filled for this gang, so there is nothing
    // more to compare.
    if (!r.opens) continue;
    EXPECT_FALSE(talk.speech.empty()) << tag;
    EXPECT_EQ(talk.continueShown, r.continueShown) << tag;
    EXPECT_EQ(talk.acceptShown, r.acceptShown) << tag;
    EXPECT_EQ(talk.optionLit[0], r.tradesLit) << tag;
    EXPECT_EQ(talk.optionLit[1], r.giftLit) << tag;
  }
}

TEST(DiplomacyTalk, WithoutAnActionPointTheChoiceStaysOpen) {
  TalkFixture f;
  f.Gang(GroupBehavior::Defender, GangMood::Calm, 30);
  // With no point to spend, the press must leave the choice on screen instead of closing it
  // without a talk.
  f.player.actionPoints = 0;
  f.Talk();
  EXPECT_TRUE(f.game->ui.panels.attackOrTalk);
  EXPECT_FALSE(f.game->ui.panels.talk);
}

TEST(DiplomacyTalk, TheChoiceClosesWhenTheSelectionChanges) {
  TalkFixture f;
  f.Gang(GroupBehavior::Defender, GangMood::Calm, 50);
  f.game->ui.selectedGroup = f.player.Handle();
  // The panel is raised by hand, because Talk() would press the button and close it before the
  // selection changes.
  f.game->ui.panels.attackOrTalk = true;
  DeselectAnyCharacterGroup(*f.game);
  EXPECT_FALSE(f.game->ui.panels.attackOrTalk);
}

TEST(DiplomacyTalk, ADemandIsDrawnOnceAndTheTalkCannotBeLeftWithoutAnAnswer) {
  TalkFixture f;
  f.Gang(GroupBehavior::Raider, GangMood::Calm, 30);
  f.Talk();
  // A copy, not a reference, so that the later comparison is with the state before the presses.
  const DiplomaticTalk before = f.game->diplomacy.talk;
  const int demand = f.game->diplomacy.messageToPlayerEvent;
  RefreshDiplomaticTradePanel(*f.game);  // drawing panels draws nothing new
  // Close and continue are both ignored while the demand stands; only the refusal further down
  // ends the talk, and it angers the gang.
  PressCloseDiplomaticChatPanel(*f.game);
  PressContinueDiplomaticChat(*f.game);
  EXPECT_TRUE(f.game->ui.panels.talk);
  EXPECT_EQ(f.game->diplomacy.talk.speech, before.speech);
  EXPECT_EQ(f.game->diplomacy.talk.demandLit, before.demandLit);
  EXPECT_EQ(f.game->diplomacy.messageToPlayerEvent, demand);
  PressRefuseDiplomaticChat(*f.game);
  EXPECT_FALSE(f.game->ui.panels.talk);
  EXPECT_EQ(f.gang->currentBehaviourNPC, GangMood::Aggressive);
}

TEST(DiplomacyTalk, WalkingAwayFromAHostileDefenderAngersIt) {
  TalkFixture f;
  f.Gang(GroupBehavior::Defender, GangMood::Calm, 30);
  f.Talk();
  // The trade panel is marked open so that leaving has to clear this flag too, not just hide the
  // talk.
  f.game->diplomacy.talk.isTradePanelOpen = true;
  PressContinueDiplomaticChat(*f.game);
  EXPECT_FALSE(f.game->ui.panels.talk);
  EXPECT_FALSE(f.game->diplomacy.talk.isTradePanelOpen);
  EXPECT_EQ(f.gang->currentBehaviourNPC, GangMood::Aggressive);
  EXPECT_EQ(f.gang->counterUntilTurnHostile, 6);
}

TEST(DiplomacyTalk, LeavingAfterAnOptionLeavesTheGangAsTheOptionLeftIt) {
  TalkFixture f;
  f.Gang(GroupBehavior::Defender, GangMood::Calm, 30);
  f.Talk();
  GiveItemToGroupAccordingToID(f.player, ItemId::CannedFood);
  ChooseDiplomacyOption(*f.game, DiplomacyOption::Gift);
  PressOfferSelectedItems(*f.game, {0});
  PressContinueDiplomaticChat(*f.game);
  // Continue angers a hostile defender when nothing was done in the talk. After a gift it must not
  // overwrite the mood and counter which the gift has set.
  EXPECT_EQ(f.gang->currentBehaviourNPC, GangMood::Appeased);
  EXPECT_EQ(f.gang->counterUntilTurnHostile, 6);
}

// The gang demands a survivor: a card click of the talking group picks who goes.
struct SurvivorDemand : TalkFixture {
  // Opens the talk as a demand and then fixes the demand to 0, the survivor. The order matters:
  // the number is set last so that it holds whatever the opening has drawn.
  SurvivorDemand() {
    Gang(GroupBehavior::Raider, GangMood::Calm, 30);
    SetDiplomaticChat(*game, *gang, player, 2);
    game->diplomacy.messageToPlayerEvent = 0;
  }
};

TEST(DiplomacyTalk, AChosenSurvivorLeavesAndTheGangGainsOneRecruit) {
  SurvivorDemand f;
  // The id is kept because indices shift when a member leaves: index 2 then belongs to someone
  // else.
  const int chosenId = f.player.listOfCharacters[2].characterID;
  SelectTalkMember(*f.game, f.player, 2);
  PressAcceptDiplomaticChat(*f.game);
  ASSERT_EQ(f.player.listOfCharacters.size(), 3u);
  for (const CharacterStats& m : f.player.listOfCharacters) EXPECT_NE(m.characterID, chosenId);
  // The gang started with two, so three means the survivor was added once and not once per step of
  // the handover.
  EXPECT_EQ(f.gang->listOfCharacters.size(), 3u);
  EXPECT_EQ(f.gang->currentGroupState, GangState::BackFromRaid);
  EXPECT_FALSE(f.game->ui.panels.talk);
}

TEST(DiplomacyTalk, TheClickedCardNamesTheSurvivorHandedOver) {
  SurvivorDemand f;
  const int chosenId = f.player.listOfCharacters[1].characterID;
  // Goes through the card's click handler instead of calling SelectTalkMember, to cover the way a
  // click reaches the talk.
  OnClick_CharacterCard(*f.game, 1);
  EXPECT_TRUE(f.game->diplomacy.talk.hasSelectedACharacter);
  EXPECT_EQ(f.game->diplomacy.talk.selectedCharacterIndex, 1);
  PressAcceptDiplomaticChat(*f.game);
  ASSERT_EQ(f.player.listOfCharacters.size(), 3u);
  for (const CharacterStats& m : f.player.listOfCharacters) EXPECT_NE(m.characterID, chosenId);
}

TEST(DiplomacyTalk, ARandomSurvivorAlsoMakesExactlyOneRecruit) {
  SurvivorDemand f;
  // Nobody was selected, so the game picks who goes; the counts still change by exactly one on
  // both sides, 4 to 3 and 2 to 3.
  PressAcceptDiplomaticChat(*f.game);
  EXPECT_EQ(f.player.listOfCharacters.size(), 3u);
  EXPECT_EQ(f.gang->listOfCharacters.size(), 3u);
}

TEST(DiplomacyTalk, AClickOnADeadOrForeignCardIsNotAChoice) {
  SurvivorDemand f;
  CharacterGroup& other = StandPlayer(*f.game, {-2, 0}, 2);
  f.player.listOfCharacters[3].currentHealth = 0;
  // Three clicks that must not select: a dead member, a card of a group outside the talk, and
  // index 9 in a group of four.
  SelectTalkMember(*f.game, f.player, 3);
  SelectTalkMember(*f.game, other, 1);
  SelectTalkMember(*f.game, f.player, 9);
  EXPECT_FALSE(f.game->diplomacy.talk.hasSelectedACharacter);
  // With no valid choice, accepting works as it does without a click: one member of the talking
  // group leaves and the other group keeps both of its own.
  PressAcceptDiplomaticChat(*f.game);
  EXPECT_EQ(f.player.listOfCharacters.size(), 3u);
  EXPECT_EQ(other.listOfCharacters.size(), 2u);
}

TEST(DiplomacyTalk, AnAnswerAfterEitherSideWasWipedOutOnlyCloses) {
  for (const bool gangGone : {true, false}) {
    // A new fixture for each pass, since the group switched off in the first would still be off in
    // the second.
    SurvivorDemand f;
    (gangGone ? *f.gang : f.player).isCharacterGroupActive = false;
    PressAcceptDiplomaticChat(*f.game);
    EXPECT_FALSE(f.game->ui.panels.talk) << gangGone;
    EXPECT_EQ(f.player.listOfCharacters.size(), 4u) << gangGone;
    EXPECT_EQ(f.gang->listOfCharacters.size(), 2u) << gangGone;
    EXPECT_NE(f.gang->currentGroupState, GangState::BackFromRaid) << gangGone;
  }
}

TEST(DiplomacyTalk, HandingOverTheSuppliesEmptiesTheInventory) {
  TalkFixture f;
  f.Gang(GroupBehavior::Raider, GangMood::Calm, 30);
  SetDiplomaticChat(*f.game, *f.gang, f.player, 2);
  // Demand 1 is for the supplies; accepting it empties the whole inventory and calms the raider
  // without changing its behaviour.
  f.game->diplomacy.messageToPlayerEvent = 1;
  GiveItemToGroupAccordingToID(f.player, ItemId::CannedFood);
  PressAcceptDiplomaticChat(*f.game);
  EXPECT_TRUE(f.player.itemsInInventory.empty());
  EXPECT_EQ(f.gang->currentBehaviourNPC, GangMood::Appeased);
  EXPECT_EQ(f.gang->characterGroupBehavior, GroupBehavior::Raider);
}

TEST(DiplomacyTalk, AfterAnOptionOnlyContinueIsLeft) {
  TalkFixture f;
  f.Gang(GroupBehavior::Defender, GangMood::Calm, 50);
  f.Talk();
  // Called directly instead of through an option, so the result is that of the refresh alone and
  // not of a gift or demand.
  RefreshAfterDiplomaticChoice(*f.game);
  EXPECT_TRUE(AllDimmed(f.game->diplomacy.talk.optionLit));
  EXPECT_TRUE(f.game->diplomacy.talk.continueShown);
  EXPECT_FALSE(f.game->diplomacy.talk.acceptShown);
}

}  // namespace
