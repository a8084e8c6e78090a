/*
 * Moves the exploration of a place forward one step at a time and reads it back as a percentage.
 * The kind of place and the zone give an area index, the index picks the counter and the step, and
 * the counter is held at 100. The airport's runway goes another way: it has its own percentage,
 * and on reaching 100 it sets the rescue plane's quest slot and brings the plane in. Reading the
 * whole place averages the areas and leaves the runway out.
 */
#include "rules/locations/exploring.h"

#include <algorithm>
#include <array>

#include "model/game_manager.h"
#include "model/location.h"
#include "rules/events/evacuations.h"
#include "rules/locations/jobs.h"
#include "rules/world/map_queries.h"

namespace {

// Percent a turn by the item-quantity setting 0, 1, 2.
using Steps = std::array<float, 3>;

constexpr Steps kCitySteps{0.006F, 0.005F, 0.004F};
// At setting 1 the one area of a gas station takes about 2000 steps of 0.05 to go from 0 to 100.
constexpr Steps kGasStationSteps{0.07F, 0.05F, 0.03F};
constexpr Steps kTownSteps{0.02F, 0.015F, 0.01F};
constexpr Steps kResearchSteps{0.02F, 0.015F, 0.01F};
constexpr Steps kMilitarySteps{0.08F, 0.07F, 0.06F};
constexpr Steps kPowerPlantSteps{0.04F, 0.03F, 0.02F};
constexpr Steps kPrisonSteps{0.05F, 0.04F, 0.03F};
constexpr Steps kFactorySteps{0.04F, 0.035F, 0.03F};
constexpr Steps kAirportArea1Steps{0.03F, 0.02F, 0.01F};
constexpr Steps kAirportArea2Steps{0.04F, 0.03F, 0.02F};
constexpr float kRunwayStep = 0.2F;

// The caller uses the result without a null test. That holds because the kinds listed here are the
// same nine for which AreaOfZone can give an area; a kind added there needs its steps here too.
const Steps* StepsOf(LocationKind kind, int area) {
  switch (kind) {
    case LocationKind::City: return &kCitySteps;
    case LocationKind::GasStation: return &kGasStationSteps;
    case LocationKind::Town: return &kTownSteps;
    case LocationKind::ResearchCenter: return &kResearchSteps;
    case LocationKind::MilitaryBase: return &kMilitarySteps;
    case LocationKind::PowerPlant: return &kPowerPlantSteps;
    case LocationKind::Prison: return &kPrisonSteps;
    case LocationKind::IndustrialFactory: return &kFactorySteps;
    case LocationKind::Airport: return area == 0 ? &kAirportArea1Steps : &kAirportArea2Steps;
    default: return nullptr;
  }
}

void HoldAreasAtFull(Location& place) {
  for (float& a : place.locationAreaExplored) {
    if (a >= kFullyExplored) a = kFullyExplored;
  }
}

float Mean(const Location& place, int areas) {
  float sum = 0;
  for (int i = 0; i < areas; ++i) sum += place.locationAreaExplored[static_cast<std::size_t>(i)];
  return sum / static_cast<float>(areas);
}

}  // namespace

