/*
 * Fills, queries and edits the six starting survivors, and turns them into one settings string and
 * back. Randomising deals from pools without repeats, while loading works on a copy that replaces
 * the slots only once every record has passed. Both leave the V.I.P. flags as they were.
 */
#include "frontend/survivor_choice.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/hex/random.h"
#include "model/names.h"
#include "save/record_fields.h"

namespace {

// The highest a stat can reach, with all five points on one and the others at 1: 10 - 5 + 1 = 6.
constexpr int kMaxStat = kStatPointsInAll - kStatCount + 1;

// clang-format off
constexpr std::array<std::string_view, kChoosablePortraits> kSurvivorNames{
    "Stewart", "Jonh", "Steven", "Kurt", "Russel", "Marco", "Jason", "Ernesto", "Keylon", "George",
    "Lee", "Mo", "Anthony", "Andrew", "Boris", "Xavier", "Nancy", "Sue", "Bertha", "Kathleen",
    "Cora", "Krystal", "Edna", "Kara", "Beverly", "Katherine", "Victoria", "Brooke", "Angela", "Kristy"};
// clang-format on

}  // namespace

std::string_view GetSurvivorNameById(int portrait) {
  if (portrait < 0 || portrait >= kChoosablePortraits) return {};
  return kSurvivorNames[static_cast<std::size_t>(portrait)];
}

void SurvivorChoice::GenerateRandomSurvivorsToPlayWith(engine::Random& random) {
  std::vector<int> portraits(kChoosablePortraits);
  std::iota(portraits.begin(), portraits.end(), 0);
  // The first six of the shuffled ids go to the slots, so no portrait repeats.
  random.Shuffle(portraits);
  std::vector<int> professions(kDrawnProfessions);
  std::iota(professions.begin(), professions.end(), 0);
  for (int i = 0; i < kSurvivorSlots; ++i) {
    SurvivorSlot& slot = slots[static_cast<std::size_t>(i)];
    slot.portrait = portraits[static_cast<std::size_t>(i)];
    // The pick indexes a list that shrinks by one per slot, so the bound is its current size;
    // sixteen entries cannot run out over six slots.
    const int pick = random.Range(0, static_cast<int>(professions.size()));
    slot.profession = professions[static_cast<std::size_t>(pick)];
    professions.erase(professions.begin() + pick);
    slot.name = std::string(GetSurvivorNameById(slot.portrait));
    // Each stat starts at its minimum of 1, and the five points then fall one by one, so the sum
    // is 10 and none are left.
    slot.stats = {1, 1, 1, 1, 1};
    for (int p = 0; p < kStatPointsToSpend; ++p)
      ++slot.stats[static_cast<std::size_t>(random.Range(0, kStatCount))];
    slot.pointsLeft = 0;
  }
}

bool SurvivorChoice::SurvivorsWithThisPortrait(int portrait) const {
  return std::any_of(slots.begin(), slots.end(),
                     [portrait](const SurvivorSlot& s) { return s.portrait == portrait; });
}

bool SurvivorChoice::SurvivorWithThisProfession(int profession) const {
  return std::any_of(slots.begin(), slots.end(),
                     [profession](const SurvivorSlot& s) { return s.profession == profession; });
}

void SurvivorChoice::SetSurvivorVIP(int slot) {
  for (int i = 0; i < kSurvivorSlots; ++i) slots[static_cast<std::size_t>(i)].vip = i == slot ? 1 : 0;
}

void SurvivorChoice::NameTheUnnamed() {
  for (SurvivorSlot& slot : slots) {
    // True for an empty name as well as one made only of spaces.
    if (slot.name.find_first_not_of(' ') == std::string::npos) slot.name = GetSurvivorNameById(slot.portrait);
  }
}

// Points left are not written, since loading works them out from the stats. A record looks like
// "3,Kurt,5,2,3,1,1,3,0".
std::string SurvivorChoice::GetSurvivorChoiceSaveFormat() const {
  std::string out;
  for (int i = 0; i < kSurvivorSlots; ++i) {
    const SurvivorSlot& s = slots[static_cast<std::size_t>(i)];
    if (i > 0) out += ';';
    out += std::to_string(s.portrait) + ',' + SanitizeName(s.name) + ',' + std::to_string(s.profession);
    for (const int stat : s.stats) out += ',' + std::to_string(stat);
    out += ',' + std::to_string(s.vip);
  }
  return out;
}

bool SurvivorChoice::LoadValuesFromPreviousGame(std::string_view stored) {
  const auto records = record::Split(stored, ';');
  if (records.size() < kSurvivorSlots) return false;
  // Starting from the current slots keeps their V.I.P. flags, and a failure part way leaves the
  // real slots untouched.
  std::array<SurvivorSlot, kSurvivorSlots> read = slots;
  for (int i = 0; i < kSurvivorSlots; ++i) {
    const auto fields = record::Split(records[static_cast<std::size_t>(i)], ',');
    // Eight fields are enough; the ninth, the V.I.P. flag, is not read.
    if (fields.size() < 2 + 1 + kStatCount) return false;
    SurvivorSlot& slot = read[static_cast<std::size_t>(i)];
    slot.portrait = record::ParseInt(fields[0]).value_or(0);
    slot.name = SanitizeSurvivorName(fields[1]);
    slot.profession = record::ParseInt(fields[2]).value_or(1);
    if (slot.portrait < 0 || slot.portrait >= kChoosablePortraits) return false;
    if (slot.profession < 0 || slot.profession >= kMenuProfessions) return false;
    int sum = 0;
    for (int s = 0; s < kStatCount; ++s) {
      const int stat = record::ParseInt(fields[3 + static_cast<std::size_t>(s)]).value_or(1);
      if (stat < 1 || stat > kMaxStat) return false;
      slot.stats[static_cast<std::size_t>(s)] = stat;
      sum += stat;
    }
    // Stats 2,2,2,1,1 add up to 8 and leave 2 points.
    slot.pointsLeft = std::max(0, kStatPointsInAll - sum);
  }
  slots = read;
  return true;
}
