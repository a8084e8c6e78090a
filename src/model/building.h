// The seventeen camp buildings, their names, maximum condition and work to build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/text.h"

// Numbers the camp buildings so that each value is also the row of that building in kBuildings.
// Index turns a value into that row and BuildingInfo returns the row by reference, so a lookup
// needs no search. Enum, kBuildingCount and table therefore have to change together and keep the
// same order.
enum class Building : std::uint8_t {
  CansAndWire = 0,
  WatchTower = 1,
  MotionSensors = 2,
  // The table row gives this one 200, and kConcreteWallCondition stands apart from the table, so
  // code that reads BuildingInfo alone gets 200 even for a concrete wall.
  Wall = 3,
  SpikedWall = 4,
  WireFence = 5,
  ElectricFence = 6,
  GroundTraps = 7,
  Houses = 8,
  SolarPanels = 9,
  Gym = 10,
  Library = 11,
  Workshop = 12,
  Laboratory = 13,
  RadioTower = 14,
  WaterTower = 15,
  Garage = 16,
};

// Sizes kBuildings. If it is raised without a new row, the table still compiles and ends in a
// zeroed entry; with more rows than this it does not compile.
inline constexpr std::size_t kBuildingCount = 17;

// Does no range check, so a Building cast from a number must be 0..16 before it is used as a row.
constexpr std::size_t Index(Building b) { return static_cast<std::size_t>(b); }

// The building field repeats the row's own position, which makes the order of the table readable;
// BuildingInfo goes by position and does not compare it.
struct BuildingEntry {
  Building building;
  Text name;
  int maxCondition;
  int workToBuild;
};

// The wall holds 500 once it is made of concrete.
inline constexpr int kConcreteWallCondition = 500;

// clang-format off
inline constexpr std::array<BuildingEntry, kBuildingCount> kBuildings{{
    {Building::CansAndWire,   {"Can and Wire", "Latas y alambres", "Latas e Fio"},                 100,  24},
    {Building::WatchTower,    {"Watch Tower", "Torre de vigilancia", "Torre de Vigia"},            80,   44},
    {Building::MotionSensors, {"Motion Sensors", "Sensores de movimiento", "Sensores de movimento"}, 600, 70},
    {Building::Wall,          {"Wall", "Muros de madera", "Muros de madeira"},                     200,  50},
    {Building::SpikedWall,    {"Spiked Wall", "Muro de espetos", "Muros de Espetos"},              150,  84},
    {Building::WireFence,     {"Wire Fence", "Cerca de alambre", "Cerca de arame"},                300, 120},
    {Building::ElectricFence, {"Electric Fence", "Cerca electrica", "Cerca eletrica"},             80,   80},
    {Building::GroundTraps,   {"Ground Traps", "Trampas de tierra", "Armadilhas Terrestres"},      50,   36},
    {Building::Houses,        {"Houses", "Casas de madera", "Casas de madeira"},                   150, 150},
    {Building::SolarPanels,   {"Solar Panels", "Paneles solares", "Paineis solares"},              100,  96},
    {Building::Gym,           {"Gym", "Gimnasio", "Academia"},                                     100, 120},
    {Building::Library,       {"Library", "Biblioteca", "Biblioteca"},                             100, 120},
    {Building::Workshop,      {"Workshop", "Taller", "Oficina"},                                   100, 120},
    {Building::Laboratory,    {"Laboratory", "Laboratorio", "Laboratorio"},                        100, 120},
    {Building::RadioTower,    {"Radio Tower", "Torre de radio", "Torre de rádio"},                 100, 120},
    {Building::WaterTower,    {"Water Tower", "Torre de Agua", "Torre de Água"},                   100,  84},
    {Building::Garage,        {"Garage", "Garaje", "Garagem"},                                     100, 100},
}};
// clang-format on

constexpr const BuildingEntry& BuildingInfo(Building b) { return kBuildings[Index(b)]; }
