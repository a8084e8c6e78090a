/*
 * Checks hand-to-hand fights between a survivor group and a horde on a small map: how strength is
 * spent on the zombies, what an attack costs, how it is reported and heard, and when it loses the
 * game. Some tests call the damage steps directly and read the returned number, which is kills
 * against a horde and damage against a boss. Others run AttackCharacterGroupZombie, where the
 * blow, the boss's counter-attack, the clearing of the map and the totals are tested together.
 * Outcomes are read back from state shared through GameManager, mainly the cue queue and the
 * console, so a test that counts cues has to mind what earlier steps queued.
 */
#include <gtest/gtest.h>

#include "model/sound_names.h"
#include "rules/turns/melee.h"
#include "rules/turns/next_turn.h"
#include "rules/turns/turns_world.h"

using engine::HexPoint;
namespace tw = turns_world;

namespace {

// Keeps the order of the queue and skips the other cue kinds, so an index into the result is a
// position in playing order.
std::vector<std::string> Sounds(const GameManager& game) {
  std::vector<std::string> names;
  for (const Cue& cue : game.cues.queue) {
    if (const auto* s = std::get_if<cue::Sound>(&cue)) names.push_back(s->name);
  }
  return names;
}

// Looks inside one console part at a time, so a text that is split over two parts is not found.
bool Contains(const Console& console, std::string_view text) {
  for (const std::string& part : console.parts) {
    if (part.find(text) != std::string::npos) return true;
  }
  return false;
}

// Stands in for the achievement service and notes the ids asked for, in order. The list is
// borrowed and has to outlive the calls made through the service; the id is a view, so it is
// copied into a string.
struct RecordedAchievements : AchievementService {
  std::vector<std::string>* asked;
  explicit RecordedAchievements(std::vector<std::string>* list) : asked(list) {}
  void SetUnlockAchievement(std::string_view id) override { asked->emplace_back(id); }
};

// Starts from an empty horde and adds one boss by hand, so type, behaviour, member list and
// numberOfZombies have to be set to agree here.
CharacterGroup& Brute(GameManager& game, HexPoint p) {
  CharacterGroup& brute = tw::Horde(game, p, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  brute.characterGroupBehavior = GroupBehavior::Brute;
  brute.listOfCharacters.push_back(CharacterStats::Zombie(1));
  brute.numberOfZombies = 1;
  return brute;
}

class Melee : public ::testing::Test {
 protected:
  void SetUp() override {
    small_world::Build(game, 4);
    group = &tw::Player(game, {0, 0});
    // Drops the members the helper may have supplied, so that the strengths passed to Fighters are
    // the whole attack.
    group->listOfCharacters.clear();
  }
  void Fighters(std::initializer_list<int> strengths) {
    for (int s : strengths) group->listOfCharacters.push_back(tw::Fighter(s));
  }
  GameManager game;
  CharacterGroup* group = nullptr;
};

TEST_F(Melee, ABlowRunsOverTheZombiesFrontFirst) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 3);
  Fighters({14});
  // Horde zombies have 6 health each. The blow of 14 kills the first (8 left) and the second (2
  // left), and the remaining 2 wound the third, which is why it stands at 4.
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, horde), 2) << "14 -> 8 -> 2";
  ASSERT_EQ(horde.listOfCharacters.size(), 1u);
  EXPECT_EQ(horde.listOfCharacters.front().currentHealth, 4);
  EXPECT_EQ(group.listOfCharacters.front().totalZombieKills, 2);
  EXPECT_EQ(game.totals.totalZombiesKilled, 2);
}

TEST_F(Melee, AgainstABossTheWholeValueCountsAndHeavyRainTruncatesItsShare) {
  CharacterGroup& group = *this->group;
  CharacterGroup& brute = tw::Horde(game, {1, 0}, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Brute);
  brute.listOfCharacters.push_back(CharacterStats::Zombie(1));
  // The boss's own starting health is read rather than assumed, so the test holds for whatever
  // Zombie(1) is given.
  const int health = brute.listOfCharacters.front().currentHealth;
  Fighters({7});
  game.world.weather.currentRainLevel = RainLevel::Heavy;
  // A boss fight returns damage instead of kills. A fifth of 7 is 1.4, cut to 1, so 6 arrive;
  // rounding the share up would give 5.
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, brute), 6) << "7 less a truncated fifth";
  EXPECT_EQ(brute.listOfCharacters.front().currentHealth, health - 6);
  EXPECT_EQ(group.listOfCharacters.front().totalDmgToBrute, 6);

  game.world.weather.currentRainLevel = RainLevel::Medium;
  group.listOfCharacters.front() = tw::Fighter(3);
  // Medium rain takes a tenth: 3 / 10 is 0 in whole numbers, so a weak fighter loses nothing to
  // it.
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, brute), 3) << "a tenth of 3 truncates to nothing";
}

