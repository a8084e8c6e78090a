// One token on the map: a player group, a gang or a zombie horde, with its members and inventory.
#pragma once

#include <vector>

#include "engine/hex/hex_point.h"
#include "model/character_stats.h"
#include "model/faction.h"
#include "model/group_handle.h"
#include "model/item.h"

inline constexpr int kMaxGroupMembers = 30;
inline constexpr int kTradeDealsOffered = 4;
inline constexpr int kTurnsBetweenDeals = 20;

struct CharacterGroup {
  // Kind and pool state.
  Faction supportFaction = Faction::Survivor;
  GroupBehavior characterGroupBehavior = GroupBehavior::Migration;
  int typeOfZombieGroupValue = 0;  // a GroupType
  int numberOfZombies = 0;         // a horde's size, a gang's id 0..9
  bool isControllable = false;
  bool isCharacterGroupActive = false;
  bool hasSpawned = true;  // taken from the pool and not yet given back
  bool willRewardItems = false;

  // Members and inventory.
  std::vector<CharacterStats> listOfCharacters;
  std::vector<Item> itemsInInventory;
  int currentIndexOfFrontCharacter = 0;
  int idOfPreviousFrontChar = 0;
  bool changedFrontCharacter = false;
  bool frontCharacterDidNotHadAmmo = false;
  std::vector<int> damageToTakeEachChar;  // by member position, this turn; see RecordDamageTaken

  // Action and orders.
  int actionPoints = 0;
  bool canAction = false;
  bool hasPointToGo = false;
  engine::HexPoint currentPositionToGo;
  bool isChoppingWood = false;
  bool isGuardMode = false;
  int lineOfSight = 0;

  // Position and noise.
  engine::HexPoint currentPositionCell;
  engine::HexPoint pointWithSound;
  bool hasHeardSound = false;
  bool hasMadeNoise = false;
  engine::HexPoint currentHomePoint;
  bool facingLeft = false;
  bool isSeen = false;           // in the player's line of sight, so the token is shown
  bool isInsidePlace = false;    // faded into the camp or place it stands on
  bool isZombieAlarmed = false;  // a seen horde or gang shows its alert mark
  bool isHiddenAboard = false;   // the survivors boarded a rescue aircraft; the token still holds its cell

  // Gang relations.
  int currentReputation = 0;  // 0..100
  std::vector<int> currentTradeDeals;
  int turnsUntilNewDeal = 0;
  GangMood currentBehaviourNPC = GangMood::Calm;
  GangState currentGroupState = GangState::Normal;
  int currentBehaviourController = 0;
  int maxBehaviourController = 0;
  int counterUntilTurnHostile = 0;

  // Car.
  bool isInsideCar = false;
  int currentIndexOfCarDriving = -1;  // into the world's cars

  // Set by the pool; survives the reset of a token handed out again.
  GroupHandle handle;

  GroupHandle Handle() const { return handle; }
  GroupType Type() const { return static_cast<GroupType>(typeOfZombieGroupValue); }
  bool IsPlayerGroup() const { return supportFaction == Faction::Survivor; }
  bool IsGang() const { return supportFaction == Faction::NpcSurvivor; }
  bool IsZombieGroup() const { return supportFaction == Faction::Zombie; }
  bool IsFree() const { return !isCharacterGroupActive && !hasSpawned; }

  // The member at this position, none past either end.
  CharacterStats* MemberAt(int index) {
    if (index < 0 || index >= static_cast<int>(listOfCharacters.size())) return nullptr;
    return &listOfCharacters[static_cast<std::size_t>(index)];
  }
  const CharacterStats* MemberAt(int index) const {
    if (index < 0 || index >= static_cast<int>(listOfCharacters.size())) return nullptr;
    return &listOfCharacters[static_cast<std::size_t>(index)];
  }

  int GetNumberOfAliveCharacters() const;
  // The position of a uniformly chosen living member; -1 when none lives.
  int ReturnRandomAliveCharIndex(engine::Random& random) const;
  // Slots: every member adds its carry value, the dead until they are removed.
  int GetMaxCarryValue() const;
  int GetCurrentMaxCarryValue() const { return static_cast<int>(itemsInInventory.size()); }
  bool InventoryIsFull() const { return GetCurrentMaxCarryValue() >= GetMaxCarryValue(); }
  // The work a turn on a building: members on the building job there, 2 for a builder.
  int GetNumberOfCharactersBuildBuilding(int buildingIndex) const;
  // A living member with this profession, or -1.
  int GetPositionOfProfession(Profession profession) const;
  bool HasAliveProfession(Profession profession) const { return GetPositionOfProfession(profession) >= 0; }

  // Sight aids carried by any member, in either utility slot.
  bool HasBinoculars() const;
  bool HasNightVisionGoggles() const;
  bool HasDogGermanShepherd() const;

  // The group cuts wood: every living member that is not a dog is on the lumberer job. The
  // member records do not hold that job, so a load brings it back this way too.
  void SetCollectWoodFromLoad();

  void RecordDamageTaken(int memberIndex, int value);
  void ClearDamageTaken() { damageToTakeEachChar.assign(listOfCharacters.size(), 0); }
};
