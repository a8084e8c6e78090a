#include "rules/survivors/perks.h"

#include "model/perk.h"

namespace {

constexpr int kFirstDogChoice = 19;

bool IsDogPerk(int perk) { return perk >= ToInt(Perk::DogBackpack) && perk <= ToInt(Perk::GuardDogIII); }
bool IsSharedPerk(int perk) { return perk == ToInt(Perk::Evasion) || perk == ToInt(Perk::SmallBelly); }

}  // namespace

int PerkAtChoice(int position) {
  if (position < 0 || position >= kPerkChoiceCount) return -1;
  if (position < kFirstDogChoice) return position;
  return position - kFirstDogChoice + ToInt(Perk::DogBackpack);
}

std::vector<PerkRequirement> RequirementsOf(int perk) {
  using K = RequirementKind;
  switch (static_cast<Perk>(perk)) {
    case Perk::SharpshooterII: return {{K::Perk, ToInt(Perk::SharpshooterI)}};
    case Perk::SharpshooterIII: return {{K::Perk, ToInt(Perk::SharpshooterII)}};
    case Perk::SavageII: return {{K::Perk, ToInt(Perk::SavageI)}};
    case Perk::SavageIII: return {{K::Perk, ToInt(Perk::SavageII)}};
    case Perk::MunitionsExpert: return {{K::Level, 5}};
    case Perk::Craftsmanship: return {{K::Level, 8}};
    case Perk::GunExpert: return {{K::Level, 10}};
    case Perk::ChemistExpert: return {{K::Level, 12}, {K::Intelligence, 5}};
    case Perk::VirologistExpert:
      return {{K::Level, 20}, {K::Perk, ToInt(Perk::ChemistExpert)}, {K::Intelligence, 8}};
    case Perk::TrainingII: return {{K::Perk, ToInt(Perk::TrainingI)}};
    case Perk::TrainingIII: return {{K::Perk, ToInt(Perk::TrainingII)}};
    case Perk::GuardDogII: return {{K::Perk, ToInt(Perk::GuardDogI)}};
    case Perk::GuardDogIII: return {{K::Perk, ToInt(Perk::GuardDogII)}};
    default: return {};
  }
}

bool Meets(const CharacterStats& member, PerkRequirement requirement) {
  switch (requirement.kind) {
    case RequirementKind::Perk: return member.HasPerk(requirement.value);
    case RequirementKind::Level: return member.currentLevel >= requirement.value;
    case RequirementKind::Intelligence: return member.GetIntelligence() >= requirement.value;
  }
  return false;
}

std::vector<PerkRequirement> UnmetRequirements(const CharacterStats& member, int perk) {
  std::vector<PerkRequirement> unmet;
  for (const PerkRequirement& r : RequirementsOf(perk)) {
    if (!Meets(member, r)) unmet.push_back(r);
  }
  return unmet;
}

bool MeetsPerkRequirements(const CharacterStats& member, int perk) {
  return UnmetRequirements(member, perk).empty();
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
  if (!CanChoosePerk(member) || !IsPerkOffered(member, position) || !MeetsPerkRequirements(member, perk)) {
    return false;
  }
  member.perks.push_back(perk);
  --member.unspentLevelPoint;
  return true;
}