TEST_F(Melee, MembersHeldBackOrSwitchedOffDealNothing) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 2);
  // Any one of these fighters would kill both zombies, 12 health together, so a single member let
  // through by mistake shows in the result.
  Fighters({20, 20, 20});
  group.listOfCharacters[0].currentJob = Job::Resting;
  group.listOfCharacters[1].AddPerkOnce(ToInt(Perk::Blinded));
  group.listOfCharacters[2].isEnableToAttack = false;
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, horde), 0);
  EXPECT_EQ(horde.listOfCharacters.size(), 2u);
}

TEST_F(Melee, AFirearmWithoutAmmunitionStrikesBareHandedAndSilently) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 2);
  Fighters({6});
  group.listOfCharacters.front().equipmentWeaponItem = Item(ItemId::SniperRifle);
  // The rifle has no ammunition in the inventory, so the call falls back to the member's own
  // strength of 6 and leaves a flag on the group saying so.
  EXPECT_EQ(GetAttackFromCharacterList(game, group, 0), 6);
  EXPECT_TRUE(group.frontCharacterDidNotHadAmmo);
  EXPECT_TRUE(Contains(game.console, "had no ammo, made a melee attack."));

  // A fight-back runs the same blows and leaves no bare-handed front member for a later shot.
  EXPECT_EQ(SetSurvivorAttackZombie(game, group, horde), 1);
  EXPECT_FALSE(group.frontCharacterDidNotHadAmmo);
  EXPECT_FALSE(group.hasMadeNoise);
}

TEST_F(Melee, AStruckMemberIsReportedAndItsDeathWeighsOnTheOthers) {
  CharacterGroup& group = *this->group;
  Fighters({2, 2});
  group.listOfCharacters[0].currentHealth = 6;
  group.listOfCharacters[0].equipmentWeaponItem = Item(ItemId::Knife);
  group.listOfCharacters[1].morale = 50;
  // Health goes from 6 to 4, which is enough for the low-health line, and the second hit of 4
  // brings it to exactly 0, which counts as dead.
  GetHitCharacter(game, group, 0, 2);
  EXPECT_TRUE(Contains(game.console, " is low on HP</color>"));
  GetHitCharacter(game, group, 0, 4);
  EXPECT_TRUE(Contains(game.console, " has died.</color>"));
  // The survivor's morale falls by 10 for the death, from 50 to 40.
  EXPECT_EQ(group.listOfCharacters[1].morale, 40);
  EXPECT_FALSE(group.listOfCharacters[0].equipmentWeaponItem) << "the dead member's weapon is put away";
  ASSERT_EQ(group.itemsInInventory.size(), 1u);
  EXPECT_EQ(group.itemsInInventory.front().itemID, ItemId::Knife);
  // A death in a fight is heard as any other: a scream, then the death song over the music.
  const std::vector<std::string> sounds = Sounds(game);
  // Both hits are in this queue, so a count of two also shows that the first, which was survived,
  // made no sound of this kind.
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_TRUE(sounds[0].starts_with("death_")) << sounds[0];
  EXPECT_EQ(sounds[1], sound::kStingSurvivorDead);
}

