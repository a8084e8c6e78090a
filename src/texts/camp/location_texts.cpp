/*
 * Turns a kind of place into its title and its list of areas. Both functions switch over the same
 * kinds and give an empty result for the two camps, so a new kind needs a case in each. The area
 * rows sit in constant tables that last for the whole run, and PlaceAreas hands out views of them
 * without copying. A row ties together an area's name, picture number and loot zone, and the order
 * of the rows is the order the caller receives.
 */
#include "texts/camp/location_texts.h"

#include <array>

namespace {

using Z = LootZone;

// clang-format off
constexpr std::array<AreaEntry, 4> kCity{{
    {{"Apartments and Houses", "Apartamentos y Casas", "Apartamentos e Casas"}, 0, Z::CityHomes},
    {{"Medical Facilities", "Instalaciones Medicas", "Instalações Médicas"}, 1, Z::CityMedical},
    {{"Commercial Stores", "Tiendas comerciales", "Lojas Comerciais"}, 2, Z::CityStores},
    {{"Utility Services", "Servicios de utilidad", "Serviços Utilitários"}, 3, Z::UtilityServices},
}};
// A place with a single area still gets a table of its own, so that PlaceAreas can return it like
// the longer ones.
constexpr std::array<AreaEntry, 1> kGasStation{{
    {{"Gas Station", "GASOLINERA", "POSTO DE GASOLINA"}, 4, Z::GasStation},
}};
// The last row has the same picture, 3, and the same loot zone as the city's utility services.
// Houses and stores have their own, so a change to the town's loot there leaves the city's alone.
constexpr std::array<AreaEntry, 3> kTown{{
    {{"Houses", "Casas", "Casas"}, 5, Z::TownHouses},
    {{"Commercial Stores", "Tiendas Comerciales", "Lojas Comerciais"}, 6, Z::TownStores},
    {{"Utility Services", "Servicios de Utilidad", "Serviços Utilitários"}, 3, Z::UtilityServices},
}};
constexpr std::array<AreaEntry, 2> kResearch{{
    {{"Advanced Diseases Research wing", "Ala Avanzada de la investigación de las Enfermedades",
      "Ala de pesquisa de Doenças Avançadas"}, 7, Z::ResearchDiseasesWing},
    {{"Medical wing", "Ala médica", "Ala Médica"}, 8, Z::ResearchMedicalWing},
}};
constexpr std::array<AreaEntry, 2> kMilitary{{
    {{"Weapons Depot", "Depósito de Armas", "Depósito de armas"}, 9, Z::MilitaryWeaponsDepot},
    {{"Common Area", "Área común", "Área comum"}, 10, Z::MilitaryCommonArea},
}};
constexpr std::array<AreaEntry, 2> kPowerPlant{{
    {{"Work Area", "Área de Trabajo", "Área de Trabalho"}, 11, Z::PowerPlantWorkArea},
    {{"Control Room", "Sala de Control", "Sala de Controle"}, 12, Z::PowerPlantControlRoom},
}};
constexpr std::array<AreaEntry, 2> kPrison{{
    {{"Prison Cells", "Células de Prisión", "Celas da Prisão"}, 13, Z::PrisonCells},
    {{"Administrative Offices", "Oficinas Administrativas", "Escritórios Administrativos"}, 14, Z::PrisonOffices},
}};
constexpr std::array<AreaEntry, 2> kFactory{{
    {{"Production area", "Área de producción", "Área de produção"}, 15, Z::FactoryProduction},
    {{"Offices", "Oficinas", "Escritórios"}, 16, Z::FactoryOffices},
}};
// Pictures 2 and 16 also serve the city's stores and the factory's offices, but the loot zones
// here are the airport's own. A picture number therefore does not identify an area.
constexpr std::array<AreaEntry, 2> kAirport{{
    {{"Terminals & Shopping Area", "Terminales y área de compras", "Terminais e Área comercial"}, 2, Z::AirportTerminals},
    {{"Administrative Area", "Área administrativa", "Área administrativa"}, 16, Z::AirportAdministration},
}};
// clang-format on

}  // namespace

Text PlaceTitle(LocationKind kind) {
  switch (kind) {
    case LocationKind::City: return {"CITY", "CIUDAD", "CIDADE"};
    case LocationKind::GasStation: return {"GAS STATION", "GASOLINERA", "POSTO DE GASOLINA"};
    case LocationKind::Town: return {"TOWN", "PUEBLO", "VILA"};
    case LocationKind::ResearchCenter:
      return {"RESEARCH CENTER", "CENTRO DE INVESTIGACIÓN", "CENTRO DE PESQUISA"};
    case LocationKind::MilitaryBase: return {"MILITARY BASE", "BASE MILITAR", "BASE MILITAR"};
    case LocationKind::PowerPlant: return {"POWER PLANT", "Usina de Energía", "Usina Elétrica"};
    case LocationKind::Prison: return {"Prison", "Prisión", "Prisão"};
    case LocationKind::IndustrialFactory:
      return {"Industrial Factory", "Fábrica Industrial", "Fábrica Industrial"};
    case LocationKind::Airport: return {"Airport", "Aeropuerto", "Aeroporto"};
    // The camps are named instead of being left to a default, which lets a compiler warn when a
    // new kind has no case.
    case LocationKind::PlayerCamp:
    case LocationKind::GangCamp: break;
  }
  // Reached by the camps and by a value outside the enumeration. The result is an empty Text.
  return {};
}

// The tables differ in length, from one row to four, and the span carries the count with it.
std::span<const AreaEntry> PlaceAreas(LocationKind kind) {
  switch (kind) {
    case LocationKind::City: return kCity;
    case LocationKind::GasStation: return kGasStation;
    case LocationKind::Town: return kTown;
    case LocationKind::ResearchCenter: return kResearch;
    case LocationKind::MilitaryBase: return kMilitary;
    case LocationKind::PowerPlant: return kPowerPlant;
    case LocationKind::Prison: return kPrison;
    case LocationKind::IndustrialFactory: return kFactory;
    case LocationKind::Airport: return kAirport;
    case LocationKind::PlayerCamp:
    case LocationKind::GangCamp: break;
  }
  // An empty span, so a loop over the areas of a camp simply runs zero times.
  return {};
}
