/*
 * Turns a token into a horde, a special zombie or a gang by setting its type, faction, behaviour,
 * members and reward flag. The groups share their fields: numberOfZombies is a head count for
 * zombies but the gang's id for a gang, so read it only with the faction in mind.
 * SetFactionSettings gives a restored group its reward flag again, through the same DrawReward
 * that new zombie groups use.
 */
#include "rules/survivors/composition.h"

#include <algorithm>
#include <vector>

#include "model/game_manager.h"
#include "model/group_kinds.h"
#include "rules/survivors/founding.h"

namespace {

constexpr int kGangCount = 10;
constexpr int kGangActionPoints = 2;

constexpr int ToInt(GroupType t) { return static_cast<int>(t); }

bool IsCommonHordeCode(int code) { return code >= 0 && code <= 3; }

// Guards the calls of GetDifficulty that choose a horde's size or a special zombie.
bool IsKnownDifficulty(int difficulty) { return difficulty >= 0 && difficulty <= 2; }

// The reward of destroying a group of this code, drawn as a new group of the code draws it.
bool DrawReward(GameManager& game, int code) {
  if (!IsCommonHordeCode(code) && !IsSpecialZombieCode(code)) return false;
  const int oneIn = RewardOneIn(static_cast<GroupType>(code));
  // With oneIn at 4 the draw is 0 to 3 and only 0 wins, a chance of one in four. Zero or less
  // means no reward and skips the draw.
  return oneIn > 0 && game.random.Range(0, oneIn) == 0;
}

void AddSpecialZombie(GameManager& game, CharacterGroup& group, GroupType type) {
  if (!IsKnownDifficulty(game.settings.gameDifficulty)) return;
  group.listOfCharacters.push_back(
      CharacterStats::Zombie(SpecialZombieType(type, game.settings.GetDifficulty())));
}

void StopWoodCutting(CharacterGroup& group) { group.isChoppingWood = false; }

}  // namespace

void SetTypeOfZombieGroup(GameManager& game, CharacterGroup& group, int typeOfGroup,
                          int numberOfZombiesToSet) {
  StopWoodCutting(group);
  group.isCharacterGroupActive = true;
  group.typeOfZombieGroupValue = typeOfGroup;
  // Cleared first, so a code that is neither a common horde nor a special zombie leaves no old
  // reward on the token.
  group.willRewardItems = false;
  if (IsCommonHordeCode(typeOfGroup)) {
    group.isControllable = false;
    group.supportFaction = Faction::Zombie;
    group.characterGroupBehavior = BehaviourOfTypeCode(typeOfGroup);
    if (numberOfZombiesToSet != 0) {
      group.numberOfZombies = numberOfZombiesToSet;
    } else if (IsKnownDifficulty(game.settings.gameDifficulty)) {
      const SizeRange size = HordeSize(static_cast<GroupType>(typeOfGroup), game.settings.GetDifficulty());
      // The upper bound of Range is excluded, so the 1 lets the largest size come up: sizes 5 to 8
      // are drawn as Range(5, 9).
      group.numberOfZombies = game.random.Range(size.min, size.max + 1);
    }
    GenerateCommonZombieGroup(group, group.numberOfZombies);
    group.willRewardItems = DrawReward(game, typeOfGroup);
  } else if (IsSpecialZombieCode(typeOfGroup)) {
    group.isControllable = false;
    group.supportFaction = Faction::Zombie;
    group.characterGroupBehavior = BehaviourOfTypeCode(typeOfGroup);
    group.numberOfZombies = 1;
    AddSpecialZombie(game, group, static_cast<GroupType>(typeOfGroup));
    group.willRewardItems = DrawReward(game, typeOfGroup);
  }
}

void SetTypeOfSurvivorGroup(GameManager& game, CharacterGroup& group, int typeOfGroup, int difficultyOfGroup,
                            bool alreadyGotID, int idToSet) {
  StopWoodCutting(group);
  group.typeOfZombieGroupValue = typeOfGroup;
  if (typeOfGroup == 0) {
    // A new id replaces whatever the caller passed, and it is -1 when all ten are taken.
    if (!alreadyGotID) idToSet = GeneratePossibleNPCGroupNamesAndFlagID(game);
    // The 0 stored above only asks for a gang; the token keeps the GangDefender code.
    group.typeOfZombieGroupValue = ToInt(GroupType::GangDefender);
    // This is where GeneratePossibleNPCGroupNamesAndFlagID later looks to see which ids are in
    // use.
    group.numberOfZombies = idToSet;
    group.isControllable = false;
    group.supportFaction = Faction::NpcSurvivor;
    group.characterGroupBehavior = GroupBehavior::Defender;
    GenerateSurvivorsForNPCSurvivorGroup(game, group, difficultyOfGroup);
    group.currentIndexOfFrontCharacter = GeneratePossiblePlayerCharacterID(game);
    group.currentBehaviourNPC = GangMood::Calm;
    group.willRewardItems = true;
    group.currentGroupState = GangState::Normal;
    // Six gangs in seven start with a standing of 5 to 14, the seventh with 37 to 59.
    group.currentReputation =
        game.random.Range(0, 7) != 0 ? game.random.Range(5, 15) : game.random.Range(37, 60);
  }
  // These two lines apply to every type, also to one other than 0, which gets no members here.
  group.isCharacterGroupActive = true;
  group.actionPoints = kGangActionPoints;
}

void GenerateSurvivorsForNPCSurvivorGroup(GameManager& game, CharacterGroup& group, int groupDifficulty) {
  group.listOfCharacters.clear();
  // A groupDifficulty of 10 gives 6 to 9 members.
  const int n = game.random.Range(kGangSizeMin, groupDifficulty);
  for (int i = 0; i < n; ++i) AddNewNPCSurvivor(game, group);
}

void AddCommonZombieGroup(CharacterGroup& group, int zombiesToAdd) {
  GenerateCommonZombieGroup(group, zombiesToAdd);
}

void AddNewNPCSurvivor(GameManager& game, CharacterGroup& group) {
  group.listOfCharacters.push_back(CharacterStats::GangMember(game.settings.GetDifficulty(), game.random));
}

void SetNPCGroupWeaponsLevel(GameManager& game, CharacterGroup& group, int levelToSet) {
  for (CharacterStats& c : group.listOfCharacters) {
    c.SetWeaponLevel(levelToSet, game.random);
    c.RefreshStats();
  }
}

void SetFactionSettings(GameManager& game, CharacterGroup& group) {
  if (!group.isCharacterGroupActive) return;
  switch (group.supportFaction) {
    // Drawn afresh, so a restored horde may carry a reward that it lacked before, or lose one.
    case Faction::Zombie: group.willRewardItems = DrawReward(game, group.typeOfZombieGroupValue); break;
    case Faction::NpcSurvivor: group.willRewardItems = true; break;
    case Faction::Survivor: break;
  }
}

int GeneratePossibleNPCGroupNamesAndFlagID(GameManager& game) {
  std::vector<int> free;
  for (int id = 0; id < kGangCount; ++id) {
    // Only active gangs hold an id, so the id of a gang that is no longer active can be given out
    // again.
    const bool used = std::any_of(game.world.listOfCharacterGroups.begin(),
                                  game.world.listOfCharacterGroups.end(), [id](const CharacterGroup& g) {
                                    return g.isCharacterGroupActive && g.IsGang() && g.numberOfZombies == id;
                                  });
    if (!used) free.push_back(id);
  }
  return free.empty() ? -1 : game.random.Pick(free);
}