TEST_F(Melee, ABlowByHandIsHeardByTheShownMembersWeapon) {
  // One row per weapon. The expected text is compared as a prefix, so a full sound name and the
  // stem of a numbered family can share the field.
  struct Case {
    ItemId weapon;
    bool dog;
    std::string_view heard;  // a stem for a family of variants
  };
  const Case cases[] = {
      {ItemId::Knife, false, sound::kMeleeKnife},
      {ItemId::Axe, false, sound::kMeleeAxe},
      {ItemId::Katana, false, "melee_katana_"},
      {ItemId::RockGuitar, false, sound::kMeleeGuitar},
      {ItemId::BaseballBat, false, sound::kMeleeUnarmed},
      {ItemId::None, false, sound::kMeleeUnarmed},
      {ItemId::None, true, "dog_attack_"},
  };
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 1);
  Fighters({2, 2});
  // The second member is made the shown one, so a sound chosen from the first member in the list
  // would fail the rows with a weapon.
  group.currentIndexOfFrontCharacter = 1;
  for (const Case& c : cases) {
    CharacterStats& front = group.listOfCharacters[1];
    front.isDog = c.dog;
    front.equipmentWeaponItem.reset();
    if (c.weapon != ItemId::None) front.equipmentWeaponItem = Item(c.weapon);
    // Emptied for every row, since the check below expects exactly one sound for this blow.
    game.cues.queue.clear();
    // No frame is run before the sounds are read, so the routine has to queue its sound before it
    // first waits.
    game.routines.Start(
        &group, "SurvivorAttackAnimation",
        SurvivorBlow(game, group.Handle(), horde.Handle(), cue::BlowKind::Melee, false, false));
    const std::vector<std::string> sounds = Sounds(game);
    ASSERT_EQ(sounds.size(), 1u) << static_cast<int>(c.weapon);
    EXPECT_TRUE(sounds[0].starts_with(c.heard)) << sounds[0] << " for " << static_cast<int>(c.weapon);
  }
  // A shot is heard by its firearm elsewhere; the blow itself adds nothing.
  game.cues.queue.clear();
  game.routines.Start(&group, "SurvivorAttackFireArmAnimation",
                      SurvivorBlow(game, group.Handle(), horde.Handle(), cue::BlowKind::Shot, false, false));
  EXPECT_TRUE(Sounds(game).empty());
}

TEST_F(Melee, TheLastShotOfAStackRemovesIt) {
  CharacterGroup& group = *this->group;
  group.itemsInInventory.emplace_back(ItemId::FirearmAmmunition).uses = 1;
  group.itemsInInventory.emplace_back(ItemId::FirearmAmmunition).uses = 5;
  // The stack with one use left is taken first and disappears instead of staying at 0; the stack
  // of 5 is untouched, so one call takes one round in total.
  Remove1Ammo(group);
  ASSERT_EQ(group.itemsInInventory.size(), 1u);
  EXPECT_EQ(group.itemsInInventory.front().uses, 5);
}

TEST_F(Melee, TheAttackCostsAPointDropsTheWalkAndAHordeKilledToTheLastLeaves) {
  CharacterGroup& group = *this->group;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 2);
  // Twelve is exactly the health of the two zombies, so the horde is wiped out with nothing left
  // over.
  Fighters({12});
  // A walk still pending has to be cancelled together with the target mark on its cell, or the map
  // would go on showing a goal the group no longer has.
  group.hasPointToGo = true;
  group.currentPositionToGo = {2, 0};
  game.world.Cell({2, 0})->isTargetPosition = true;
  AttackCharacterGroupZombie(game, group, horde);
  EXPECT_EQ(group.actionPoints, 1);
  EXPECT_FALSE(group.hasPointToGo);
  EXPECT_FALSE(game.world.Cell({2, 0})->isTargetPosition);
  EXPECT_FALSE(horde.isCharacterGroupActive);
  EXPECT_FALSE(game.world.Cell({1, 0})->isOccupied);
  EXPECT_FALSE(group.canAction) << "not while the blow is shown";
  bool killText = false;
  for (const Cue& c : game.cues.queue) {
    // The result is assigned anew for every floating text, so the last one in the queue decides.
    if (const auto* t = std::get_if<cue::FloatingText>(&c)) killText = t->text == "2 Kills";
  }
  EXPECT_TRUE(killText);
  // The blow's display holds the group back; a second of game time lets it finish and return
  // control.
  small_world::Run(game, engine::Seconds{1});
  EXPECT_TRUE(group.canAction);
  // The player's own cell is the one still occupied, so the horde's cell was given up.
  EXPECT_EQ(tw::OccupiedCount(game), 1);
}

