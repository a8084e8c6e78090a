// The location panel's wording: each kind of place's title and the names of its areas, and the
// labels of the explored share, the runway and the job cards.
#pragma once

#include <span>

#include "model/location_kind.h"
#include "model/text.h"

// One area of a place: its name, its picture's number and its loot type.
struct AreaEntry {
  Text name;
  int picture;
  LootZone loot;
};

// The panel's title for the kind, and its areas in tile order; none for the camps.
Text PlaceTitle(LocationKind kind);
std::span<const AreaEntry> PlaceAreas(LocationKind kind);

inline constexpr Text kExplored{"Explored: {n}%", "Explorado: {n}%", "Explorado: {n}%"};
inline constexpr Text kCleared{"Cleared: {n}%", "Limpio: {n}%", "Limpo: {n}%"};
inline constexpr Text kClearTheRunway{"Clear the runway for a safe landing",
                                      "Clear the runway for a safe landing",
                                      "Clear the runway for a safe landing"};
inline constexpr Text kExploringJob{"Exploring", "Explorando", "Explorando"};
inline constexpr Text kCleaningJob{"Cleaning", "Limpiando", "Limpando"};
inline constexpr Text kBuildingJob{"Building", "Construyendo", "Construindo"};
inline constexpr Text kRestingCard{"z z z z\n{n} Turns", "z z z z\n{n} Turnos", "z z z z\n{n} Turnos"};
inline constexpr Text kTrainingCard{"{n} Turns", "{n} Turns", "{n} Turns"};
