/*
 * Most of this code answers questions about a group by walking its member list, and the rest
 * changes jobs, membership, action points and reputation. Small templates carry the shared loops:
 * one asks whether a living member passes a test, one sums a value over the living, and one picks
 * a random matching position. Dead members remain in the list, so whether a query skips them
 * matters. Positions and pointers refer to that list and hold only until it changes.
 */
#include "rules/survivors/group.h"

#include <algorithm>

#include "engine/hex/random.h"
#include "model/map_generator.h"
#include "rules/world/map_queries.h"

namespace {

// A dog's race is looked up among its perks, so the race number is what HasPerk is given.
constexpr int kHuskyRace = ToInt(DogRace::Husky);
constexpr int kStarvingLevel = 20;  // a member this hungry says so

template <class Test>
bool AnyAlive(const CharacterGroup& group, Test test) {
  // The life check comes before the test, so callers need not repeat it. An empty or fully dead
  // group gives false.
  return std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                     [&](const CharacterStats& c) { return c.IsAlive() && test(c); });
}

template <class Test>
int RandomPositionWhere(const CharacterGroup& group, engine::Random& random, Test test) {
  // Matching positions are collected first so that each is drawn from equally, however the matches
  // are spread. The caller's test decides whether the dead count, and -1 means no match.
  std::vector<int> positions;
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    if (test(group.listOfCharacters[i])) positions.push_back(static_cast<int>(i));
  }
  return positions.empty() ? -1 : random.Pick(positions);
}

template <class Value>
int SumAlive(CharacterGroup& group, Value value) {
  int total = 0;
  // Members are passed as non-const because the damage getters used with this helper are called on
  // a non-const member.
  for (CharacterStats& c : group.listOfCharacters) {
    if (c.IsAlive()) total += value(c);
  }
  return total;
}

}  // namespace

std::vector<CharacterStats*> ListOfAliveCharacters(CharacterGroup& group) {
  std::vector<CharacterStats*> alive;
  for (CharacterStats& c : group.listOfCharacters) {
    // The pointers lead into the group's own vector, so adding or removing a member can leave them
    // dangling; use them before the list changes.
    if (c.IsAlive()) alive.push_back(&c);
  }
  return alive;
}

bool GroupOnlyHasDogs(const CharacterGroup& group) {
  // The test is that no living human is left, so it is also true for an empty group or one whose
  // members are all dead.
  return !AnyAlive(group, [](const CharacterStats& c) { return !c.isDog; });
}

bool HasDogHusky(const CharacterGroup& group) {
  // A dead husky counts here too, unlike in the queries built on AnyAlive.
  return std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                     [](const CharacterStats& c) { return c.isDog && c.HasPerk(kHuskyRace); });
}

int GetMaxTotalAttack(CharacterGroup& group) {
  return SumAlive(group, [](CharacterStats& c) { return c.GetMaxDamage(); });
}

int GetMinTotalAttack(CharacterGroup& group) {
  return SumAlive(group, [](CharacterStats& c) { return c.GetMinDamage(); });
}

int GetMaxTotalFireArmAttack(CharacterGroup& group) {
  // Members without a firearm add 0, so this total is at most the one from GetMaxTotalAttack when
  // damage is not negative.
  return SumAlive(group, [](CharacterStats& c) { return c.HoldsFirearm() ? c.GetMaxDamage() : 0; });
}

int GetMinTotalFireArmAttack(CharacterGroup& group) {
  return SumAlive(group, [](CharacterStats& c) { return c.HoldsFirearm() ? c.GetMinDamage() : 0; });
}

int GetTotalHealthOfAllGroupCombined(const CharacterGroup& group) {
  int total = 0;
  for (const CharacterStats& c : group.listOfCharacters) {
    if (c.IsAlive()) total += c.currentHealth;
  }
  return total;
}

int GetTotalStat(const CharacterGroup& group, int statNumber) {
  int total = 0;
  for (const CharacterStats& c : group.listOfCharacters) {
    // The dead are skipped before the stat is chosen. Numbers 0 to 4 select strength, speed,
    // focus, endurance and intelligence, and another number gives 0.
    if (!c.IsAlive()) continue;
    switch (statNumber) {
      case 0: total += c.GetStrength(); break;
      case 1: total += c.GetSpeed(); break;
      case 2: total += c.GetFocus(); break;
      case 3: total += c.GetEndurance(); break;
      case 4: total += c.GetIntelligence(); break;
      default: return 0;
    }
  }
  return total;
}

int GetPowerAttack(CharacterGroup& group) {
  // A zombie group's power is its head count, and its member list is not consulted.
  if (group.IsZombieGroup()) return group.numberOfZombies;
  int total = 0;
  // This sum runs over the whole list with no life check, which sets it apart from
  // GetMaxTotalAttack.
  for (CharacterStats& c : group.listOfCharacters) total += c.GetMaxDamage();
  return total;
}

int GetPowerAttack(const CharacterGroup& group) {
  if (group.IsZombieGroup()) return group.numberOfZombies;
  int total = 0;
  for (const CharacterStats& c : group.listOfCharacters) total += c.GetMaxDamage();
  return total;
}

