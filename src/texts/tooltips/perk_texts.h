// The perk tooltip's wording: a perk's title and description, the requirements a member still
// lacks, and the keys of the professions and dog races, whose texts are in the text resources.
#pragma once

#include <string>
#include <string_view>

#include "model/perk_requirement.h"
#include "model/text.h"

struct CharacterStats;

// Perks 0..33; the timed perks 24..26 tell the member's turns left. Empty for any other number.
std::string PerkTitle(Language language, int perk);
std::string PerkDescription(Language language, const CharacterStats& member, int perk);
std::string RequirementLine(Language language, PerkRequirement requirement);
// The unmet requirements, one a line in the order of the perk's list; empty when all are met.
std::string UnmetRequirementLines(Language language, const CharacterStats& member, int perk);
// The localisation keys of a profession (50..66) or dog race (67..69); empty for any other id.
std::string PerkTitleKey(int id);
std::string PerkDescriptionKey(int id);