// The same zone can be another area elsewhere: utility services are area 3 in a city and 2 in a
// town. So the index means something only together with the kind of place.
int AreaOfZone(LocationKind kind, LootZone zone) {
  using Z = LootZone;
  switch (kind) {
    case LocationKind::City:
      return zone == Z::CityHomes         ? 0
             : zone == Z::CityMedical     ? 1
             : zone == Z::CityStores      ? 2
             : zone == Z::UtilityServices ? 3
                                          : -1;
    case LocationKind::GasStation: return zone == Z::GasStation ? 0 : -1;
    case LocationKind::Town:
      return zone == Z::TownHouses ? 0 : zone == Z::TownStores ? 1 : zone == Z::UtilityServices ? 2 : -1;
    case LocationKind::ResearchCenter:
      return zone == Z::ResearchDiseasesWing ? 0 : zone == Z::ResearchMedicalWing ? 1 : -1;
    case LocationKind::MilitaryBase:
      return zone == Z::MilitaryWeaponsDepot ? 0 : zone == Z::MilitaryCommonArea ? 1 : -1;
    case LocationKind::PowerPlant:
      return zone == Z::PowerPlantWorkArea ? 0 : zone == Z::PowerPlantControlRoom ? 1 : -1;
    case LocationKind::Prison: return zone == Z::PrisonCells ? 0 : zone == Z::PrisonOffices ? 1 : -1;
    case LocationKind::IndustrialFactory:
      return zone == Z::FactoryProduction ? 0 : zone == Z::FactoryOffices ? 1 : -1;
    case LocationKind::Airport:
      return zone == Z::AirportTerminals        ? 0
             : zone == Z::AirportAdministration ? 1
             : zone == Z::Runway                ? kRunwayArea
                                                : -1;
    default: return -1;
  }
}

void IncreaseExploredAreas(GameManager& game, Location& place, LootZone zone) {
  const int area = AreaOfZone(place.typeOfLocation, zone);
  // The runway is tested first because its number, 4, would pass the test for an ordinary area
  // below and be used as an index.
  if (area == kRunwayArea) {
    place.locationActionPercentage += kRunwayStep;
    CheckForEvacuationPlaneEventEnding(game, place);
  } else if (area >= 0) {
    // A setting outside 0..2 takes the nearest column instead of reading past the array.
    const int setting = std::clamp(game.settings.itemQuantity, 0, 2);
    place.locationAreaExplored[static_cast<std::size_t>(area)] +=
        (*StepsOf(place.typeOfLocation, area))[static_cast<std::size_t>(setting)];
  }
  HoldAreasAtFull(place);
}

bool IsAlreadyExplored(const Location& place, LootZone zone) {
  const int area = AreaOfZone(place.typeOfLocation, zone);
  if (area < 0 || area == kRunwayArea) return false;
  return place.locationAreaExplored[static_cast<std::size_t>(area)] >= kFullyExplored;
}

void CheckForEvacuationPlaneEventEnding(GameManager& game, Location& airport) {
  // The quest slot doubles as the guard against a second landing: once it is not 0, later calls
  // change nothing.
  if (airport.locationActionPercentage < kFullyExplored || game.quests[QuestSlot::RescuePlane] != 0) return;
  airport.locationActionPercentage = kFullyExplored;
  game.quests[QuestSlot::RescuePlane] = 1;
  // The airport's picture follows the runway; the screen shows it cleared from here on.
  SetPlaneEvacuationArrive(game, airport);
  // Only a player's group on the airport's cell is stopped; with nobody there the landing still
  // counts.
  CharacterGroup* here = ReturnCharacterGroupIn(game.world, airport.myHexPoint);
  if (here && here->IsPlayerGroup()) CompleteRemoveAnyCharacterJob(*here);
}

float GetPercentageOfExploredLocation(Location& place) {
  // Holding writes to the place, which is why it is not const. A city at 100, 100, 50 and 50 gives
  // 300 / 4 = 75.
  HoldAreasAtFull(place);
  float share = 0;
  switch (place.typeOfLocation) {
    case LocationKind::City: share = Mean(place, 4); break;
    case LocationKind::Town: share = Mean(place, 3); break;
    case LocationKind::GasStation: share = place.locationAreaExplored[0]; break;
    case LocationKind::PlayerCamp:
    case LocationKind::GangCamp: share = 0; break;
    default: share = Mean(place, 2); break;
  }
  return std::min(share, kFullyExplored);
}

bool IsHighScoreLocation(const Location& place) {
  switch (place.typeOfLocation) {
    case LocationKind::City:
    case LocationKind::Town:
    case LocationKind::ResearchCenter:
    case LocationKind::MilitaryBase:
    case LocationKind::PowerPlant:
    case LocationKind::Airport: return true;
    default: return false;
  }
}