// The firearm, intelligence and speaker queries look at the living only: a corpse fires no
// shot, meets no requirement and says nothing.
bool HasCharactersWithFirearms(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.HoldsFirearm(); });
}

bool HasAtLeast1FireArmCharacterEnable(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.HoldsFirearm() && c.isEnableToAttack; });
}

bool HasAtLeastOneCharWithZImmunitySkill(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.HasPerk(Perk::VirologistExpert); });
}

bool HasVipDeath(const CharacterGroup& group) {
  // The living are of no interest here, so the list is searched directly instead of through
  // AnyAlive.
  return std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                     [](const CharacterStats& c) { return c.isVIP && !c.IsAlive(); });
}

bool HasAnInfectedCharacter(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.IsCharacterInfected(); });
}

bool HasButcherPerkSomeone(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.HasPerk(Perk::Butcher); });
}

int GetProfessionPos(const CharacterGroup& group, Profession profession) {
  // A negative position, meaning nobody was found, becomes 0. Callers that index the list with the
  // result get the first member then, and cannot tell the two cases apart, so they must check for
  // the profession beforehand if it matters.
  return std::max(group.GetPositionOfProfession(profession), 0);
}

int GetPhilosopherPos(const CharacterGroup& group) {
  return GetProfessionPos(group, Profession::Philosopher);
}
int GetPriestPos(const CharacterGroup& group) { return GetProfessionPos(group, Profession::Priest); }
int GetPoliticianPos(const CharacterGroup& group) { return GetProfessionPos(group, Profession::Politician); }

bool HasAnyCharacterExploring(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.currentJob == Job::Exploring; });
}

std::vector<CharacterStats*> GetListOfCharactersExploring(CharacterGroup& group) {
  std::vector<CharacterStats*> exploring;
  for (CharacterStats& c : group.listOfCharacters) {
    // The condition matches HasAnyCharacterExploring, so a true answer there means this list is
    // not empty.
    if (c.IsAlive() && c.currentJob == Job::Exploring) exploring.push_back(&c);
  }
  return exploring;
}

int GetCharacterPos(const CharacterGroup& group, const CharacterStats& member) {
  for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i) {
    // Members are compared by address, not by content, so a copy of a member gives -1 and two
    // identical members are still told apart.
    if (&group.listOfCharacters[i] == &member) return static_cast<int>(i);
  }
  return -1;
}

bool HasCharacterWithHunger(const CharacterGroup& group) {
  return AnyAlive(group, [](const CharacterStats& c) { return c.IsHungry(); });
}

int GetRandomCharacterWithHunger(const CharacterGroup& group, engine::Random& random) {
  // The limit is this file's own, at 20 or below, and not IsHungry. A group can therefore have a
  // hungry member while this still returns -1.
  return RandomPositionWhere(
      group, random, [](const CharacterStats& c) { return c.IsAlive() && c.hungryLevel <= kStarvingLevel; });
}

int GetGroupIntelligence(const CharacterGroup& group) {
  if (group.listOfCharacters.empty()) return 0;
  int total = 0;
  for (const CharacterStats& c : group.listOfCharacters) total += c.GetIntelligence();
  // The average is over the whole list, the dead included, and is rounded down: 5, 4 and 4 make
  // 13, and 13 / 3 gives 4. The empty group was answered above to avoid dividing by zero.
  return total / static_cast<int>(group.listOfCharacters.size());
}

bool HasAtLeastOneCharWithIntelligence(const CharacterGroup& group, int atLeastThisValue) {
  return AnyAlive(group, [=](const CharacterStats& c) { return c.GetIntelligence() >= atLeastThisValue; });
}

bool IsCharacterExploring(const CharacterGroup& group, int indexOfCharacter, LocationKind kind) {
  // A position of -1 from one of the searches ends here as false instead of reaching the list.
  if (indexOfCharacter < 0 || indexOfCharacter >= static_cast<int>(group.listOfCharacters.size()))
    return false;
  // The field holds the kind of location as a plain int, hence the cast. The member's job is not
  // looked at.
  return group.listOfCharacters[static_cast<std::size_t>(indexOfCharacter)].typeOfLocationExploring ==
         static_cast<int>(kind);
}

bool IsCharacterInPossibleEventLocations(const CharacterGroup& group, int indexOfCharacter) {
  using enum LocationKind;
  for (const LocationKind kind : {City, Town, ResearchCenter, PowerPlant, Prison, IndustrialFactory}) {
    if (IsCharacterExploring(group, indexOfCharacter, kind)) return true;
  }
  return false;
}

bool HasSniperOnAWatchTower(const MapGenerator& world, const CharacterGroup& group) {
  const bool onCamp = IsPointPlayerEncampment(world, group.currentPositionCell);
  // The camp is checked first, so off camp the members are not searched. The watching job and the
  // rifle must belong to the same member; a watcher with another weapon next to an idle sniper
  // does not count.
  return onCamp && std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                               [](const CharacterStats& c) {
                                 return c.currentJob == Job::Watching &&
                                        c.IsEquippedWith(ItemId::SniperRifle);
                               });
}

