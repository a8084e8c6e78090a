// The perk tooltip's wording: a perk's title and description, the requirements a member still
// lacks, and the keys of the professions and dog races, whose texts are in the text resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/perk_requirement.h"
#include "model/text.h"

struct CharacterStats;
class LocalizationManager;

// Perks 0..33; the timed perks 24..26 tell the member's turns left. Empty for any other number.
std::string PerkTitle(Language language, int perk);
std::string PerkDescription(Language language, const CharacterStats& member, int perk);
std::string RequirementLine(Language language, PerkRequirement requirement);
// The unmet requirements, one a line in the order of the perk's list; empty when all are met.
std::string UnmetRequirementLines(Language language, const CharacterStats& member, int perk);
// The localisation keys of a profession (50..66) or dog race (67..69); empty for any other id.
std::string PerkTitleKey(int id);
std::string PerkDescriptionKey(int id);

// What the perk tooltip shows; the requirements are empty when nothing is missing.
struct PerkTooltip {
  std::string title;
  std::string description;
  std::string requirements;
};
// A perk on offer (0..20 and 27..33), with the requirements the member still lacks; none for
// any other number.
std::optional<PerkTooltip> SetButtonTypeTooltip(Language language, const CharacterStats& member, int perk);
// A perk the member owns (0..33), or its profession or dog race from the text resource; none
// for any other number.
std::optional<PerkTooltip> SetButtonStaticTooltip(Language language, const LocalizationManager& texts,
                                                  const CharacterStats& member, int perk);
