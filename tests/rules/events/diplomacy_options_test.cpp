/*
 * Checks what demands and gifts in a diplomatic talk do to reputation, mood, inventory and the lit
 * options. The Talk fixture opens a talk between two neighbouring groups; a test then chooses an
 * option and, for a gift, presses the offer button with inventory indices. Reputation carries most
 * of the results, since it decides the stance and with it the price of a failed or successful
 * demand.
 */
#include "rules/events/diplomacy_options.h"

#include <gtest/gtest.h>

#include <set>

#include "../turns/gang_fixture.h"
#include "rules/events/diplomacy_talk.h"
#include "rules/events/gang_standing.h"
#include "rules/survivors/inventory.h"

namespace {

using engine::HexPoint;

// Holds pointers rather than references because the groups are created in the constructor's body,
// once the map exists with the wanted seed.
struct Talk {
  std::unique_ptr<GameManager> game;
  CharacterGroup* player;
  CharacterGroup* gang;

  Talk(int players, int gangMembers, GroupBehavior behaviour, GangMood mood, int reputation,
       std::uint64_t seed = 1)
      : game(BareMap(5, seed)) {
    player = &StandPlayer(*game, {0, 0}, players);
    gang = &StandGang(*game, {1, 0}, gangMembers, behaviour, mood, reputation);
    // The last argument follows the reputation: 80 and up gives 5, 40 to 79 gives 4, anything
    // lower gives 1. A talk at 50 thus opens with 4 and one at 38 with 1.
    SetDiplomaticChat(*game, *gang, *player, reputation >= 80 ? 5 : reputation >= 40 ? 4 : 1);
  }
};

TEST(DiplomacyOptions, TheRobChanceByHowFarThePlayerOutnumbersTheGang) {
  struct Row {
    int players, gang, chance;
  };
  // The rows sit around the steps of the rule: three times the gang's number gives 9, twice gives
  // 6, any smaller lead 3, and equal numbers 0. Eight against three is more than double but less
  // than triple, so it stays at 6.
  for (const Row r : {Row{6, 2, 9}, Row{4, 2, 6}, Row{3, 2, 3}, Row{2, 2, 0}, Row{4, 3, 3}, Row{5, 3, 3},
                      Row{6, 3, 6}, Row{8, 3, 6}, Row{9, 3, 9}}) {
    auto game = BareMap(5);
    const CharacterGroup& p = StandPlayer(*game, {0, 0}, r.players);
    const CharacterGroup& g = StandGang(*game, {1, 0}, r.gang, GroupBehavior::Defender, GangMood::Calm, 50);
    EXPECT_EQ(ValueOfChanceOfRobbing(p, g), r.chance) << r.players << " against " << r.gang;
  }
}

TEST(DiplomacyOptions, AFailedDemandOnAFriendCostsTen) {
  // One member against six has no advantage, so the demand is expected to fail: 80 - 10 = 70.
  Talk t(1, 6, GroupBehavior::Defender, GangMood::Calm, 80);
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Resources);
  EXPECT_EQ(t.gang->currentReputation, 70);
  EXPECT_EQ(t.gang->counterUntilTurnHostile, 6);
  EXPECT_EQ(t.game->diplomacy.talk.reputationCue, ReputationCue::Worse);
  EXPECT_TRUE(t.game->diplomacy.talk.continueShown);
}

TEST(DiplomacyOptions, RobbingAFriendCostsFortyAndTheLabelFollows) {
  bool robbed = false;
  // Even six against two may fail, so seeds 1 to 20 are tried until one robbery works. Every try
  // must end at 40, which is 80 - 40, or at 70, the price of a failed demand.
  for (std::uint64_t seed = 1; seed <= 20 && !robbed; ++seed) {
    Talk t(6, 2, GroupBehavior::Defender, GangMood::Calm, 80, seed);
    ChooseDiplomacyOption(*t.game, DiplomacyOption::Resources);
    ASSERT_TRUE(t.gang->currentReputation == 40 || t.gang->currentReputation == 70);
    if (t.gang->currentReputation != 40) continue;
    robbed = true;
    EXPECT_FALSE(t.player->itemsInInventory.empty());
    EXPECT_EQ(StanceOfReputation(t.gang->currentReputation), Stance::Neutral);
    EXPECT_EQ(t.game->diplomacy.currentStance, Stance::Friendly);  // fixed when the talk opened
  }
  EXPECT_TRUE(robbed);
}

TEST(DiplomacyOptions, AHostileGangThatIsNotACalmDefenderIgnoresADemand) {
  Talk t(6, 2, GroupBehavior::Scavenge, GangMood::Aggressive, 30);
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Supplies);
  EXPECT_EQ(t.gang->currentReputation, 30);
  EXPECT_EQ(t.gang->counterUntilTurnHostile, 0);
  // An ignored demand does not use up the talk: the gift stays lit, whereas a demand that is
  // answered dims it.
  EXPECT_TRUE(t.game->diplomacy.talk.optionLit[static_cast<std::size_t>(DiplomacyOption::Gift)]);
}

