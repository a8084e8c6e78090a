// What a member needs before a perk can be bought, as the chooser greys it and the perk tooltip
// lists it.
#pragma once

#include <vector>

struct CharacterStats;

enum class RequirementKind { Perk, Level, Intelligence };

// One condition of a perk: owning perk `value`, a level of at least `value`, or an effective
// intelligence (equipment included) of at least `value`.
struct PerkRequirement {
  RequirementKind kind;
  int value;
};

// Every requirement of the perk, in the order the tooltip lists them.
std::vector<PerkRequirement> RequirementsOf(int perk);
bool Meets(const CharacterStats& member, PerkRequirement requirement);
std::vector<PerkRequirement> UnmetRequirements(const CharacterStats& member, int perk);
bool MeetsPerkRequirements(const CharacterStats& member, int perk);
