// The kinds of place and of temporary point of interest, and the loot zones of their areas.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/text.h"

enum class LocationKind : std::int32_t {
  City = 0,
  GasStation = 1,
  Town = 2,
  ResearchCenter = 3,
  MilitaryBase = 4,
  PlayerCamp = 5,
  PowerPlant = 6,
  Prison = 7,
  IndustrialFactory = 8,
  GangCamp = 9,
  Airport = 10,
};

inline constexpr std::size_t kLocationKindCount = 11;

enum class TempLocationKind : std::int32_t {
  AbandonedCar = 0,  // 0..3 are the four looks of an abandoned car
  AbandonedCar2 = 1,
  AbandonedCar3 = 2,
  AbandonedCar4 = 3,
  Shack = 4,
  Farm = 5,
  PlaneCrash = 6,
  SatelliteArray = 7,
  MilitaryVehicle = 8,
  ChopperCrash = 9,
  TinyTown = 10,
};

constexpr bool IsAbandonedCar(TempLocationKind kind) {
  return static_cast<int>(kind) >= 0 && static_cast<int>(kind) <= 3;
}

// The loot table and explored share that an area of a place stands for.
enum class LootZone : std::int32_t {
  CityHomes = 0,  // also every pair of place and area that names no zone
  CityMedical = 1,
  CityStores = 2,
  UtilityServices = 3,  // shared by the city and the towns
  GasStation = 4,
  TownHouses = 5,
  TownStores = 6,
  MilitaryWeaponsDepot = 7,
  MilitaryCommonArea = 8,
  ResearchDiseasesWing = 9,
  ResearchMedicalWing = 10,
  PowerPlantWorkArea = 11,
  PowerPlantControlRoom = 12,
  PrisonCells = 13,
  PrisonOffices = 14,
  FactoryProduction = 15,
  FactoryOffices = 16,
  AirportTerminals = 17,
  AirportAdministration = 18,
  Runway = 19,  // cleared, not explored; no loot
};

// The label of each kind; towns and factories take theirs from the tables below by number, the
// player's camp from its name.
// clang-format off
inline constexpr std::array<Text, kLocationKindCount> kLocationKindNames{{
    {"New Hope City", "Nueva Esperanza Ciudad ", "Nova Esperança Cidade"},
    {"Gas Station", "Gasolinera", "Posto de Gasolina"},
    {"Town", "Pueblo", "Vila"},
    {"Research Center", "Centro de Investigación", "Centro de Pesquisa"},
    {"Military Base", "Base Militar", "Base Militar"},
    {"Encampment", "Campamento", "Acampamento"},
    {"Power Plant", "Usina de Energía", "Usina Elétrica"},
    {"Prison", "Prisión", "Prisão"},
    {"Industrial Factory", "Fábrica Industrial", "Fábrica Industrial"},
    {"Encampment", "Campamento", "Acampamento"},
    {"New Hope Airport", "Aeropuerto de Nueva Esperanza", "Aeroporto da Nova Esperança"},
}};

inline constexpr std::array<Text, 3> kTownNames{{
    {"Mercy Town", "Pueblo de Misericordia", "Vila da Misericordiosa"},
    {"Goodwinds", "Goodwinds", "Goodwinds"},
    {"Fairhaven Town", "Pueblo de Fairhaven", "Vila de Fairhaven"},
}};

inline constexpr std::array<Text, 2> kFactoryNames{{
    {"Starline Works", "Starline Works", "Starline Works"},
    {"Manufacturing Corp", "Manufacturing Corp", "Manufacturing Corp"},
}};
// clang-format on
