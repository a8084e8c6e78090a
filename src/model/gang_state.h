// The gangs: their names and camps by gang id, and the state of the talk with one of them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/group_handle.h"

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

// The player's options in a talk, in the panel's order, and the gang's demands.
enum class DiplomacyOption : int { Trades = 0, Gift = 1, Resources = 2, Supplies = 3, Survivor = 4 };
inline constexpr int kDiplomacyOptions = 5;
enum class GangDemand : int { Items = 2, Survivor = 4 };             // the only two labels ever lit
enum class ReputationCue : int { None = 0, Better = 1, Worse = 2 };  // the "++" and "--" of the panel

// What the talk panel shows: made once when the talk opens and changed only by the talk's own
// answers, so drawing the panel again draws nothing new.
struct DiplomaticTalk {
  GroupHandle gang;
  GroupHandle player;
  std::string speech;  // the gang's last line, in the language it was said in
  std::array<bool, kDiplomacyOptions> optionLit{};
  std::array<bool, kDiplomacyOptions> demandLit{};
  bool acceptShown = false;
  bool refuseShown = false;
  bool continueShown = false;
  ReputationCue reputationCue = ReputationCue::None;
  bool hasSelectedACharacter = false;  // a card of the talking group was clicked since it opened
  int selectedCharacterIndex = 0;
  bool isTradePanelOpen = false;
  bool isOfferPanelOpen = false;  // the inventory is shown to choose a gift
};

struct DiplomacyState {
  std::vector<int> possibleNpcNameAndFlagIds;  // free gang ids, rebuilt before every draw
  Stance currentStance = Stance::None;         // fixed when a talk opens
  int chooseDiplomacy = -1;
  int messageToPlayerEvent = -1;
  DiplomaticTalk talk;  // meaningful while the talk panel is open
};
