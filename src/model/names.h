// Names: the fixed first names of the portraits, who is a man or a woman, and the cleaning of
// every name the player types.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int kPeoplePortraitCount = 40;  // ids 0..39; 40..42 are the dogs
inline constexpr int kDogPortraitFirst = 40;
inline constexpr int kPortraitCount = 43;

extern const std::array<std::string_view, kPeoplePortraitCount> kPortraitFirstNames;

// Ids below this are men, from it on women; the dogs count as female, as the naming has always
// left them.
inline constexpr int kFirstWomanPortrait = 16;

// Whether the survivor of this portrait is a woman: the one rule for records, lines and events.
constexpr bool IsFemalePortrait(int portraitId) { return portraitId >= kFirstWomanPortrait; }

// The fixed first name of a person's portrait; empty for any other id.
std::string_view PortraitFirstName(int portraitId);

// A typed name, without the characters that separate saved fields (",", ";", ":") and without
// control characters. The empty name is allowed.
std::string SanitizeName(std::string_view typed);
