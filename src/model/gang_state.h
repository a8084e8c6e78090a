// The gangs: their names and camps by gang id, and the state of the talk with one of them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

inline constexpr int kGangIdsInPlay = 10;  // ids are drawn from 0..9

struct GangName {
  std::string_view gang;
  std::string_view camp;
};

// The same in every language.
inline constexpr std::array<GangName, 16> kGangNames{{
    {"The Watchers Gang", "Eagle's Nest"},
    {"Wheely Bills", "Hillbills"},
    {"Blackbeard's Clan", "Vengeance's Lair"},
    {"Black Hand of the Apocalypse", "Black Temple"},
    {"Crimson Sabre", "Ironplace"},
    {"Pixel Cats", "Cat's Lair"},
    {"Triarch Gang", "The Place"},
    {"Unlucky Red Fangs", "Lucky Houses"},
    {"Nerds of the Apocalypse", "The Convention"},
    {"Furious Angels", "Skygrounds"},
    {"Jackal Riders", "The Garage"},
    {"Ruby Rider Company", "Rubby Minefield"},
    {"Grizzly Serpents", "Serpents's Nest"},
    {"The Reapers", "Soulstone"},
    {"The Soulless Ones", "The Zombie's Place"},
    {"Black Hand Tribe", "Red Refuge"},
}};

enum class Stance : int { None = -1, Hostile = 0, Neutral = 1, Friendly = 2 };

struct DiplomacyState {
  std::vector<int> possibleNpcNameAndFlagIds;  // free gang ids, rebuilt before every draw
  Stance currentStance = Stance::None;         // fixed when a talk opens
  int chooseDiplomacy = -1;
  int messageToPlayerEvent = -1;
};