TEST(DiplomacyOptions, ADemandedSurvivorWearsAFreePortrait) {
  Talk t(3, 2, GroupBehavior::Defender, GangMood::Calm, 50);
  std::set<int> ids;
  // The ids are collected before the call, because afterwards the newcomer's own id would be among
  // them.
  for (const CharacterStats& m : t.player->listOfCharacters) ids.insert(m.characterID);
  PlayerGetANewSurvivorFromNPC(*t.game, *t.player);
  ASSERT_EQ(t.player->listOfCharacters.size(), 4u);
  const int newcomer = t.player->listOfCharacters.back().characterID;
  EXPECT_EQ(ids.count(newcomer), 0u);
  EXPECT_LT(newcomer, 40);  // a person, not a dog
}

TEST(DiplomacyOptions, AGiftCountsEachItemOnceAndWoodToo) {
  Talk t(2, 2, GroupBehavior::Defender, GangMood::Calm, 50);
  GiveItemToGroupAccordingToID(*t.player, ItemId::CannedFood);
  for (int i = 0; i < 5; ++i) GiveItemToGroupAccordingToID(*t.player, ItemId::Wood);
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Gift);
  // Index 0 is the can and is passed three times but counts once. The can and five pieces of wood
  // make six items at one point each: 50 + 6 = 56.
  PressOfferSelectedItems(*t.game, {0, 0, 0, 1, 2, 3, 4, 5});
  EXPECT_EQ(t.gang->currentReputation, 56);
  EXPECT_TRUE(t.player->itemsInInventory.empty());
  EXPECT_EQ(t.game->diplomacy.talk.reputationCue, ReputationCue::Better);
  EXPECT_FALSE(t.game->diplomacy.talk.optionLit[static_cast<std::size_t>(DiplomacyOption::Gift)]);
}

TEST(DiplomacyOptions, WoodAloneChangesNothingButIsGivenAway) {
  Talk t(2, 2, GroupBehavior::Defender, GangMood::Calm, 50);
  // The same five pieces of wood that added to the gift with a can are worth nothing without one,
  // yet they still leave the inventory.
  for (int i = 0; i < 5; ++i) GiveItemToGroupAccordingToID(*t.player, ItemId::Wood);
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Gift);
  PressOfferSelectedItems(*t.game, {0, 1, 2, 3, 4});
  EXPECT_EQ(t.gang->currentReputation, 50);
  EXPECT_TRUE(t.player->itemsInInventory.empty());
}

TEST(DiplomacyOptions, RealGoodsAppeaseAHostileGang) {
  // Three cans lift 38 to 41, past the 40 where the neutral stance begins, and that crossing is
  // what appeases the gang.
  Talk t(2, 2, GroupBehavior::Defender, GangMood::Calm, 38);
  for (int i = 0; i < 3; ++i) GiveItemToGroupAccordingToID(*t.player, ItemId::CannedFood);
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Gift);
  PressOfferSelectedItems(*t.game, {0, 1, 2});
  EXPECT_EQ(t.gang->currentReputation, 41);
  EXPECT_EQ(StanceOfReputation(t.gang->currentReputation), Stance::Neutral);
  EXPECT_EQ(t.gang->currentBehaviourNPC, GangMood::Appeased);
  EXPECT_EQ(t.gang->counterUntilTurnHostile, 6);
}

TEST(DiplomacyOptions, NoGiftOnceTheOptionIsDimmedOrFromAnotherGroup) {
  Talk t(2, 6, GroupBehavior::Defender, GangMood::Calm, 50);
  GiveItemToGroupAccordingToID(*t.player, ItemId::CannedFood);
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Gift);
  CharacterGroup& other = StandPlayer(*t.game, {-2, 0}, 2);
  t.game->ui.selectedGroup = other.Handle();  // another group's inventory is shown
  // Index 0 would now point into the inventory of a group that is not in the talk, so the press
  // must do nothing.
  PressOfferSelectedItems(*t.game, {0});
  EXPECT_EQ(t.player->itemsInInventory.size(), 1u);
  // The talking group is selected again so that the next refusal can only come from the dimmed
  // option, not from the selection.
  t.game->ui.selectedGroup = t.player->Handle();
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Resources);  // a demand dims the gift
  ChooseDiplomacyOption(*t.game, DiplomacyOption::Gift);
  PressOfferSelectedItems(*t.game, {0});
  EXPECT_EQ(t.player->itemsInInventory.size(), 1u);
  EXPECT_EQ(t.gang->currentReputation, 50);
}

}  // namespace
