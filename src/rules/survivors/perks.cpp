/*
 * Maps chooser positions to perk numbers, decides which are offered to a survivor or a dog, and
 * sells one for a level point. BuyPerk repeats the display checks itself, so a refused purchase
 * changes nothing.
 */
#include "rules/survivors/perks.h"

#include "model/perk.h"

namespace {

constexpr int kFirstDogChoice = 19;

// Relies on the dog perks being numbered without gaps or strangers between these two.
bool IsDogPerk(int perk) { return perk >= ToInt(Perk::DogBackpack) && perk <= ToInt(Perk::GuardDogIII); }
bool IsSharedPerk(int perk) { return perk == ToInt(Perk::Evasion) || perk == ToInt(Perk::SmallBelly); }

}  // namespace

int PerkAtChoice(int position) {
  if (position < 0 || position >= kPerkChoiceCount) return -1;
  if (position < kFirstDogChoice) return position;
  return position - kFirstDogChoice + ToInt(Perk::DogBackpack);
}

bool IsPerkOffered(const CharacterStats& member, int position) {
  const int perk = PerkAtChoice(position);
  if (perk < 0 || member.HasPerk(perk)) return false;
  if (member.isDog) return IsDogPerk(perk) || IsSharedPerk(perk);
  return !IsDogPerk(perk);
}

bool CanChoosePerk(const CharacterStats& member) {
  return member.unspentLevelPoint > 0 && static_cast<int>(member.perks.size()) <= kMaxPerksToChoose;
}

bool BuyPerk(CharacterStats& member, int position) {
  const int perk = PerkAtChoice(position);
  // The order matters: a position outside the chooser gives perk -1, which IsPerkOffered rejects
  // before the requirements are looked up.
  if (!CanChoosePerk(member) || !IsPerkOffered(member, position) || !MeetsPerkRequirements(member, perk)) {
    return false;
  }
  member.perks.push_back(perk);
  --member.unspentLevelPoint;
  return true;
}
