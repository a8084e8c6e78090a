// Perks, professions and dog races: the ids a member keeps in its perk list, and their names.
// A survivor's first entry is its profession, a dog's its race.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/text.h"

enum class Perk : std::int32_t {
  SharpshooterI = 0,
  SharpshooterII = 1,
  SharpshooterIII = 2,
  GoodEyes = 3,
  SavageI = 4,
  SavageII = 5,
  SavageIII = 6,
  Evasion = 7,
  UpliftedSpirit = 8,
  SmallBelly = 9,
  MunitionsExpert = 10,
  Butcher = 11,
  Craftsmanship = 12,
  Adaptive = 13,
  Junkie = 14,
  LightFoot = 15,
  GunExpert = 16,
  ChemistExpert = 17,
  VirologistExpert = 18,
  Afraid = 19,
  Scared = 20,
  Encouraged = 21,
  Confident = 22,
  ZVirusImmunity = 23,
  WellRested = 24,
  PainkillerAddiction = 25,
  Blinded = 26,
  DogBackpack = 27,
  TrainingI = 28,
  TrainingII = 29,
  TrainingIII = 30,
  GuardDogI = 31,
  GuardDogII = 32,
  GuardDogIII = 33,
};

// Stored in the perk list as perk ids; the new-game editor's profession index n is id n + 50.
enum class Profession : std::int32_t {
  Police = 50,
  Doctor = 51,
  Builder = 52,
  Electrician = 53,
  Psychologist = 54,
  Nurse = 55,
  Soldier = 56,
  Farmer = 57,
  Brawler = 58,
  Philosopher = 59,
  Mechanic = 60,
  Politician = 61,
  Athlete = 62,
  Architect = 63,
  Student = 64,
  Chef = 65,
  Priest = 66,
};

enum class DogRace : std::int32_t {
  Rottweiler = 67,
  GermanShepherd = 68,
  Husky = 69,
};

inline constexpr int kPerkCount = 34;
inline constexpr int kFirstProfession = 50;
inline constexpr int kProfessionCount = 17;
inline constexpr int kFirstDogRace = 67;
inline constexpr int kDogRaceCount = 3;

constexpr int ToInt(Perk p) { return static_cast<int>(p); }
constexpr int ToInt(Profession p) { return static_cast<int>(p); }
constexpr int ToInt(DogRace r) { return static_cast<int>(r); }

constexpr bool IsProfessionId(int id) {
  return id >= kFirstProfession && id < kFirstProfession + kProfessionCount;
}
constexpr bool IsDogRaceId(int id) { return id >= kFirstDogRace && id < kFirstDogRace + kDogRaceCount; }

extern const std::array<Text, kPerkCount> kPerkNames;
extern const std::array<Text, kDogRaceCount> kDogRaceNames;