int GetIDOfFrontCharacter(const CharacterGroup& group) {
  if (group.listOfCharacters.empty()) return 0;
  // A negative index is raised to 0 before the cast, since it would otherwise turn into a huge
  // unsigned number.
  const auto front = static_cast<std::size_t>(std::max(group.currentIndexOfFrontCharacter, 0));
  // An index past the end, such as 5 in a group of three, falls back to the first member.
  return group.listOfCharacters[front < group.listOfCharacters.size() ? front : 0].characterID;
}

int CountMembersWithJob(const CharacterGroup& group, Job job) {
  // The count is by job alone, so members count whether alive or not.
  return static_cast<int>(std::count_if(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                                        [job](const CharacterStats& c) { return c.currentJob == job; }));
}

int GetNumberOfFarmers(const CharacterGroup& group) {
  return static_cast<int>(
      std::count_if(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                    [](const CharacterStats& c) { return c.HasProfession(Profession::Farmer); }));
}

namespace {

int WorkUnits(const CharacterGroup& group, Job job) {
  int work = 0;
  for (const CharacterStats& c : group.listOfCharacters) {
    // A member with Craftsmanship does the work of two: three members on the job, one of them with
    // the perk, make 4 units. The result is therefore work, not a head count.
    if (c.currentJob == job) work += c.HasPerk(Perk::Craftsmanship) ? 2 : 1;
  }
  return work;
}

}  // namespace

int GetNumberOfCraftingWorkers(const CharacterGroup& group) { return WorkUnits(group, Job::Crafting); }
int GetNumberOfMedCraftingWorkers(const CharacterGroup& group) { return WorkUnits(group, Job::Producing); }

void RemoveMembersFromJob(CharacterGroup& group, Job job) {
  for (CharacterStats& c : group.listOfCharacters) {
    // Members on other jobs keep theirs; just those on the given job become idle.
    if (c.currentJob == job) c.currentJob = Job::None;
  }
}

void RemoveCharactersFromRepairingCar(CharacterGroup& group) { RemoveMembersFromJob(group, Job::Repairing); }
void RemoveAllCraftingJob(CharacterGroup& group) { RemoveMembersFromJob(group, Job::Crafting); }
void RemoveAllCraftingMedJob(CharacterGroup& group) { RemoveMembersFromJob(group, Job::Producing); }

void RemoveCharacterAt(CharacterGroup& group, int charNumber) {
  if (charNumber < 0 || charNumber >= static_cast<int>(group.listOfCharacters.size())) return;
  // The members behind the removed one move down by one, so positions and pointers kept from
  // before no longer fit.
  group.listOfCharacters.erase(group.listOfCharacters.begin() + charNumber);
}

void RemoveRandomCharacter(CharacterGroup& group, engine::Random& random) {
  // Members already leaving are passed over, so they are not picked a second time. If nobody
  // qualifies the position is -1, which RemoveCharacterAt ignores.
  RemoveCharacterAt(group, RandomPositionWhere(group, random, [](const CharacterStats& c) {
                      return c.IsAlive() && !c.isCharacterLeaving;
                    }));
}

void ResetActionPoints(CharacterGroup& group) {
  const bool limping =
      std::any_of(group.listOfCharacters.begin(), group.listOfCharacters.end(),
                  [](const CharacterStats& c) { return c.HasALegAmputated() && !c.HasLegProsthetic(); });
  group.actionPoints = limping ? 1 : 2;
  // This comes last so that it overrides the limping result: a group with only dogs alive gets 3
  // points, or 4 with a husky, whatever was set above.
  if (GroupOnlyHasDogs(group)) group.actionPoints = HasDogHusky(group) ? 4 : 3;
}

void AllowCanAction(CharacterGroup& group) { group.canAction = true; }

int ReputationBand(int reputation) {
  // The lower bound belongs to the better band: a reputation of exactly kNeutralFrom gives 1 and
  // one of exactly kFriendlyFrom gives 2.
  if (reputation < kNeutralFrom) return 0;
  return reputation < kFriendlyFrom ? 1 : 2;
}

void SetReputation(MapGenerator& world, CharacterGroup& group, int valueToAddTake) {
  // The value is a change, not a new level, and the result stays within 0 to 100: 95 plus 10 gives
  // 100, and 3 minus 5 gives 0.
  group.currentReputation = std::clamp(group.currentReputation + valueToAddTake, 0, 100);
  // The camp's display is updated after the clamp, so its band comes from the stored value.
  UpdateReputationVisual(world, group);
}

void UpdateReputationVisual(MapGenerator& world, const CharacterGroup& group) {
  // Away from an NPC encampment there is nothing to show, so the changed reputation is just kept
  // in the group.
  if (!IsCharacterInNPCEncampment(world, group)) return;
  // The location is looked up by the group's cell and may be null, in which case the display is
  // left alone.
  if (Location* camp = GetLocationWithThePoint(world, group.currentPositionCell)) {
    camp->UpdateReputationOfGroupOwner(ReputationBand(group.currentReputation), group.numberOfZombies);
  }
}
