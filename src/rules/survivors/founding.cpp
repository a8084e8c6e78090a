/*
 * Groups are filled with members here, and the pool of free portrait ids is kept. A new game
 * parses the setting into six survivors, adds them to a player group, and then hands out the kit,
 * because the medic bags depend on who is in the group. Newcomers start as a random survivor, get
 * their id, name and profession, and have their stats refreshed last. The portrait pool lives in
 * the game object and is rebuilt from the groups in the world before an id is drawn.
 */
#include "rules/survivors/founding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "model/game_manager.h"
#include "model/names.h"
#include "rules/survivors/inventory.h"
#include "save/record_fields.h"

namespace {

// The record's fields are read by position, so this count and the indexes in ParseRecord must
// change together.
constexpr int kFieldCount = 9;
constexpr int kStartingLineOfSight = 2;

// clang-format off
constexpr std::array kStartingKit{
    ItemId::CannedFood, ItemId::CannedFood2, ItemId::CannedFood3, ItemId::CannedFood, ItemId::CannedFood2,
    ItemId::SurvivalTents, ItemId::Handgun, ItemId::Handgun, ItemId::Knife, ItemId::Knife,
    ItemId::BaseballBat, ItemId::Knife, ItemId::FirearmAmmunition,
};
// clang-format on

// The whole number of a field within [lo, hi], or the default.
int FieldOr(const std::vector<std::string_view>& fields, std::size_t i, int lo, int hi, int fallback) {
  // ParseRecord has already turned away short records, so this guards against an index beyond the
  // record.
  if (i >= fields.size()) return fallback;
  const std::optional<int> value = record::ParseInt(fields[i]);
  // An out-of-range number is replaced, not clamped: portrait 45 with a limit of 39 becomes 0, the
  // default, not 39.
  return value && *value >= lo && *value <= hi ? *value : fallback;
}

CustomSurvivor ParseRecord(std::string_view record) {
  CustomSurvivor s;
  const std::vector<std::string_view> fields = record::Split(record, ',');
  // A short record is a broken one: every field takes its default.
  if (fields.size() < kFieldCount) return s;
  s.portraitId = FieldOr(fields, 0, 0, kPeoplePortraitCount - 1, 0);
  s.name = SanitizeSurvivorName(fields[1]);
  s.professionIndex = FieldOr(fields, 2, 0, kProfessionCount - 1, 1);
  s.strength = FieldOr(fields, 3, 1, kMaxTrainedAttribute, 1);
  s.speed = FieldOr(fields, 4, 1, kMaxTrainedAttribute, 1);
  s.focus = FieldOr(fields, 5, 1, kMaxTrainedAttribute, 1);
  s.endurance = FieldOr(fields, 6, 1, kMaxTrainedAttribute, 1);
  s.intelligence = FieldOr(fields, 7, 1, kMaxTrainedAttribute, 1);
  // The full int range is allowed, so any whole number but 0 marks a VIP, while text that is not a
  // number gives 0 and no VIP.
  s.isVIP = FieldOr(fields, 8, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0) != 0;
  return s;
}

void MakePlayerGroup(CharacterGroup& group) {
  SetFirstSurvivorPlayerGroup(group);
  // Sight, activity and the right to act are set here for both a new game and a split, so the two
  // kinds of group start alike.
  group.lineOfSight = kStartingLineOfSight;
  group.isCharacterGroupActive = true;
  group.canAction = true;
}

CharacterStats Recruit(GameManager& game, int charID) {
  CharacterStats c = CharacterStats::RandomSurvivor(game.random);
  c.characterID = charID;
  // The name is looked up by id, so the id has to be set first.
  c.SetNameById();
  c.RandomProfession(game.random);
  // Stats are refreshed after the profession is drawn, so that they take it into account.
  c.RefreshStats();
  return c;
}

}  // namespace

std::vector<CustomSurvivor> ParseCustomSurvivors(std::string_view setting) {
  const std::vector<std::string_view> records = record::Split(setting, ';');
  std::vector<CustomSurvivor> survivors;
  // The result has six entries whatever the setting holds: missing records become default
  // survivors and records past the sixth are ignored.
  for (std::size_t i = 0; i < kCustomSurvivorCount; ++i) {
    survivors.push_back(i < records.size() ? ParseRecord(records[i]) : CustomSurvivor{});
  }
  return survivors;
}

