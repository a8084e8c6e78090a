/*
 * Holds the table of what each perk asks for and checks a member against it. RequirementsOf gives
 * the conditions, Meets tests one, and UnmetRequirements keeps those that fail;
 * MeetsPerkRequirements only asks whether that list is empty, so the list and the yes-or-no answer
 * cannot disagree.
 */
#include "model/perk_requirement.h"

#include "model/character_stats.h"
#include "model/perk.h"

std::vector<PerkRequirement> RequirementsOf(int perk) {
  using K = RequirementKind;
  // Any id may come in: a perk without a case, or a profession or race id, reaches the default and
  // has no requirements.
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
      // Only the direct conditions are listed; those of the Chemist Expert perk itself are not
      // repeated here.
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
  // Reached only by a kind outside the enum, which counts as not met.
  return false;
}

std::vector<PerkRequirement> UnmetRequirements(const CharacterStats& member, int perk) {
  std::vector<PerkRequirement> unmet;
  for (const PerkRequirement& r : RequirementsOf(perk)) {
    // The order of RequirementsOf is kept. For Chemist Expert, a member at level 12 with
    // intelligence 4 is left with the single entry for intelligence 5.
    if (!Meets(member, r)) unmet.push_back(r);
  }
  return unmet;
}

bool MeetsPerkRequirements(const CharacterStats& member, int perk) {
  return UnmetRequirements(member, perk).empty();
}
