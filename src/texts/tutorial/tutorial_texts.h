// The words of the tutorial that are not looked up by key: the basics the player has learned, as
// the tutorial's list ticks them off one by one.
#pragma once

#include <array>

#include "model/text.h"

inline constexpr std::array<Text, 6> kTutorialBasics{{
    {"The map and the turns", "El mapa y los turnos", "O mapa e os turnos"},
    {"The group panel", "El panel del grupo", "O painel do grupo"},
    {"The inventory", "El inventario", "O inventário"},
    {"Survivors and weapons", "Supervivientes y armas", "Sobreviventes e armas"},
    {"Walking and ending the turn", "Caminar y terminar el turno", "Andar e terminar o turno"},
    {"Fighting", "Luchar", "Lutar"},
}};