void GenerateRandomListOfCharactersForFirstPlayerGroup(GameManager& /*game*/, CharacterGroup& group,
                                                       std::string_view customSurvivorSetting) {
  MakePlayerGroup(group);
  for (const CustomSurvivor& s : ParseCustomSurvivors(customSurvivorSetting)) {
    // The setting stores professions from 0, so the first profession's number is added to reach
    // the enum value.
    CharacterStats c = CharacterStats::NewGameSurvivor(
        s.portraitId, s.name, static_cast<Profession>(kFirstProfession + s.professionIndex), s.strength,
        s.speed, s.focus, s.endurance, s.intelligence);
    c.isVIP = s.isVIP;
    c.RefreshStats();
    group.listOfCharacters.push_back(std::move(c));
  }
  // This must follow the loop, since GetMedicBags counts the doctors already in the group.
  InsertInventoryForSurvival(group);
}

void SetFirstSurvivorPlayerGroup(CharacterGroup& group) {
  group.supportFaction = Faction::Survivor;
  group.isControllable = true;
}

void InsertInventoryForSurvival(CharacterGroup& group) {
  for (const ItemId id : kStartingKit) GiveItemToGroupAccordingToID(group, id);
  GetMedicBags(group);
}

void GetMedicBags(CharacterGroup& group) {
  for (const CharacterStats& c : group.listOfCharacters) {
    // Two doctors bring two bags; a group without one gets none.
    if (c.HasProfession(Profession::Doctor)) GiveItemToGroupAccordingToID(group, ItemId::MedicBag);
  }
}

void CreateCharacterGroup(CharacterGroup& group, std::vector<CharacterStats> members) {
  MakePlayerGroup(group);
  for (CharacterStats& c : members) group.listOfCharacters.push_back(std::move(c));
}

void AddNewCharacterBasedWithID(GameManager& game, CharacterGroup& group, int charID) {
  group.listOfCharacters.push_back(Recruit(game, charID));
}

void AddNewCharacterBasedWithID(GameManager& game, CharacterGroup& group, int charID, int setHealth) {
  CharacterStats c = Recruit(game, charID);
  // The health is set after Recruit has refreshed the stats, so the given value is the one that
  // stays.
  c.currentHealth = setHealth;
  group.listOfCharacters.push_back(std::move(c));
}

void AddNewAmputatedCharacterBasedWithID(GameManager& game, CharacterGroup& group, int charID) {
  CharacterStats c = CharacterStats::RandomSurvivor(game.random);
  // The limb goes before RefreshStats, so the stats are worked out for the amputated member. This
  // is why Recruit, which refreshes on its own, is not used.
  c.AmputateRandomLimb(game.random);
  c.characterID = charID;
  c.SetNameById();
  c.RandomProfession(game.random);
  c.RefreshStats();
  group.listOfCharacters.push_back(std::move(c));
}

void AddNewRandomDogCharacter(GameManager& game, CharacterGroup& group, int randomDog) {
  CharacterStats c = CharacterStats::RandomSurvivor(game.random);
  c.characterID = kDogPortraitFirst + (randomDog == 1 || randomDog == 2 ? randomDog : 0);
  c.isDog = true;
  c.SetDogByRace(game.language());
  c.RefreshStats();
  group.listOfCharacters.push_back(std::move(c));
}

void GenerateCommonZombieGroup(CharacterGroup& group, int zombiesToGenerate) {
  for (int i = 0; i < zombiesToGenerate; ++i) group.listOfCharacters.push_back(CharacterStats::Zombie(0));
}

void SetPossiblePlayerIDs(GameManager& game) {
  // Ids are appended without clearing, so the list must be empty before the call or each id would
  // appear twice.
  for (int id = 0; id < kPeoplePortraitCount; ++id) game.possiblePlayerCharactersListOfIDs.push_back(id);
}

void SetPossiblePlayerIDsAfterInit(GameManager& game) {
  std::vector<int> used;
  for (const CharacterGroup& g : game.world.listOfCharacterGroups) {
    if (!g.isCharacterGroupActive) continue;
    if (g.IsPlayerGroup() && g.isControllable) {
      // Dead members stay in the list and still count, so a newcomer does not get the face of a
      // corpse in the group.
      for (const CharacterStats& c : g.listOfCharacters) used.push_back(c.characterID);
    } else if (g.IsGang()) {
      // For a gang this field holds a portrait id rather than a position in its member list.
      used.push_back(g.currentIndexOfFrontCharacter);
    }
  }
  game.possiblePlayerCharactersListOfIDs.clear();
  for (int id = 0; id < kPeoplePortraitCount; ++id) {
    if (std::find(used.begin(), used.end(), id) == used.end())
      game.possiblePlayerCharactersListOfIDs.push_back(id);
  }
}

int GeneratePossiblePlayerCharacterID(GameManager& game) {
  // The pool is rebuilt right before the draw, so deaths, departures and newcomers since the last
  // call are taken into account. The drawn id is not removed; it counts as used once a member
  // carries it.
  SetPossiblePlayerIDsAfterInit(game);
  return game.random.Pick(game.possiblePlayerCharactersListOfIDs);
}
