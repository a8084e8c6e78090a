// Names: the fixed first names of the portraits, who is a man or a woman, and the cleaning of
// every name the player types.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int kPeoplePortraitCount = 40;  // ids 0..39; 40..42 are the dogs
inline constexpr int kDogPortraitFirst = 40;
inline constexpr int kPortraitCount = 43;

extern const std::array<std::string_view, kPeoplePortraitCount> kPortraitFirstNames;

// Portraits 0..15 are men and 16..29 women; 30..34 (Roy, Bob, Jeb, Billy, Lonnie) are men, as
// their names and faces are, and 35..39 women. The dogs count as female, as the naming has always
// left them.
inline constexpr int kFirstWomanPortrait = 16;
inline constexpr int kLaterMenPortraits = 30;  // Roy, the first of the five later men
inline constexpr int kLaterWomenPortraits = 35;

// Whether the survivor of this portrait is a woman: the one rule for records, lines and events.
constexpr bool IsFemalePortrait(int portraitId) {
  if (portraitId < kFirstWomanPortrait) return false;
  return portraitId < kLaterMenPortraits || portraitId >= kLaterWomenPortraits;
}

// The fixed first name of a person's portrait; empty for any other id.
std::string_view PortraitFirstName(int portraitId);

// A typed name, without the characters that separate saved fields (",", ";", ":") and without
// control characters. The empty name is allowed.
std::string SanitizeName(std::string_view typed);

// The most characters of a survivor's name: as many as the card and every label that shows the
// name show whole.
inline constexpr std::size_t kSurvivorNameLength = 16;

// A survivor's name as typed or pasted: sanitised, then cut to its first kSurvivorNameLength
// characters.
std::string SanitizeSurvivorName(std::string_view typed);
