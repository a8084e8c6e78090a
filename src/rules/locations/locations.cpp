/*
 * Gives places their kind, their label and, for gang camps, their level. The stored kind and level
 * are the state; LocationLabel reads them together with the current language on each call and
 * stores nothing, while a camp's own name is saved text that a change of language leaves alone.
 */
#include "rules/locations/locations.h"

#include <algorithm>
#include <utility>

#include "model/game_manager.h"
#include "model/gang_state.h"
#include "model/location.h"

namespace {

constexpr int kMaxGangCampLevel = 5;
constexpr int kSightBuildings = 3;

const Text& CampWord() { return kLocationKindNames[static_cast<std::size_t>(LocationKind::PlayerCamp)]; }

}  // namespace

void SetCorrectInfoForUI(GameManager& game, Location& place, LocationKind kind) {
  place.typeOfLocation = kind;
  if (kind == LocationKind::PlayerCamp && place.campName.empty())
    place.campName = std::string(CampWord().In(game.language()));
}

void SetTypeOfLocation(GameManager& game, Location& place) {
  // Passing the place its own kind leaves the kind as it is; the call matters for a player's camp
  // that has no name yet.
  SetCorrectInfoForUI(game, place, place.typeOfLocation);
  if (place.typeOfLocation == LocationKind::GangCamp)
    place.showsOwnerCampName = place.groupNameAndFlagAssociatedWithEncampment >= 0;
}

std::string LocationLabel(const GameManager& game, const Location& place) {
  const Language language = game.language();
  const auto kindIndex = static_cast<std::size_t>(place.typeOfLocation);
  switch (place.typeOfLocation) {
    case LocationKind::Town:
      // The level picks the town's name. A level outside the table, such as -1, falls back to the
      // first name instead of reading past the array.
      if (place.encampmentLevel >= 0 && place.encampmentLevel < static_cast<int>(kTownNames.size()))
        return std::string(kTownNames[static_cast<std::size_t>(place.encampmentLevel)].In(language));
      return std::string(kTownNames[0].In(language));
    case LocationKind::IndustrialFactory:
      if (place.encampmentLevel >= 0 && place.encampmentLevel < static_cast<int>(kFactoryNames.size()))
        return std::string(kFactoryNames[static_cast<std::size_t>(place.encampmentLevel)].In(language));
      return std::string(kFactoryNames[0].In(language));
    case LocationKind::PlayerCamp: return place.campName;
    case LocationKind::GangCamp: {
      const int id = place.groupNameAndFlagAssociatedWithEncampment;
      // Both the flag and the range of the id are tested, so a camp without an owner or with an
      // unknown id reads as the plain word for a camp.
      if (place.showsOwnerCampName && id >= 0 && id < static_cast<int>(kGangNames.size()))
        return std::string(kGangNames[static_cast<std::size_t>(id)].camp);
      return std::string(CampWord().In(language));
    }
    default: return std::string(kLocationKindNames[kindIndex].In(language));
  }
}

void SetCampName(Location& camp, std::string name) { camp.campName = std::move(name); }

void IncreaseEncampmentLevel(Location& camp) {
  // Stops at the cap: 4 becomes 5 and 5 stays 5.
  camp.encampmentLevel = std::min(camp.encampmentLevel + 1, kMaxGangCampLevel);
}

void DecreaseEncampmentLevel(Location& camp) { camp.encampmentLevel = std::max(camp.encampmentLevel - 1, 0); }

void UpdateLineOfSight(GameManager& game, Location& camp) {
  if (camp.GetLineOfSightBonus() == kSightBuildings) game.achievements->SetUnlockAchievement("see_all");
}

bool HasWaterTower(const Location& camp) { return camp.GetHasThisBuilding(Building::WaterTower); }
bool HasRadioTower(const Location& camp) { return camp.GetHasThisBuilding(Building::RadioTower); }
bool GetIsPoweredEncampment(const Location& camp) { return camp.GetHasThisBuilding(Building::SolarPanels); }
