// The six survivors a new game starts with, as the setup draws and edits them, and their stored
// form in the settings: six records "portrait,name,profession,str,spd,foc,end,int,vip" joined by ';'.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

inline constexpr int kSurvivorSlots = 6;
inline constexpr int kStatCount = 5;            // strength, speed, focus, endurance, intelligence
inline constexpr int kChoosablePortraits = 30;  // ids 0..29
inline constexpr int kMenuProfessions = 17;     // profession index p is the perk 50 + p
inline constexpr int kDrawnProfessions = 16;    // the priest is never drawn
inline constexpr int kStatPointsToSpend = 5;
inline constexpr int kStatPointsInAll = kStatCount + kStatPointsToSpend;

struct SurvivorSlot {
  int portrait = 0;
  std::string name;
  int profession = 0;
  std::array<int, kStatCount> stats{1, 1, 1, 1, 1};
  int pointsLeft = 0;
  int vip = 0;  // 1 for the V.I.P.
};

struct SurvivorChoice {
  std::array<SurvivorSlot, kSurvivorSlots> slots;
  int totalCharacterPoints = kStatPointsToSpend;

  SurvivorChoice() { slots[0].vip = 1; }

  // Six distinct portraits and professions (never the priest), names by portrait, five points
  // spread over each survivor's stats. The V.I.P. stays with its slot.
  void GenerateRandomSurvivorsToPlayWith(engine::Random& random);
  bool SurvivorsWithThisPortrait(int portrait) const;
  bool SurvivorWithThisProfession(int profession) const;
  void SetSurvivorVIP(int slot);
  // A survivor whose name was left blank takes its portrait's name again.
  void NameTheUnnamed();

  std::string GetSurvivorChoiceSaveFormat() const;
  // Takes portraits, names, professions and stats from a stored choice; the V.I.P. flags stay.
  // Each slot's points left become 10 less its stats, not below 0. A stored value with fewer
  // than six records, a short record, or a portrait, profession or stat out of range is
  // treated as absent: false, and nothing changes.
  bool LoadValuesFromPreviousGame(std::string_view stored);
};

// The fixed name of a choosable portrait; empty for any other id.
std::string_view GetSurvivorNameById(int portrait);