TEST_F(Melee, AMissOnABossShowsMissInTheLanguage) {
  CharacterGroup& group = *this->group;
  CharacterGroup& brute = tw::Horde(game, {1, 0}, 0);
  brute.typeOfZombieGroupValue = static_cast<int>(GroupType::Screamer);
  brute.listOfCharacters.push_back(CharacterStats::Zombie(4));
  Fighters({5});
  // The sole fighter is switched off, so the attack deals 0 to the boss and that zero is what
  // turns the text into a miss. The action point is spent all the same.
  group.listOfCharacters.front().isEnableToAttack = false;
  game.settings.language = 1;
  AttackCharacterGroupZombie(game, group, brute);
  bool miss = false;
  for (const Cue& c : game.cues.queue) {
    if (const auto* t = std::get_if<cue::FloatingText>(&c)) miss = t->text == "FALLÓ";
  }
  EXPECT_TRUE(miss);
  EXPECT_EQ(group.actionPoints, 1);
}

TEST_F(Melee, ACounterAttackThatKillsTheGroupEliminatesItAndLosesTheGame) {
  CharacterGroup& group = *this->group;
  CharacterGroup& brute = Brute(game, {1, 0});
  Fighters({1});
  // With 1 health and nobody else in the group, any blow that lands ends both the group and, as it
  // is the player's last, the game.
  group.listOfCharacters.front().currentHealth = 1;
  AttackCharacterGroupZombie(game, group, brute);
  EXPECT_FALSE(group.listOfCharacters.front().IsAlive()) << "the brute always lands its blows";
  EXPECT_FALSE(group.isCharacterGroupActive);
  EXPECT_FALSE(game.world.Cell({0, 0})->isOccupied);
  EXPECT_TRUE(Contains(game.console, "A survivor group has been eliminated"));
  EXPECT_TRUE(IsGameLost(game));
  EXPECT_TRUE(brute.isCharacterGroupActive);
  EXPECT_TRUE(Contains(game.console, "Damage done to Zombie Brute:"));
}

TEST_F(Melee, AVIPKilledByTheCounterAttackLosesAChallengeGame) {
  CharacterGroup& group = *this->group;
  CharacterGroup& brute = Brute(game, {1, 0});
  game.settings.isChallengeMode = true;
  Fighters({1, 1});
  group.listOfCharacters[0].isVIP = true;
  group.listOfCharacters[0].currentHealth = 1;
  // The second member survives and keeps the group active, so the loss can come only from the
  // V.I.P.'s death and not from having no group left.
  group.listOfCharacters[1].currentHealth = group.listOfCharacters[1].maxHealth = 100;
  group.listOfCharacters[1].isEnableToAttack = false;  // in the player's turn only the V.I.P. is struck
  AttackCharacterGroupZombie(game, group, brute);
  EXPECT_FALSE(group.listOfCharacters[0].IsAlive());
  EXPECT_TRUE(group.isCharacterGroupActive);
  EXPECT_TRUE(game.ui.hasVIPDied);
  EXPECT_TRUE(IsGameLost(game));
}

TEST_F(Melee, KillsAreReportedAndCountedOverEveryGame) {
  CharacterGroup& group = *this->group;
  std::vector<std::string> asked;
  game.achievements = std::make_unique<RecordedAchievements>(&asked);
  // One kill short of the threshold: the single zombie below brings the total over all games to
  // 100 and triggers the request.
  game.totals.totalZombiesKilled = 99;
  CharacterGroup& horde = tw::Horde(game, {1, 0}, 1);
  horde.willRewardItems = true;
  game.ui.selectedGroup = group.Handle();
  Fighters({6});
  AttackCharacterGroupZombie(game, group, horde);
  EXPECT_TRUE(Contains(game.console, "Zombies killed while attacking:  <color=#FFFFFFFF>1</color>"));
  EXPECT_EQ(group.itemsInInventory.size(), 1u) << "the horde's reward";
  EXPECT_TRUE(Contains(game.console, "After killing the zombies, the survivors found"));
  EXPECT_EQ(game.totals.totalZombiesKilled, 100);
  EXPECT_EQ(asked, std::vector<std::string>{"kill_100"});

  CharacterGroup& brute = Brute(game, {0, 1});
  // One health left makes the boss fall to the first blow, so its own counter and achievement can
  // be checked apart from the horde kills.
  brute.listOfCharacters.front().currentHealth = 1;
  AttackCharacterGroupZombie(game, group, brute);
  EXPECT_FALSE(brute.isCharacterGroupActive);
  EXPECT_EQ(game.totals.totalZombieBruteKilled, 1);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "kill_brute1"), asked.end());
}

}  // namespace
