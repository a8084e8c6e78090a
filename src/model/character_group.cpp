/*
 * Answers questions about a group by walking its member list, and keeps its damage tally and
 * wood-cutting order. Members are named by their position in the list, so a position found here
 * holds only until the list changes. Searches that find nobody return -1.
 */
#include "model/character_group.h"

#include <algorithm>

#include "engine/hex/random.h"

int CharacterGroup::GetNumberOfAliveCharacters() const {
  return static_cast<int>(std::count_if(listOfCharacters.begin(), listOfCharacters.end(),
                                        [](const CharacterStats& c) { return c.IsAlive(); }));
}

// Collects the living positions first, so a single draw is enough: with members 0, 2 and 3 alive,
// a draw of 1 gives position 2. With nobody alive, no random number is drawn.
int CharacterGroup::ReturnRandomAliveCharIndex(engine::Random& random) const {
  std::vector<int> alive;
  for (int i = 0; i < static_cast<int>(listOfCharacters.size()); ++i) {
    if (listOfCharacters[static_cast<std::size_t>(i)].IsAlive()) alive.push_back(i);
  }
  return alive.empty() ? -1
                       : alive[static_cast<std::size_t>(random.Range(0, static_cast<int>(alive.size())))];
}

int CharacterGroup::GetMaxCarryValue() const {
  int total = 0;
  for (const CharacterStats& c : listOfCharacters) total += c.GetCarryValueOfCharacter();
  return total;
}

// Two builders and one other member on the same building give 5.
int CharacterGroup::GetNumberOfCharactersBuildBuilding(int buildingIndex) const {
  int work = 0;
  for (const CharacterStats& c : listOfCharacters) {
    if (c.currentJob != Job::Building || c.currentBuildingWorking != buildingIndex) continue;
    work += c.HasProfession(Profession::Builder) ? 2 : 1;
  }
  return work;
}

// Returns the first match in list order, so the result stays the same while the list does.
int CharacterGroup::GetPositionOfProfession(Profession profession) const {
  for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
    if (listOfCharacters[i].IsAlive() && listOfCharacters[i].HasProfession(profession))
      return static_cast<int>(i);
  }
  return -1;
}

// Overwrites whatever job those members had; dogs and the dead keep theirs.
void CharacterGroup::SetCollectWoodFromLoad() {
  isChoppingWood = true;
  for (CharacterStats& c : listOfCharacters) {
    if (c.IsAlive() && !c.isDog) c.currentJob = Job::Lumberer;
  }
}

// Adds up the hits of a turn: 3 and then 4 on one member give 7. A negative position is ignored.
void CharacterGroup::RecordDamageTaken(int memberIndex, int value) {
  if (memberIndex < 0) return;
  const auto index = static_cast<std::size_t>(memberIndex);
  if (damageToTakeEachChar.size() < listOfCharacters.size())
    damageToTakeEachChar.resize(listOfCharacters.size());
  // Covers a position past the current member list. Growing fills with zeros and keeps the sums
  // already there.
  if (index >= damageToTakeEachChar.size()) damageToTakeEachChar.resize(index + 1);
  damageToTakeEachChar[index] += value;
}

bool CharacterGroup::HasBinoculars() const {
  return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                     [](const CharacterStats& c) { return c.HasBinoculars(); });
}

bool CharacterGroup::HasNightVisionGoggles() const {
  return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                     [](const CharacterStats& c) { return c.HasNightVisionGoggles(); });
}

bool CharacterGroup::HasDogGermanShepherd() const {
  return std::any_of(listOfCharacters.begin(), listOfCharacters.end(), [](const CharacterStats& c) {
    // Race ids share the perk list with everything else, so the dog flag is tested as well.
    return c.isDog && c.HasDogRace(DogRace::GermanShepherd);
  });
}
